/*
 * Passes text on to a UITextCtrl and hides or resizes an optional anchor with it.
 */
#include "ui/text/UITextCtrlObj.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UITextCtrlObj) {
    FIELDS(_textCtrl, _fit);
    OPTIONAL_FIELDS(_anchor);
    METHODS(SetText);
}

void UITextCtrlObj::SetText(std::string_view text) {
    _textCtrl.SetText(text);
    if (_fit) {
        // Fit measures the text as it stands, so it has to follow SetText.
        _textCtrl.Fit(_anchor);
    }
}

void UITextCtrlObj::SetActive(bool active) {
    ComponentEx::SetActiveSafe(_anchor, active);
}

} // namespace Tamsel
