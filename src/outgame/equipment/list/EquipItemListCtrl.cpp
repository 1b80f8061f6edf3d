/*
 * Turns touches on the equipment grid into selecting, holding and page turning, and keeps the grid
 * in step with the stored sort setting. Init loads the setting, sorts the shared list and makes
 * the icons with touches off; Begin then shows the first page and turns touches on. Focused,
 * LogTapTimer and StartPos carry a touch from press to release, with EachFrame running the hold
 * timer in between. Page changes go through SetListPage, which drops the touch under way before
 * the grid shows other pieces.
 */
#include "outgame/equipment/list/EquipItemListCtrl.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/characters/status/sort/SortUI.h"
#include "outgame/equipment/EquipItemInfoList.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/equipment/list/EquipItemList.h"
#include "outgame/equipment/list/EquipSorting.h"
#include "outgame/home/common/HomeCommon.h"

namespace Tamsel::Equip {

DESCRIBE(EquipItemListCtrl) {
    FIELDS(_list);
    OPTIONAL_FIELDS(_enableLongTapDetail, _detailFunctions, _pageLoop, _sortUiCtrl, _liftOrderSwitch, SortType,
                    PageChangeDistance);
}

void EquipItemListCtrl::WhenCreated() {
    if (_list) {
        _list->OnSetPageCallBack.Add(this, [this](int) { OnSetPageCallBack(); });
    }
}

void EquipItemListCtrl::WhenDisabled() {
    if (Home::HomeCommon::Instance()) {
        _reloading.Dispose();
    }
}

EquipItemInfoList* EquipItemListCtrl::EItemList() {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    return common ? &common->EquipItemList() : nullptr;
}

void EquipItemListCtrl::Init() {
    _sortSetting = Status::SortSettingManager::Load(SortType);
    Status::ConnectSortControls(
        this, _sortUiCtrl, _liftOrderSwitch, _sortSetting,
        [this](SortOrder order, Status::LiftOrder lift, int pickups) { ReloadList(order, lift, pickups); });
    Owner().SetActive(true);
    // Touches stay off until Begin, so nothing can be selected before the first page is shown.
    EnableListener(false);
    Adjust();
}

void EquipItemListCtrl::Adjust() {
    auto sorter = std::make_shared<EquipSorter>();
    sorter->SetOrder(_sortSetting.SortOrder);
    sorter->SetAscending(_sortSetting.IsAscending());
    auto picker = std::make_shared<EquipPicker>();
    picker->SetOrder(static_cast<PickUpOrder>(_sortSetting.PickupOrder));

    // Without the home layer this is null: the grid is still set up, sorting is skipped, and
    // SetListPage counts no pages.
    EquipItemInfoList* list = EItemList();
    _list->Init(list);
    if (list) {
        list->Ready();
        list->Adjust(std::move(sorter), std::move(picker));
    }
    _list->Owner().SetActive(true);
    _list->SetMode();
    ItemIconDistributor::Apply();
}

void EquipItemListCtrl::ReloadList(SortOrder sortOrder, Status::LiftOrder liftOrder, int pickupOrder) {
    if (sortOrder == _sortSetting.SortOrder && liftOrder == _sortSetting.LiftOrder &&
        pickupOrder == _sortSetting.PickupOrder) {
        return;
    }
    _sortSetting.SortOrder = sortOrder;
    _sortSetting.LiftOrder = liftOrder;
    _sortSetting.PickupOrder = pickupOrder;
    Status::SortSettingManager::Save(SortType, _sortSetting);
    // Touches are off while the list is sorted anew. The page goes back to the first because the
    // old number now covers other pieces.
    EnableListener(false);
    Adjust();
    SetListPage(0, true);
    EnableListener(true);
}

void EquipItemListCtrl::SetListPage(int page, bool force) {
    const EquipItemInfoList* list = _list->EItemList();
    const int count = list ? list->GetPageNum(_list->DispLimit()) : 0;
    // With three pages, asking for page 3 gives 0 and asking for -1 gives 2 when looping; without
    // the loop they give 2 and 0.
    if (page < 0) {
        page = _pageLoop ? count - 1 : 0;
    } else if (page >= count) {
        page = _pageLoop ? 0 : count - 1;
    }
    // With a single looping page a drag leads back to page 0 and ends here without a redraw. Force
    // is for a page whose content changed under the same number.
    if (!force && page == Page) {
        return;
    }
    ClearTap();
    _list->SetPage(page);
    Page = page;
    ItemIconDistributor::Apply();
}

void EquipItemListCtrl::Begin() {
    SetListPage(0, true);
    EnableListener(true);
}

void EquipItemListCtrl::EnableListener(bool enable) {
    _list->OnEventCallBack = nullptr;
    if (enable) {
        _list->OnEventCallBack = [self = Ref(this)](EquipUITapEvent kind, Pack pack) {
            return self && self->OnIconTapEventListener(kind, std::move(pack));
        };
    }
}

void EquipItemListCtrl::SetDetailFunctions(std::optional<int32_t> functions) {
    if (_tmpFunctions) {
        _detailFunctions = *std::exchange(_tmpFunctions, std::nullopt);
    }
    if (functions) {
        _tmpFunctions = _detailFunctions.Bits();
        _detailFunctions = *functions;
    }
}

void EquipItemListCtrl::SetIconSelected(int64_t uniqueId, bool selected) {
    if (const Ref<EquipIcon> icon = _list->FindIcon(uniqueId)) {
        icon->SetSelected(selected);
    }
}

void EquipItemListCtrl::ReloadIcon(int64_t uniqueId) {
    EquipItemInfoList* list = _list->EItemList();
    // The shared pack is refreshed first, since the icon is redrawn from it.
    if (list) {
        list->Reload(uniqueId);
    }
    // The page may have turned while the lock was being changed: then no icon of it is redrawn, but the piece's
    // owner still hears of the change.
    const Ref<EquipIcon> icon = _list->FindIcon(uniqueId);
    if (icon) {
        _list->UpdateIcon(uniqueId);
    }
    if (Pack pack = icon ? icon->Info : list ? list->Find(uniqueId) : nullptr) {
        OnLockedEquip(std::move(pack));
    }
}

void EquipItemListCtrl::Dispose() {
    Owner().SetActive(false);
    _list->Clear();
    EnableListener(false);
}

void EquipItemListCtrl::ClearTap() {
    Focused = nullptr;
    LogTapTimer = 0;
    StartPos.reset();
}

bool EquipItemListCtrl::OnIconTapEventListener(EquipUITapEvent kind, Pack pack) {
    if (_lock) {
        return false;
    }
    switch (kind) {
    case EquipUITapEvent::Down:
        ClearTap();
        Focused = std::move(pack);
        StartPos = Input::PointerPosition();
        LogTapTimer = LongTapSeconds;
        return false;
    case EquipUITapEvent::Exit:
        // Leaving the icon ends the tap and the hold but keeps StartPos, so the release can still
        // count as a drag.
        Focused = nullptr;
        LogTapTimer = 0;
        return false;
    case EquipUITapEvent::Enter:
        return false;
    case EquipUITapEvent::Up: {
        // While selling, a release on a locked piece neither selects it nor turns the page.
        if (Mode == EquipListMode::Sell && pack && pack->Locked()) {
            ClearTap();
            return false;
        }
        bool result = false;
        if (StartPos) {
            if (Focused) {
                result = OnEquipItemSelected && OnEquipItemSelected(Focused);
            } else {
                CheckDrag();
            }
        }
        ClearTap();
        return result;
    }
    }
    return false;
}

void EquipItemListCtrl::EachFrame() {
    if (LogTapTimer <= 0) {
        return;
    }
    // The hold counts down from 0.5: with frames of 0.2 seconds it reaches 0.3, 0.1 and then -0.1,
    // so the third frame ends it.
    LogTapTimer -= Time::Delta();
    if (LogTapTimer > 0) {
        return;
    }
    if (_enableLongTapDetail) {
        OpenDetail();
        LogTapTimer = 0;
        // Without a start position, the release that follows the opened window does nothing.
        StartPos.reset();
    }
    // With the long tap switched off, only the selection is lost here; StartPos stays, so a slow
    // drag still turns the page.
    Focused = nullptr;
}

void EquipItemListCtrl::OpenDetail() {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    const Ref<EquipDetailWindow> window = common ? common->EquipWindow() : nullptr;
    if (!window) {
        return;
    }
    window->PlayIn(Focused, _detailFunctions.Bits());
    // The earlier subscriptions go first, so opening the window repeatedly does not reload the
    // page several times for one change.
    _reloading.Dispose();
    _reloading = window->OnUpdate.Add(this, [this] { ReLoad(); });
    _reloadingIcon.Dispose();
    _reloadingIcon = window->OnReloadIcon.Add(this, [this](int64_t uniqueId) { ReloadIcon(uniqueId); });
}

void EquipItemListCtrl::CheckDrag() {
    if (!StartPos) {
        return;
    }
    // Positive when the pointer moved left, which leads to the next page. At the default distance
    // of 30, a press at 200 released at 150 gives 50 and turns forward; released at 230 it gives
    // -30, which is not yet enough.
    const float dx = StartPos->x - Input::PointerPosition().x;
    if (std::abs(dx) <= PageChangeDistance) {
        return;
    }
    SetListPage(dx > 0 ? Page + 1 : Page - 1, false);
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (const Ref<EquipDetailWindow> window = common ? common->EquipWindow() : nullptr) {
        if (window->IsOpen()) {
            window->PlayOut();
        }
        _reloading.Dispose();
    }
}

} // namespace Tamsel::Equip
