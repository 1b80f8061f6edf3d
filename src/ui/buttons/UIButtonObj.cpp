/*
 * Passes a button component's calls on to its control, its label and its on/off display.
 */
#include "ui/buttons/UIButtonObj.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIButtonObj) {
    FIELDS(_ctrl);
    OPTIONAL_FIELDS(_switch, _text);
}

void UIButtonObj::SetText(const std::string& text) {
    ComponentEx::SetText(_text, text);
}

void UIButtonObj::SetEnable(bool enable) {
    if (_switch) {
        _switch->SetSwitch(enable);
    }
    _ctrl.SetEnable(enable);
}

void UIButtonObj::SetActive(bool active) {
    _ctrl.SetActive(active);
    // The controlled button may be missing or sit on another node, so this component's own node is
    // switched as well.
    Owner().SetActive(active);
}

} // namespace Tamsel
