/*
 * Shows one equipment entry in a reusable list cell, taking the entry types of two lists through
 * their common interface and drawing pack and selection through one EquipIcon.
 */
#include "outgame/equipment/inventory/EquipmentItemCell.h"

#include "engine/reflect/Describe.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/equipment/EquipIcon.h"
#include "outgame/equipment/change/EquipmentList.h"
#include "outgame/equipment/inventory/InventoryModel.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/status/StatusUIEquipParamPack.h"

namespace Tamsel::Inventory {

DESCRIBE(EquipmentItemCell) {
    FIELDS(_equipIcon);
}

void EquipmentItemCell::Show(const std::any& item) {
    // The pointer form of any_cast gives null on another type; the value form below throws if the
    // item is neither kind.
    if (const auto* change = std::any_cast<Equip::EquipmentItemPtr>(&item)) {
        _item = *change;
    } else {
        _item = std::any_cast<EquipmentItemPtr>(item);
    }
    Refresh();
}

void EquipmentItemCell::Refresh() {
    if (!_item) {
        return;
    }
    _equipIcon->Reset(_item->Status());
    _equipIcon->SetVisible(true);
    _equipIcon->SetSelected(_item->Selected());
    ItemIconDistributor::Apply();
    if (const Ref<UIItemIcon>& icon = _equipIcon->ItemIcon()) {
        // Opposite corners as anchors with no size delta stretch the icon over its whole parent.
        icon->Owner().SetAnchors({0, 0}, {1, 1});
        icon->Owner().SetSizeDelta({0, 0});
    }
}

} // namespace Tamsel::Inventory
