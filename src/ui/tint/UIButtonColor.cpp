/*
 * Gives buttons a pressed look in two ways. UIButtonColor swaps the target graphic's material for
 * the shared shine and puts the saved one back on release, while UIButtonRecursiveColor sets a
 * tint through its base class. Both turn the button's own transition off when they are created.
 */
#include "ui/tint/UIButtonColor.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tamsel {

DESCRIBE(UIButtonColor) {
    OPTIONAL_FIELDS(_button);
}

DESCRIBE(UIButtonRecursiveColor) {
    FIELDS(_defaultHsv);
}

void UIButtonColor::OnPointerDown(PointerEvent&) {
    // A second finger must not save the shine as the look to return to.
    if (const auto target = Target(); target && target->GetMaterial() != HSVSharedMaterial::Shine()) {
        // Has to be saved before the swap, since release restores from this field alone.
        _defaultMaterial = target->GetMaterial();
        target->SetMaterial(HSVSharedMaterial::Shine());
    }
}

void UIButtonColor::OnPointerUp(PointerEvent&) {
    if (const auto target = Target()) {
        target->SetMaterial(_defaultMaterial);
    }
}

void UIButtonColor::WhenCreated() {
    if (!_button) {
        _button = GetComponent<Button>();
    }
    if (_button) {
        _button->SetTransition(Transition::None);
    }
}

Ref<Graphic> UIButtonColor::Target() const {
    return _button ? _button->TargetGraphic() : nullptr;
}

void UIButtonRecursiveColor::WhenCreated() {
    Super::WhenCreated();
    if (const auto button = GetComponent<Button>()) {
        button->SetTransition(Transition::None);
        if (const auto target = button->TargetGraphic()) {
            target->SetMaterial(material());
        }
    }
    // Begins with the same tint that a release returns to.
    SetHSV(_defaultHsv);
}

} // namespace Tamsel
