#pragma once

#include "ui/text/UITextCtrl.h"
#include "ui/windows/units/CmnUIUnit.h"

namespace Tamsel {

class ItemID;
class UIItemIcon;

/// An item's icon, name and description.
class CmnItemDetail : public CmnUIUnit {
    DESCRIBED(CmnItemDetail, CmnUIUnit);

public:
    /// Borrowed on first use.
    const Ref<UIItemIcon>& ItemIcon();

    void SetItemID(const ItemID& item);

    /// Does nothing for equipment that the player does not own.
    void SetUniqueEquipId(int64_t uniqueId);

    /// Whether the next item shows how many the player has.
    void SetDispHave(bool shown) { _dispHavs = shown; }
    void Dispose() override;

private:
    void ShowTexts(const ItemID& item);

    Ref<Node> _iconAnchor;
    UITextCtrl _name;
    UITextCtrl _caption;
    bool _dispHavs = false;
    Ref<UIItemIcon> _icon;
};

using CmnItemDetailCtrl = CmnUnitCtrl<CmnItemDetail>;

} // namespace Tamsel
