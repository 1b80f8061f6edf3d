#pragma once

#include "Prelude.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Tamsel::Battle {
class BuffCtrl;
class BuffSetting;
class BuffStatusNode;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Presentation {

/// One buff in a detail window's list: icon, name, caption, and the turns or seconds left.
class BuffListUINode final : public Component {
    DESCRIBED(BuffListUINode, Component);

public:
    static constexpr const char* TurnKey = "BuffRemainTurn";
    static constexpr const char* SecKey = "BuffRemainSec";
    static constexpr const char* NolimitKey = "BuffNoLimit";
    static constexpr const char* TimeOverKey = "BuffTimeOver";

    /// `time` is the real time at which the list was filled.
    void Init(const BuffStatusNode* node, const BuffSetting* settings, float time);

private:
    Ref<Text> _icon;
    Ref<Text> _name;
    Ref<Text> _turn;
    Ref<Text> _caption;
};

/// One place of the list, whose entry exists only while it lies near the visible area.
class BuffListStatus {
public:
    void Init(std::shared_ptr<const BuffStatusNode> node);
    void Create(const Ref<BuffListUINode>& prefab, const Ref<Node>& parent);
    void Delete();

    Vec2 Position() const { return position; }
    Vec2 Size() const { return size; }
    const Ref<BuffListUINode>& Node() const { return node; }
    const std::shared_ptr<const BuffStatusNode>& BuffNode() const { return buffNode; }

    Vec2 position;
    Vec2 size;
    Ref<BuffListUINode> node;
    std::shared_ptr<const BuffStatusNode> buffNode;
    float _realtimeSince = 0;
};

/// Every buff of a unit in a scrolling list that makes entries only near what is in view.
class BuffListUI final : public Component {
    DESCRIBED(BuffListUI, Component);

public:
    /// The number of places filled.
    int Ready(const BuffCtrl& ctrl);
    void onScroll(Vec2 position);
    const std::vector<BuffListStatus>& Nodes() const { return _nodes; }

private:
    void Initialize(const BuffCtrl& ctrl);

    Ref<BuffListUINode> _prefab;
    Ref<Engine::Node> _viewTransform;
    Ref<Engine::Node> _contentTransform;
    Vec2 _elementSize{500, 100};
    Vec2 _spacing{0, 8};
    uint32_t _horizontalCount = 1;
    Ref<Engine::Node> _emptyObj;
    std::vector<BuffListStatus> _nodes;
    Ref<ScrollView> _scrollRect;
    Subscription _scrolling;
};

} // namespace Tamsel::Battle::Presentation
