#pragma once

#include "outgame/characters/status/sort/SortSetting.h"
#include "outgame/equipment/EquipIcon.h"
#include "outgame/equipment/detail/BitEnumAttribute.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"

#include <optional>

namespace Tamsel {
class EquipItemInfoList;
namespace Status {
class LiftOrderSwitch;
class SortUICtrl;
} // namespace Status
} // namespace Tamsel

namespace Tamsel::Equip {

class EquipItemList;

/// What a list of equipment is for: browsing, or picking pieces to sell.
ENUM(EquipListMode, int32_t, List, Sell);

/// Makes the paged equipment grid a list to use: its stored sort setting through the older sort panel, a short tap
/// that selects, a hold of half a second that opens the shared detail window, and a sideways drag that turns the page.
class EquipItemListCtrl : public Component {
    DESCRIBED(EquipItemListCtrl, Component);

public:
    using Pack = EquipIcon::Pack;

    static constexpr float LongTapSeconds = 0.5F;

    void Init();
    /// Saves the setting and shows the list again from its first page, unless nothing changed.
    void ReloadList(SortOrder sortOrder, Status::LiftOrder liftOrder, int pickupOrder);
    /// Past either end the page wraps round, or stays at that end without paging loop.
    void SetListPage(int page, bool force);
    bool OnIconTapEventListener(EquipUITapEvent kind, Pack pack);
    void CheckDrag();
    void Begin();
    void EnableListener(bool enable);
    /// No value brings back the functions that the list was made with; a value stands in for them until the next call.
    void SetDetailFunctions(std::optional<int32_t> functions);
    int32_t DetailFunctions() const { return _detailFunctions.Bits(); }
    void SetIconSelected(int64_t uniqueId, bool selected);
    void ResetAll() { SetListPage(0, true); }
    void ReLoad() { SetListPage(Page, true); }
    /// After the detail window changed the lock of that piece.
    void ReloadIcon(int64_t uniqueId);
    void Dispose();

    bool Lock() const { return _lock; }
    void SetLock(bool lock) { _lock = lock; }
    EquipListMode Mode = EquipListMode::List;
    int Page = 0;
    const Ref<EquipItemList>& List() const { return _list; }
    const Status::SortSetting& Setting() const { return _sortSetting; }
    static EquipItemInfoList* EItemList();

    /// A short tap on an icon.
    Function<bool(Pack)> OnEquipItemSelected;
    /// A piece whose lock the detail window changed.
    Event<Pack> OnLockedEquip;
    /// After each page is shown.
    Event<> OnSetPageCallBack;

    /// The tap under way.
    Pack Focused;
    float LogTapTimer = 0;
    std::optional<Vec2> StartPos;

protected:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    void ClearTap();
    /// Sorts and narrows the shared list by the setting, and makes the grid's icons.
    void Adjust();
    void OpenDetail();
    void StopReloading();

    bool _enableLongTapDetail = true;
    /// What the detail window offers when it is opened from this list; content names the flags.
    BitEnumAttribute<EquipDetailWindow::ValidFunction> _detailFunctions = EquipDetailWindow::ValidFunction_ALL;
    Ref<EquipItemList> _list;
    bool _pageLoop = true;
    Ref<Status::SortUICtrl> _sortUiCtrl;
    Ref<Status::LiftOrderSwitch> _liftOrderSwitch;
    Status::SortType SortType = Status::SortType::EquipList;
    float PageChangeDistance = 30;

    std::optional<int32_t> _tmpFunctions;
    bool _lock = false;
    Status::SortSetting _sortSetting;
    Subscription _reloading;
    Subscription _reloadingIcon;
};

} // namespace Tamsel::Equip
