#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {
class UITextCtrlObj;
} // namespace Tamsel

namespace Tamsel::Events {

/// An item with how many of it: its icon, the count and its name.
class EventItemDispCtrl : public Trackable {
public:
    void Ready(const ItemID& item, int count);
    /// Shows or hides the count.
    void SetActive(bool on) const;
    void Dispose();
    /// Shows no item: a part that is used again must not keep the picture of the one it showed before.
    void ClearIcon();

    RECORD(EventItemDispCtrl, _itemIcon, _itemHave, _itemName);
    static void Refine(Describer<EventItemDispCtrl>& type);

protected:
    ItemIconCtrl _itemIcon;
    Ref<UITextCtrlObj> _itemHave;
    Ref<UITextCtrlObj> _itemName;
};

/// The button to an event's shop, with how much of the shop's item the player holds.
class EventShopBtnCtrl : public EventItemDispCtrl {
public:
    /// Shown only for an event that has a shop; a tap goes there while `enableJump` allows.
    void Ready(int eventId, Function<bool()> enableJump = {});
    /// Shows the count of the item as the player holds it now.
    void Refresh();

    DERIVED_RECORD(EventShopBtnCtrl, EventItemDispCtrl, _btnShop);

private:
    UIButtonCtrl _btnShop;
    std::optional<ItemID> _payment;
};

/// The button to an event's missions.
class EventMissionBtnCtrl : public Trackable {
public:
    void Ready(int eventId, Function<bool()> enableJump = {});

    RECORD(EventMissionBtnCtrl, _btnMission);

private:
    UIButtonCtrl _btnMission;
};

} // namespace Tamsel::Events
