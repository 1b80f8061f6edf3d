/*
 * Fills a scroll list with the room's contribution ranking and pins the own player's row beside
 * it. Open gives the manager to the row factory and the factory to the list, then Load subscribes
 * to the ranking event and sends the request. OnRankingLoaded stores the answer in LateRanking,
 * from which the list rows and the own row are drawn. Both go through UpdateRanking, which parks a
 * row in _waitIconLoad until an icon for its user id comes in.
 */
#include "multiplayer/battle/MultiBattleRankingUI.h"
#include "multiplayer/battle/MultiEventManager.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "userdata/UserStatus.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Multi {
namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

int OwnUserId() {
    const auto user = UserStatus::Current();
    return user ? user->UserId : 0;
}

} // namespace

DESCRIBE(MultiRankingNode) {
    OPTIONAL_FIELDS(_icon, _userRank, _userName, _ranking, _rankImage, _contribution, _total, _you, _rankSprites);
}

void MultiRankingNode::UpdateData(const Entities::PlayerInfo& player) {
    _userId = player.UserId;
    SetText(_userName, player.Name.value_or(std::string()));
    SetText(_contribution, Format("{0}", player.Contribution));
    SetText(_total, Format("{0}", player.TotalDamage));
    // Ranks start at 1 and sprites at 0: with three sprites, rank 3 shows _rankSprites[2], while
    // rank 4, or a rank of 0, is written as a number.
    const bool pictured = player.Rank >= 1 && player.Rank <= static_cast<int>(_rankSprites.size());
    if (pictured) {
        if (_rankImage) {
            _rankImage->SetSprite(_rankSprites[player.Rank - 1]);
        }
    } else {
        SetText(_ranking, Format("{0}", player.Rank));
    }
    SetActive(_rankImage ? Ref<Node>(&_rankImage->Owner()) : nullptr, pictured);
    SetActive(_ranking ? Ref<Node>(&_ranking->Owner()) : nullptr, !pictured);
    SetActive(_you, _userId == OwnUserId());
    SetText(_userRank, Format("{0}", player.UserRank));
}

void MultiRankingNode::Icon(std::shared_ptr<const Sprite> sprite) {
    if (_icon) {
        // The test has to come before the move, which leaves sprite empty.
        _icon->SetEnabled(sprite != nullptr);
        _icon->SetSprite(std::move(sprite));
    }
}

void MultiBattleRankingUI::Factory::Init(const Ref<MultiEventManager>& manager) {
    _manager = manager;
    if (manager) {
        // Dropping the earlier subscription first keeps a repeated Init from handling each icon
        // twice.
        manager->OnLoadUserCharaIcon.Remove(_iconLoaded);
        _iconLoaded = manager->OnLoadUserCharaIcon.Add(Bind(this, &Factory::OnUserIconLoaded));
    }
}

void MultiBattleRankingUI::Factory::Despose() {
    if (const Ref<MultiEventManager> manager = std::exchange(_manager, nullptr)) {
        manager->OnLoadUserCharaIcon.Remove(_iconLoaded);
    }
    _waitIconLoad.clear();
}

Vec2 MultiBattleRankingUI::Factory::NodeSize() const {
    return _node->Owner().SizeDelta();
}

int MultiBattleRankingUI::Factory::Limit() const {
    return LateRanking && LateRanking->Players ? static_cast<int>(LateRanking->Players->size()) : 0;
}

// The pointer leads into LateRanking and must not be kept past the next ranking. Without a ranking
// Limit is 0, so no index is in range.
const Entities::PlayerInfo* MultiBattleRankingUI::Factory::Player(int index) const {
    return index >= 0 && index < Limit() ? &(*LateRanking->Players)[index] : nullptr;
}

const Entities::PlayerInfo* MultiBattleRankingUI::Factory::OwnPlayer() const {
    const int own = OwnUserId();
    for (int i = 0; i < Limit(); ++i) {
        if ((*LateRanking->Players)[i].UserId == own) {
            return &(*LateRanking->Players)[i];
        }
    }
    return nullptr;
}

Ref<MultiRankingNode> MultiBattleRankingUI::Factory::Spawn(const Ref<Node>& parent) {
    return _pool->Spawn<MultiRankingNode>(Ref<Node>(&_node->Owner()), parent);
}

Ref<Node> MultiBattleRankingUI::Factory::Use(int index, const Ref<Node>& parent) {
    const Entities::PlayerInfo* player = Player(index);
    const Ref<MultiRankingNode> row = player ? Spawn(parent) : nullptr;
    if (!row) {
        return nullptr;
    }
    UpdateRanking(row, *player);
    row->Owner().SetActive(true);
    return Ref<Node>(&row->Owner());
}

void MultiBattleRankingUI::Factory::Update(int index, const Ref<Node>& node) {
    const Entities::PlayerInfo* player = Player(index);
    const Ref<MultiRankingNode> row = node ? node->GetComponent<MultiRankingNode>() : nullptr;
    if (player && row) {
        UpdateRanking(row, *player);
    }
}

void MultiBattleRankingUI::Factory::UnUse(const Ref<Node>& node) {
    const Ref<MultiRankingNode> row = node ? node->GetComponent<MultiRankingNode>() : nullptr;
    // The row leaves the waiting list before it returns to the pool, or a later icon could still
    // be set on an idle row.
    std::erase(_waitIconLoad, row);
    _pool->Despawn(node);
}

void MultiBattleRankingUI::Factory::UpdateRanking(const Ref<MultiRankingNode>& row,
                                                  const Entities::PlayerInfo& player) {
    row->UpdateData(player);
    row->Icon(nullptr);
    // The row waits before the request goes out, so an icon delivered during the call itself still
    // finds it.
    _waitIconLoad.push_back(row);
    if (_manager) {
        _manager->RequestUserCharaIcon(player.UserId);
    }
}

void MultiBattleRankingUI::Factory::OnUserIconLoaded(int userId, const std::shared_ptr<const Sprite>& sprite) {
    // Going backwards keeps the remaining indexes valid after an erase: with matches at 1 and 2, 2
    // goes first. The loop runs on after a match, since a list row and the pinned row can wait for
    // the same user.
    for (int i = static_cast<int>(_waitIconLoad.size()) - 1; i >= 0; --i) {
        const Ref<MultiRankingNode> row = _waitIconLoad[i];
        if (row && row->UserId() == userId) {
            row->Icon(sprite);
            _waitIconLoad.erase(_waitIconLoad.begin() + i);
        }
    }
}

// The pinned row is spawned at the first ranking that lists the own player and refilled by later
// ones; a ranking without that player leaves it unchanged.
void MultiBattleRankingUI::MyRanking::Update() {
    const Entities::PlayerInfo* own = _factory->OwnPlayer();
    if (!own) {
        return;
    }
    if (!_node) {
        _node = _factory->Spawn(_anchor);
        if (_node) {
            _factory->UpdateRanking(_node, *own);
            _node->Owner().SetActive(true);
        }
        return;
    }
    _factory->UpdateRanking(_node, *own);
}

void MultiBattleRankingUI::MyRanking::Dispose() {
    if (const Ref<MultiRankingNode> node = std::exchange(_node, nullptr)) {
        // Inside MyRanking the plain name Node means the method, so the type needs its namespace.
        _factory->UnUse(Ref<Engine::Node>(&node->Owner()));
    }
}

DESCRIBE(MultiBattleRankingUI) {
    FIELDS(_scrollCtrl, _factory, _mydata, _btnUpdate);
}

void MultiBattleRankingUI::WhenCreated() {
    _btnUpdate.SetListener(Bind(this, &MultiBattleRankingUI::Load));
}

void MultiBattleRankingUI::Open(const Ref<MultiEventManager>& manager) {
    Manager = manager;
    _factory.Init(manager);
    _scrollCtrl.Init(Ref<IUIScrollViewNodeFactory>(&_factory));
    _mydata.Init(&_factory);
    Load();
}

void MultiBattleRankingUI::Load() {
    if (!Manager) {
        return;
    }
    // Pressing the button again before an answer replaces the subscription, so the answer is still
    // handled once.
    Manager->OnRankingUpdated.Remove(_rankingLoaded);
    _rankingLoaded = Manager->OnRankingUpdated.Add(Bind(this, &MultiBattleRankingUI::OnRankingLoaded));
    Manager->SendRankingRequest();
}

void MultiBattleRankingUI::OnRankingLoaded(const Message::RankingResponse& ranking) {
    // Stored first, because the factory serves the list and the own row from it.
    _factory.LateRanking = ranking;
    _scrollCtrl.UpdateDisplay();
    _mydata.Update();
    // Each load hears one answer.
    if (Manager) {
        Manager->OnRankingUpdated.Remove(_rankingLoaded);
    }
}

void MultiBattleRankingUI::Dispose() {
    if (Manager) {
        Manager->OnRankingUpdated.Remove(_rankingLoaded);
    }
    // The factory lets go of the manager here but keeps its pool, which the own row still needs to
    // be despawned below.
    _factory.Despose();
    _scrollCtrl.Clear();
    _mydata.Dispose();
}

DESCRIBE(MultiBattleRankingContents) {
    FIELDS(_ui);
}

void MultiBattleRankingContents::WhenEnabled() {
    const Ref<MultiEventManager> manager = MultiEventManager::Instance();
    if (!manager || _entity || !_ui) {
        return;
    }
    _entity = Instantiate(_ui, Ref<Node>(&Owner()));
    _entity->Owner().SetActive(true);
    _entity->Open(manager);
}

void MultiBattleRankingContents::WhenDisabled() {
    // Clearing _entity lets the next enable build a new list.
    if (const Ref<MultiBattleRankingUI> entity = std::exchange(_entity, nullptr)) {
        Destroy(Ref<Node>(&entity->Owner()));
    }
}

} // namespace Tamsel::Multi
