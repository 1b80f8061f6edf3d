/*
 * Rebuilds a list of icons from items or from the unique ids of equipment: it clears the list,
 * adds the icons, and then calls ItemIconDistributor::Apply once for the whole batch. While the
 * owner is inactive, both fills return before the clear, so the old icons stay.
 */
#include "ui/windows/units/CmnItemIconsDisp.h"

#include "engine/reflect/Describe.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/icons/items/UIItemListSimple.h"

namespace Tamsel {

DESCRIBE(CmnItemIconsDisp) {
    FIELDS(_items);
}

void CmnItemIconsDisp::SetItemIcons(const std::vector<ItemID>& items,
                                    const Action<const ItemID&, Ref<UIItemIcon>>& OnMake) {
    if (!Owner().ActiveSelf()) {
        return;
    }
    _items->Clear();
    for (const ItemID& item : items) {
        // OnMake runs only for an icon that the list handed back, and before the Apply below.
        if (const Ref<UIItemIcon> icon = _items->Add<UIItemIcon>(item)) {
            OnMake(item, icon);
        }
    }
    ItemIconDistributor::Apply();
}

void CmnItemIconsDisp::SetItemIcons(const std::vector<int64_t>& equips) {
    if (!Owner().ActiveSelf()) {
        return;
    }
    _items->Clear();
    for (const int64_t uniqueId : equips) {
        if (const std::optional<ItemID> item = OwnedEquipment(uniqueId)) {
            _items->Add<UIItemIcon>(*item, uniqueId);
        }
    }
    ItemIconDistributor::Apply();
}

void CmnItemIconsDisp::Clear() {
    _items->Clear();
}

void CmnItemIconsDisp::Dispose() {
    _items->Dispose();
    ItemIconDistributor::Apply();
}

} // namespace Tamsel
