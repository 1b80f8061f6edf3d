#pragma once

#include "ui/windows/units/CmnUIUnit.h"

namespace Tamsel {

class ItemID;
class UIItemIcon;
class UIItemListSimple;

/// A list of item icons. It can be filled only while it is shown.
class CmnItemIconsDisp : public CmnUIUnit {
    DESCRIBED(CmnItemIconsDisp, CmnUIUnit);

public:
    void SetItemIcons(const std::vector<ItemID>& items, const Action<const ItemID&, Ref<UIItemIcon>>& OnMake = {});

    /// By unique id; equipment that the player does not own is left out.
    void SetItemIcons(const std::vector<int64_t>& equips);
    virtual void Clear();
    void Dispose() override;

private:
    Ref<UIItemListSimple> _items;
};

using CmnItemIconsDispCtrl = CmnUnitCtrl<CmnItemIconsDisp>;

} // namespace Tamsel
