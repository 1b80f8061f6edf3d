#pragma once

#include "Prelude.h"
#include "api/realtime/Responses.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/lists/UIScrollViewCtrl.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel {
class PrefabPooler;
}

namespace Tamsel::Multi {

class MultiEventManager;

/// One player of the contribution ranking: rank as a picture for the first few and as a number beyond, name,
/// contribution, total damage, user rank and the favourite character's icon.
class MultiRankingNode : public Component {
    DESCRIBED(MultiRankingNode, Component);

public:
    void UpdateData(const Entities::PlayerInfo& player);
    /// Null hides the picture.
    void Icon(std::shared_ptr<const Sprite> sprite);
    int UserId() const { return _userId; }

private:
    Ref<Image> _icon;
    Ref<Text> _userRank;
    Ref<Text> _userName;
    Ref<Text> _ranking;
    Ref<Image> _rankImage;
    Ref<Text> _contribution;
    Ref<Text> _total;
    Ref<Node> _you;
    std::vector<std::shared_ptr<const Sprite>> _rankSprites;
    int _userId = 0;
};

/// The contribution ranking of the room, with the own entry pinned apart. It asks the room for a fresh ranking when it
/// opens and at its update button.
class MultiBattleRankingUI : public Component {
    DESCRIBED(MultiBattleRankingUI, Component);

public:
    /// Makes the rows of the scroll list from the last ranking, from a pool.
    class Factory : public Trackable, public IUIScrollViewNodeFactory {
    public:
        /// Icons come through the manager, when there is one.
        void Init(const Ref<MultiEventManager>& manager);
        void Despose();

        Vec2 NodeSize() const override;
        int Limit() const override;
        Ref<Node> Use(int index, const Ref<Node>& parent) override;
        void UnUse(const Ref<Node>& node) override;
        void Update(int index, const Ref<Node>& node) override;

        void UpdateRanking(const Ref<MultiRankingNode>& row, const Entities::PlayerInfo& player);
        void OnUserIconLoaded(int userId, const std::shared_ptr<const Sprite>& sprite);

        const Entities::PlayerInfo* Player(int index) const;
        const Entities::PlayerInfo* OwnPlayer() const;
        Ref<MultiRankingNode> Spawn(const Ref<Node>& parent);

        std::optional<Message::RankingResponse> LateRanking;
        const std::vector<Ref<MultiRankingNode>>& WaitIconLoad() const { return _waitIconLoad; }

        RECORD(Factory, _node, _pool);

    private:
        Ref<MultiRankingNode> _node;
        Ref<PrefabPooler> _pool;
        std::vector<Ref<MultiRankingNode>> _waitIconLoad;
        Ref<MultiEventManager> _manager;
        Subscription _iconLoaded;
    };

    /// The own row, apart from the list.
    class MyRanking {
    public:
        void Init(Factory* factory) { _factory = factory; }
        void Update();
        void Dispose();
        const Ref<MultiRankingNode>& Node() const { return _node; }

        RECORD(MyRanking, _anchor);

    private:
        Ref<Engine::Node> _anchor;
        Ref<MultiRankingNode> _node;
        Factory* _factory = nullptr;
    };

    /// Without a manager the list shows what it is given and asks for nothing.
    void Open(const Ref<MultiEventManager>& manager = nullptr);
    void Load();
    void Dispose();

    /// A ranking has come from the room: every shown row and the own row follow it.
    void OnRankingLoaded(const Message::RankingResponse& ranking);
    void OnUserIconLoaded(int userId, const std::shared_ptr<const Sprite>& sprite) {
        _factory.OnUserIconLoaded(userId, sprite);
    }

    const Factory& Rows() const { return _factory; }
    const MyRanking& Mine() const { return _mydata; }

protected:
    void WhenCreated() override;
    void WhenDisabled() override { Dispose(); }

private:
    UIScrollViewCtrl _scrollCtrl;
    Factory _factory;
    MyRanking _mydata;
    UIButtonCtrl _btnUpdate;
    Ref<MultiEventManager> Manager;
    Subscription _rankingLoaded;
};

/// Holds the ranking list: made when it becomes active, destroyed when it becomes inactive.
class MultiBattleRankingContents : public Component {
    DESCRIBED(MultiBattleRankingContents, Component);

public:
    const Ref<MultiBattleRankingUI>& Entity() const { return _entity; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Ref<MultiBattleRankingUI> _ui;
    Ref<MultiBattleRankingUI> _entity;
};

} // namespace Tamsel::Multi
