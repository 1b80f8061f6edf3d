/*
 * Lends a shared item icon to a slot. Ready borrows it from the factory, the setters pass through
 * to it, and Dispose returns it. Without an anchor Ready borrows nothing, so Entity stays null and
 * the setters have no effect.
 */
#include "ui/icons/items/UIItemIconCommonCtrl.h"

#include "framework/FrameworkServices.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "ui/UiServices.h"
#include "ui/factories/CommonItemIconFactory.h"
#include "ui/icons/items/UIItemIcon.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

void UIItemIconCommonCtrl::Ready() {
    constexpr Vec2 Middle{0.5f};
    if (!_anchor) {
        return;
    }
    if (!Entity) {
        Entity = UiServices::CmnIconFactory()->Generate(_anchor);
    }
    // Also done for an icon borrowed earlier, so calling Ready again fits it to a slot that has
    // changed size.
    Entity->Owner().SetSizeDelta(_anchor->SizeDelta());
    Entity->Owner().SetAnchors(Middle, Middle);
    // Lets a count of 1 show, whatever the icon's own setting says.
    Entity->OverrideNumValid = true;
}

void UIItemIconCommonCtrl::SetItemID(const std::optional<ItemID>& item) {
    if (Entity) {
        Entity->SetItemID(item);
        ItemIconDistributor::Apply();
    }
}

void UIItemIconCommonCtrl::SetNum(int num) {
    if (Entity) {
        Entity->SetNum(num);
    }
}

void UIItemIconCommonCtrl::SetActive(bool active) {
    ComponentEx::SetActive(Entity, active);
}

void UIItemIconCommonCtrl::Dispose() {
    // Cleared first, so that a second Dispose cannot return the same icon twice.
    const Ref<UIItemIcon> icon = std::exchange(Entity, nullptr);
    // When the services or the factory are already gone, the reference is just dropped.
    if (icon && FrameworkServices::Available() && UiServices::CmnIconFactory()) {
        UiServices::CmnIconFactory()->Relese(icon);
    }
}

} // namespace Tamsel
