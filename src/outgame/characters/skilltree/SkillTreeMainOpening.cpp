// The skill tree's confirmation of a selection's price, and how openings and rarity breaks are sent and then shown.

#include "outgame/characters/skilltree/SkillTreeMain.h"

#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/managers/ItemMasterManager.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "outgame/characters/skilltree/display/SkillTreeNodesDisplayCtrl.h"
#include "outgame/characters/skilltree/windows/NecessaryItemWindow.h"
#include "outgame/characters/skilltree/windows/RarityBreakWindow.h"
#include "outgame/characters/skilltree/windows/SkillTreeRarityUpDirection.h"
#include "outgame/home/common/HomeCommon.h"
#include "sound/voices/CharacterVoiceController.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/UserPossessions.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/IncreaseStatus.h"
#include "userdata/status/StatusUICharaParamPack.h"

#include <algorithm>
#include <deque>
#include <ranges>

namespace Tamsel::SkillTree {
namespace {

// ProcNetWork waits as long as the view travels, so that panels do not start to open before the
// board is in place.
constexpr float ViewMoveSeconds = 0.5f;
// Here a mark just means that a node has been queued; no distances are counted.
constexpr int FirstMark = 1;

constexpr char TreePanelCanOpen0[] = "TreePanelCanOpen0";
constexpr char TreePanelAllOpenBtn[] = "TreePanelAllOpenBtn";
constexpr char TreePanelAllOpenAsPossible[] = "TreePanelAllOpenAsPossible";
constexpr char SkillBreak[] = "SkillBreak";
constexpr char OpenCaption[] = "OpenCaption";
constexpr char CantOpenLackItems[] = "CantOpenLackItems";
constexpr char CantOpenLackCoine[] = "CantOpenLackCoine";

std::string Text(const std::string& key) {
    return Home::HomeCommon::GetText(key);
}

const PCMasterItem& Characters() {
    return *MasterManager::Current().PCItem;
}

void PlayVoice(int characterId, PartyVoiceId voice) {
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance()) {
        voices->PlayPartyVoice(characterId, voice);
    }
}

} // namespace

// Confirmation

Routine SkillTreeMain::ProcConfirm(std::vector<int> list) {
    // A tap has so far collected ids only, so their prices and gains are counted here. The price
    // buffer was reset by Selected, while the gains may still hold those of an earlier selection
    // and are cleared first.
    _param->IncStatus->Clear();
    for (const int id : std::views::reverse(list)) {
        CountUpNeedItems(id, _needsItemBuffer, *_param->IncStatus, /*trial=*/false);
    }
    co_await ProcConfirm(std::move(list), /*fullOpen=*/false);
}

// Missing coins take precedence: if both coins and items are short, the title names the coins.
std::string SkillTreeMain::ConfirmTitle(bool canOpen) const {
    if (canOpen) {
        return Text(OpenCaption);
    }
    const auto coins = _needsItemBuffer.find(_monyItem);
    if (coins == _needsItemBuffer.end() || coins->second.CanOpen()) {
        return Text(CantOpenLackItems);
    }
    return Format(Text(CantOpenLackCoine), ItemIDEx::GetName(_monyItem));
}

SkillTreeMain::PriceShown SkillTreeMain::ShowPrice(bool fullOpen) {
    std::vector<ItemID> keys;
    for (const auto& entry : _needsItemBuffer) {
        keys.push_back(entry.first);
    }
    // Sorted so that the items are listed in a fixed order that does not depend on the map's own.
    std::ranges::sort(keys, [](const ItemID& a, const ItemID& b) { return a.Comp(b) < 0; });
    bool canOpen = true;
    std::optional<ItemID> gemId;
    // The coin price is always set, so that a selection without one does not show the last selection's.
    _wndOpenInfo->SetNeedCoine(_monyItem, 0, NeedItemInfo(_monyItem).Have);
    for (const ItemID& key : keys) {
        const NeedItemInfo& entry = _needsItemBuffer.at(key);
        // Gems are another way to pay, so their entry skips the check below and a lack of gems
        // does not make canOpen false.
        if (key.Category() == ItemCategory::Gem) {
            gemId = key;
            _wndOpenInfo->SetNeedGem(entry.Valid() ? entry.Need : 0);
            continue;
        }
        // ClearSelected leaves the keys of earlier selections in the buffer; without this check
        // their items would be listed again.
        if (!entry.Valid()) {
            continue;
        }
        if (key == _monyItem) {
            _wndOpenInfo->SetNeedCoine(_monyItem, entry.Need, entry.Have);
        } else {
            _wndOpenInfo->AddNeedItem(key, entry.Need, entry.Have);
        }
        canOpen = canOpen && entry.CanOpen();
    }
    if (!gemId) {
        _wndOpenInfo->SetNeedGem(0);
    }
    _wndOpenInfo->SetTitle(ConfirmTitle(canOpen));
    // If coins or items are short, a tapped path loses its open button. Open-all keeps it, with a
    // text that offers as much as possible, because ProcConfirm can cut the selection down.
    _wndOpenInfo->SetDispOpenButton(canOpen || fullOpen);
    _wndOpenInfo->SetDispOpenText(Text(fullOpen && !canOpen ? TreePanelAllOpenAsPossible : TreePanelAllOpenBtn));
    return {canOpen, gemId};
}

Routine SkillTreeMain::ProcConfirm([[maybe_unused]] std::vector<int> list, bool fullOpen) {
    // Expects the prices and gains of the selection to be counted already, by the other overload
    // for a tap or by PickOpenNodes for open-all. The nodes are taken from _selectedIds, not from
    // list, since the selection may be picked anew below.
    CloseOpenedWindow();
    _param->Diff(*this);
    const auto [canOpen, gemId] = ShowPrice(fullOpen);

    ItemIconDistributor::Apply();
    // Set just while the window is up, so that CloseOpenedWindow has something to close and no
    // stale pointer stays behind.
    OpendWnd = _wndOpenInfo.Get();
    co_await _wndOpenInfo->DispWindow();
    OpendWnd = nullptr;
    // Read before Clear, so the answer does not depend on what Clear leaves in the window.
    const NecessaryItemWindow::Result result = _wndOpenInfo->ConfirmResult();
    _wndOpenInfo->Clear();

    switch (result) {
    case NecessaryItemWindow::Result::Gem:
        co_await ProcPayByGems(gemId);
        Thread = nullptr;
        co_return;
    case NecessaryItemWindow::Result::Open:
        if (fullOpen && !canOpen) {
            // Replaces the full selection, its prices and its gains with those that the trial
            // count accepts. It can end up empty, for example when the first closed node is
            // already refused.
            PickOpenNodes(false);
            if (_selectedIds->empty()) {
                GameMainManager::Instance()->ShowError(Text(TreePanelCanOpen0));
                // Nothing is bought, so the gains on show go.
                _param->Repaint(*this);
                Thread = nullptr;
                co_return;
            }
        }
        // NetworkThread is set before Thread is let go, so Busy() stays true across the handover
        // and no tap slips in between.
        NetworkThread = StartRoutine(ProcNetWork(*_selectedIds, /*useGem=*/false));
        Thread = nullptr;
        co_return;
    default:
        _param->Repaint(*this);
        Thread = nullptr;
        co_return;
    }
}

Routine SkillTreeMain::ProcPayByGems(std::optional<ItemID> gemId) {
    const auto gems = _needsItemBuffer.find(SkillTreeMasterData::GemID);
    // Without a gem entry, or with too few gems, the shop is offered and nothing is sent; a
    // missing entry is shown as 0 owned and 0 needed.
    if (gems == _needsItemBuffer.end() || !gems->second.CanOpen()) {
        const int have = gems == _needsItemBuffer.end() ? 0 : gems->second.Have;
        const int need = gems == _needsItemBuffer.end() ? 0 : gems->second.Need;
        Home::HomeCommon::Instance()->OpenPurchaseUIWithConfirm(SkillTreeMasterData::GemID, have, need);
        _param->Repaint(*this);
        co_return;
    }
    int amount = gems->second.Need;
    if (gemId && ItemIDEx::IsAllGem(*gemId)) {
        // Counting starts again from 0, so the price taken above is not added on top: gem entries
        // of 30 and 20 give 50.
        amount = 0;
        for (const auto& [key, entry] : _needsItemBuffer) {
            if (key.Category() == ItemCategory::Gem) {
                amount += entry.Need;
            }
        }
    }
    co_await ProcOpenConsumption(gemId.value_or(SkillTreeMasterData::GemID), amount);
}

Routine SkillTreeMain::ProcOpenConsumption(ItemID gem, int amount) {
    // The callback's copy and this one share the same cell, so the answer can be read after the
    // wait. Without a HomeCommon instance nobody sets it, and the purchase counts as declined.
    const auto confirmed = Cell<bool>();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        co_await common->OpenItemConsumptionWindow(gem, amount, [confirmed](bool yes) { confirmed.Set(yes); });
    }
    if (*confirmed) {
        NetworkThread = StartRoutine(ProcNetWork(*_selectedIds, /*useGem=*/true));
    } else {
        // Declined: nothing is bought, so the gains on show go.
        _param->Repaint(*this);
    }
}

// Opening

Routine SkillTreeMain::ProcNetWork(std::vector<int> list, bool useGem) {
    // Board, skill and dress are noted before sending, because SendOpen reloads the character and
    // the steps below show what differs.
    const Rarity remembered = _param->CanOpenRarity();
    const int skillId = _param->Param->SkillId();
    const uint8_t dressId = _param->Param->DressId();
    const auto nodes = std::make_shared<std::vector<int>>(list);
    const auto failed = Cell<bool>();
    co_await _param->SendOpen(nodes, useGem, [failed] { failed.Set(true); });
    _param->Repaint(*this);
    if (*failed) {
        NetworkThread = nullptr;
        co_return;
    }
    // Goes to the board the nodes belong to, even if the new level already puts the character on
    // the next one.
    ResetView(remembered, ViewMoveSeconds);
    co_await Seconds(ViewMoveSeconds);
    Home::HomeCommon::Instance()->UpdateUserData();

    for (const int id : list) {
        // Checked against the opened record after the request, so a node that is missing there is
        // not shown as open.
        if (!_param->Opend->IsOpend(id)) {
            continue;
        }
        _nodesStatus[id] = TreeNodeStatus::Opened;
        _disps->UpdateNode(id, _nodesStatus);
        // One pause for each panel: at the default span of 0.2, ten nodes take 2 seconds.
        co_await Seconds(_panelOpenSpan);
    }

    const int characterId = _param->Character->CharaID;
    const bool maxLevel = _param->MaxLevel();
    PlayVoice(characterId, maxLevel && remembered == Rarity::UR ? PartyVoiceId::レゾナンスボードLv100
                                                                : PartyVoiceId::レゾナンスボードノード開放);
    const Rarity board = _param->CanOpenRarity();
    // Either the character has moved on to a higher board or it stands at its level limit; in both
    // cases the old board is complete and its lines light up.
    if (remembered < board || maxLevel) {
        _disps->SetAllLineState(remembered, SkillTreeLineStatus::Enable);
    }
    // Happens without a rarity break when the character's rarity is already above the old board:
    // reaching that board's limit then leads straight to the next.
    if (board > remembered) {
        ResetView(board, ViewMoveSeconds);
        co_await Seconds(ViewMoveSeconds);
        co_await ProcOpenRarityDirection();
    } else if (_param->ReadyRarityBreak()) {
        _disps->UpdateRarity(Rarity{static_cast<int>(remembered) + 1}, 1);
        // Evaluated again because the level limit has now been reached: the open-all button goes
        // and the rarity break button comes.
        SetButtonActive(true);
    } else if (maxLevel && remembered == Rarity::UR) {
        if (_reachLevelkMax._maxLevelEffect) {
            _reachLevelkMax._maxLevelEffect->SetActive(true);
        }
        if (_reachLevelkMax._maxLevelShopEffect) {
            _reachLevelkMax._maxLevelShopEffect->SetActive(true);
        }
        // Busy() stays true during this wait, so the effect is not interrupted by a tap.
        co_await Seconds(_reachLevelkMax._directionSec);
    }

    if (_param->Param->DressId() != dressId) {
        _param->ReloadIcon(*this);
    }
    if (_param->Param->SkillId() != skillId) {
        co_await GameMainManager::Instance()->GorgeousRewardWnd()->RewardSkill(Text(SkillBreak),
                                                                               _param->Param->SkillId());
    }
    const auto reach = MasterDataManager::Instance().PCMaster().GetReachLevel(characterId, _param->Character->Level);
    if (reach) {
        if (const auto illust = ItemMasterManager::GetSpecialIllust({reach->ItemCategory, reach->ItemId})) {
            // The reward is shown only if the player really owns the illustration, not just
            // because the level has a row for it.
            if (UserPossessions::Current()->HasItems()[*illust] > 0) {
                co_await GameMainManager::Instance()->ShowSpecialIllustGet(*illust);
            }
        }
    }
    // Let go at the very end, so taps and buttons stay blocked until the last reward has been
    // shown.
    NetworkThread = nullptr;
}

Routine SkillTreeMain::ProcOpenRarityDirection() {
    // The mark buffer is shared with the selection code and must survive the waits below. Both
    // callers run as Thread or NetworkThread, so Busy() keeps Selected and OnOpenAll from clearing
    // it meanwhile.
    _rootBuffer.clear();
    const Rarity board = _param->CanOpenRarity();
    _disps->UpdateRarity(board, 2);
    std::deque<int> queue;
    for (const auto& node : _param->Master->GetNodes()) {
        if (node->Rarity() == board && node->Element() == SkillTreeElement::Start) {
            queue.push_back(node->NodeID());
            // The start nodes are marked in advance, so the walk does not turn them from opened to
            // closed.
            _rootBuffer[node->NodeID()] = FirstMark;
        }
    }
    while (!queue.empty()) {
        const int id = queue.front();
        queue.pop_front();
        _rootBuffer[id] = FirstMark;
        const auto node = (*_param->Master)[id];
        if (!node) {
            continue;
        }
        for (const int joint : node->GetJoiuts()) {
            if (!_nodesStatus.contains(joint) || _rootBuffer.contains(joint)) {
                continue;
            }
            queue.push_back(joint);
            // Marked on queueing, so a node reached from two sides is unlocked, and waited for,
            // once.
            _rootBuffer[joint] = FirstMark;
            _nodesStatus[joint] = TreeNodeStatus::Closed;
            _disps->UpdateNode(joint, _nodesStatus);
            co_await Seconds(_panelOpenSpan);
        }
    }
    SetButtonActive(true);
}

// Rarity break

void SkillTreeMain::OnRarityBreak() {
    // Before the tree has come there is no board to unlock after the break.
    if (Busy() || !_param || !_param->Master) {
        return;
    }
    ClearSelected();
    Thread = StartRoutine(ProcRarityBreak());
}

Routine SkillTreeMain::ProcRarityBreak() {
    if (!_param) {
        Thread = nullptr;
        co_return;
    }
    CloseOpenedWindow();
    _wndRarityBreak->Clear();
    // Shows the board that the break would unlock, before the player decides. The button is
    // offered only below UR, so there is a next rarity to move to.
    ResetView(Rarity{static_cast<int>(_param->RealRarity()) + 1}, ViewMoveSeconds);
    OpendWnd = _wndRarityBreak.Get();
    co_await _wndRarityBreak->DispWindow(_param->Param);
    OpendWnd = nullptr;
    const RarityBreakWindow::Result result = _wndRarityBreak->ConfirmResult();
    _wndRarityBreak->Clear();
    if (result == RarityBreakWindow::Result::Cancel) {
        _param->Repaint(*this);
        Thread = nullptr;
        co_return;
    }

    // Limit and dress must be read before SendRarityUp, which reloads the character; the limit is
    // shown later as the value before the break.
    const int limitBefore = _param->Character->Limitlevel;
    const uint8_t dressId = _param->Param->DressId();
    const auto failed = Cell<bool>();
    co_await _param->SendRarityUp([failed] { failed.Set(true); });
    if (*failed) {
        _param->Repaint(*this);
        Thread = nullptr;
        co_return;
    }
    const int characterId = _param->Character->CharaID;
    PlayVoice(characterId, PartyVoiceId::レゾナンスボードレアリティアップ);
    co_await ProcOpenRarityDirection();
    _param->Repaint(*this);

    // Beside its template, so that it is drawn on the screen's canvas.
    const Ref<Node> direction =
        _rarityUpDirection ? Instantiate(_rarityUpDirection, _rarityUpDirection->Parent()) : nullptr;
    const Ref<SkillTreeRarityUpDirection> show =
        direction ? direction->GetComponent<SkillTreeRarityUpDirection>() : nullptr;
    // Without the component there is nothing that could close the copy, so it is destroyed and the
    // routine ends instead of waiting forever.
    if (!show) {
        if (direction) {
            Destroy(direction);
        }
        Thread = nullptr;
        co_return;
    }
    const Rarity rarity = _param->RealRarity();
    // Stays 0 when no row matches the character and its new rarity.
    int ability = 0;
    for (const auto& reach : Characters().ReachRarity()) {
        if (reach->Id == characterId && reach->Rarity == rarity) {
            ability = reach->AbilityId;
            break;
        }
    }
    show->SetBeforLimitLevel(limitBefore);
    show->SetAfterLimitLevel(_param->Character->Limitlevel);
    show->SetCharacter(characterId);
    show->SetAbility(ability);
    show->Play(rarity);
    // Closing destroys the copy, which makes the reference false and ends the wait below. The
    // routine holds Thread until then, so the board cannot be used behind the show.
    show->OnCloseEvent = [direction] { Destroy(direction); };
    co_await While([direction] { return static_cast<bool>(direction); });

    if (_param->Param->DressId() != dressId) {
        _param->ReloadIcon(*this);
    }
    Thread = nullptr;
}

} // namespace Tamsel::SkillTree
