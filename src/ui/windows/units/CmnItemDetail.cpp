/*
 * Shows one item at a time with an icon that is generated when first needed and reused for later
 * items. Setting by item and setting by unique id share ShowTexts, but only the first can show the
 * owned count. Dispose gives the icon up, so the next item generates a new one.
 */
#include "ui/windows/units/CmnItemDetail.h"

#include "engine/reflect/Describe.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemIDEx.h"
#include "ui/UiServices.h"
#include "ui/factories/CommonItemIconFactory.h"
#include "ui/icons/items/UIItemIcon.h"

namespace Tamsel {

DESCRIBE(CmnItemDetail) {
    FIELDS(_iconAnchor, _name, _caption, _dispHavs);
}

const Ref<UIItemIcon>& CmnItemDetail::ItemIcon() {
    if (!_icon) {
        _icon = UiServices::CmnIconFactory()->Generate(_iconAnchor, false);
    }
    return _icon;
}

void CmnItemDetail::SetItemID(const ItemID& item) {
    ItemIcon()->SetItemID(item);
    ShowTexts(item);
    if (_dispHavs) {
        // The ItemIcon() call above has filled _icon, so it can be used directly.
        _icon->SetHaveTextViewable(true);
        _icon->SetHaves(OwnedCount(item));
    }
}

void CmnItemDetail::SetUniqueEquipId(int64_t uniqueId) {
    if (const std::optional<ItemID> item = OwnedEquipment(uniqueId)) {
        ItemIcon()->SetUniqueEquipId(uniqueId);
        ShowTexts(*item);
    }
}

void CmnItemDetail::ShowTexts(const ItemID& item) {
    _name.SetText(ItemIDEx::GetName(item));
    _caption.SetText(ItemIDEx::GetCaption(item));
}

void CmnItemDetail::Dispose() {
    // The field is emptied before the icon is disposed, so a second call finds nothing to do.
    if (const Ref<UIItemIcon> icon = std::exchange(_icon, nullptr)) {
        icon->Dispose();
    }
}

} // namespace Tamsel
