/*
 * Stores an on/off state in the base class, then has the subclass's Show either swap two sets of
 * nodes or recolour graphics. A repeated state is not filtered out, so Show runs on every
 * SetSwitch.
 */
#include "ui/switches/UIDisplaySwitch.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIDisplaySwitch) {
    METHODS(SetSwitch);
}

DESCRIBE(UIDisplaySwitchSimple) {
    OPTIONAL_FIELDS(_onObjects, _offObjects);
}

DESCRIBE(UIDisplaySwitchColor) {
    FIELDS(_setting);
}

void UIDisplaySwitch::SetSwitch(bool on) {
    _on = on;
    Show(on);
}

void UIDisplaySwitchSimple::Show(bool on) {
    ComponentEx::SetAllActive(_onObjects, on);
    ComponentEx::SetAllActive(_offObjects, !on);
}

void UIDisplaySwitchColor::ColorSet::Switch(bool flag) const {
    if (_target) {
        _target->SetColor(flag ? _onColor : _offColor);
        // Has to follow SetColor, because it tests the alpha of the colour just given.
        _target->SetEnabled(_target->Alpha() > 0);
    }
}

void UIDisplaySwitchColor::Show(bool on) {
    for (const ColorSet& set : _setting) {
        set.Switch(on);
    }
}

} // namespace Tamsel
