/*
 * Turns server answers into the rows of the gift box and keeps those rows for reuse. An update
 * hides all rows, builds a GiftPanelIconStatus for each row it needs, and fills a pool from the
 * front: gifts and missions share _panels, while the log has _logPanels. FadeIn then plays the
 * active rows in one after another, and the counts of cleared missions are read back from the rows
 * of _panels.
 */
#include "outgame/home/gift/GiftListCtrl.h"

#include "api/records/GiftRecords.h"
#include "api/records/MissionRecords.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/table/RowSearch.h"
#include "util/extensions/ComponentEx.h"

#include <map>

namespace Tamsel::Home::Gift {

namespace {

/// The mission that marks an extra step.
constexpr int ExtraMission = 4;

} // namespace

DESCRIBE(GiftListCtrl) {
    FIELDS(_panelPrefab, _logPrefab, _folder);
    OPTIONAL_FIELDS(_enableInfo, _enableLogInfo, _span);
}

// Both pools are hidden because their rows share _folder, and the log would otherwise stand among
// the gifts. Setting the counters to 0 without destroying anything makes NextRow start again from
// the first row.
void GiftListCtrl::HideAll() {
    for (const Ref<GiftPanelCtrl>& row : _panels) {
        row->Owner().SetActive(false);
    }
    for (const Ref<GiftPanelCtrl>& row : _logPanels) {
        row->Owner().SetActive(false);
    }
    _useCount = 0;
    _logUseCount = 0;
}

// The pool and its counter must belong together. With three rows and used at 2, the call hands out
// row 2 and sets used to 3; the next call finds no row left, makes row 3 and adds it to the pool.
Ref<GiftPanelCtrl> GiftListCtrl::NextRow(std::vector<Ref<GiftPanelCtrl>>& pool, int& used,
                                         const Ref<GiftPanelCtrl>& prefab) {
    if (used >= std::ssize(pool)) {
        const Ref<GiftPanelCtrl> row = Instantiate(prefab, _folder);
        row->Owner().SetLocalScale(prefab->Owner().LocalScale());
        // OnPanelClick is looked up at the click and not copied, so a handler set after the row
        // was made is called too.
        row->OnClickCallBack = Bind(this, [this](const GiftPanelIconStatus& status) { OnPanelClick(status); });
        pool.push_back(row);
    }
    const Ref<GiftPanelCtrl> row = pool[used++];
    row->Owner().SetActive(true);
    return row;
}

void GiftListCtrl::ToTop() {
    _folder->SetAnchoredPosition(Vec2(0));
    ItemIconDistributor::Apply();
}

void GiftListCtrl::UpdateGiftList(const GiftPageResponse* page) {
    HideAll();
    if (page) {
        for (const GiftItemResponse& gift : page->Gifts) {
            GiftPanelIconStatus status;
            status._uniqueId = gift.UniqueID;
            status._itemPackList = {{gift.ItemID, gift.Count}};
            status._itemName = {ItemIDEx::GetName(gift.ItemID)};
            status._bodyText = gift.Caption;
            status._limit = gift.Limit;
            NextRow(_panels, _useCount, _panelPrefab)->SetGift(status);
        }
    }
    // A missing answer and an empty page both bring up the notice.
    ComponentEx::SetActiveSafe(_enableInfo, !page || page->Gifts.empty());
    ComponentEx::SetActiveSafe(_enableLogInfo, false);
    ToTop();
}

void GiftListCtrl::UpdateGiftLogList(const GiftLogPageResponse* page) {
    HideAll();
    if (page) {
        for (const GiftLogResponse& entry : page->GiftLogs) {
            GiftPanelIconStatus status;
            // The log row takes its name as text from the entry, so the item id stays at its
            // default and just the count is filled in.
            status._itemPackList = {{HttpItemID(), entry.Count}};
            status._itemName = {entry.Itemname};
            status._bodyText = entry.Caption;
            status._receivingTime = entry.DateOfReceipt;
            NextRow(_logPanels, _logUseCount, _logPrefab)->SetGift(status);
        }
    }
    ComponentEx::SetActiveSafe(_enableInfo, false);
    ComponentEx::SetActiveSafe(_enableLogInfo, !page || page->GiftLogs.empty());
    ToTop();
}

void GiftListCtrl::UpdateMissionList(const MissionListResponse* missions) {
    HideAll();
    const auto tables = MasterManager::Current().MissionMasterItems;
    std::map<MissionKey, GiftPanelIconStatus> statuses;
    // The map finds duplicates but sorts by key, so this list keeps the order of the answer. The
    // keys (2,1,1), (1,1,1), (2,1,1) give two rows, with (2,1,1) first.
    std::vector<MissionKey> order;
    // Gives the loop below an empty list to run over when there is no answer.
    const std::vector<MissionUserResponse> none;
    for (const MissionUserResponse& mission : missions ? missions->MissionResponses : none) {
        const MissionKey key{mission.MissionId, mission.MissionGroupId, mission.OrderId};
        if (statuses.contains(key)) {
            continue;
        }
        GiftPanelIconStatus status;
        // A mission without a master row still gets its row with progress and limit, but no
        // rewards, text or jump target.
        if (const auto info = FirstRow(tables->RegularMissionInfo, [&](const RegularMissionInfoMaster& row) {
                return row.MissionId == key.missionId && row.MissionGroupId == key.missionGroupId &&
                       row.OrderId == key.orderId;
            })) {
            for (const auto& reward :
                 RowsWhere(tables->RegularMissionReward, &RegularMissionRewardMaster::RewardId, info->RewardId)) {
                status._itemPackList.push_back({{reward->ItemCategory, reward->ItemId}, reward->ItemNum});
            }
            status._bodyText = info->Body;
            status._jumpType = info->JumpType;
            status._jumpParam = info->JumpParam;
            status.AddString("extraMissionHint", info->HintBody);
        }
        status._currentNum = mission.CurrentNum;
        status._totalNum = mission.TotalNum;
        status._limit = mission.Limit;
        status._isGetReward = mission.RewardGet;
        status.AddInt("missionId", key.missionId);
        status.AddInt("missionGroupId", key.missionGroupId);
        status.AddInt("orderId", key.orderId);
        status.AddBool("isExtraMission", key.missionId == ExtraMission);
        statuses.emplace(key, std::move(status));
        order.push_back(key);
    }
    for (const MissionKey& key : order) {
        NextRow(_panels, _useCount, _panelPrefab)->SetGift(statuses[key]);
    }
    ComponentEx::SetActiveSafe(_enableInfo, order.empty());
    ToTop();
}

int GiftListCtrl::ClearedMissionNum() const {
    return static_cast<int>(std::ranges::count_if(_panels, [](const auto& row) { return row->isMissionClear(); }));
}

int GiftListCtrl::ClearedMissionNum(int missionId) const {
    return static_cast<int>(std::ranges::count_if(
        _panels, [&](const auto& row) { return row->MissionId() == missionId && row->isMissionClear(); }));
}

int GiftListCtrl::ClearedMissionAndNotReceiveNum(int missionId) const {
    return static_cast<int>(std::ranges::count_if(
        _panels, [&](const auto& row) { return row->MissionId() == missionId && row->isMissionClearAndNotReceive(); }));
}

void GiftListCtrl::FadeIn() {
    // Without this, an earlier pass would go on playing rows alongside the new one.
    _thread.Stop();
    _thread = StartRoutine(Enter());
}

Routine GiftListCtrl::Enter() {
    co_await NextFrame();
    // An update leaves active rows in one pool at most, so the call for the other ends at its
    // first row without a wait.
    co_await EnterAll(_panels, _span);
    co_await EnterAll(_logPanels, _span);
    _thread = {};
}

// The rows are taken by value because the routine sleeps between them, and an update or Dispose
// may change the member vector meanwhile.
Routine GiftListCtrl::EnterAll(std::vector<Ref<GiftPanelCtrl>> rows, float span) {
    for (const Ref<GiftPanelCtrl>& row : rows) {
        // Rows are filled from the front, so the first inactive one marks the end. At the default
        // span of 0.05, ten rows take about half a second.
        if (!row || !row->Owner().ActiveSelf()) {
            break;
        }
        row->PlayIn();
        co_await Seconds(span);
    }
}

void GiftListCtrl::Dispose() {
    // Stopped first, so that Enter does not go on to play rows that are destroyed below.
    _thread.Stop();
    for (const Ref<GiftPanelCtrl>& row : std::exchange(_panels, {})) {
        ComponentEx::DestroyNode(row);
    }
    for (const Ref<GiftPanelCtrl>& row : std::exchange(_logPanels, {})) {
        ComponentEx::DestroyNode(row);
    }
    _useCount = 0;
    _logUseCount = 0;
}

} // namespace Tamsel::Home::Gift
