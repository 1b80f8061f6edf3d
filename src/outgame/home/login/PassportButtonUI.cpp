/*
 * Raises one event for a tap on the passport button, wired when the component is enabled, and
 * shows or hides the ownership mark.
 */
#include "outgame/home/login/PassportButtonUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel::Home {

DESCRIBE(PassportButtonUI) {
    FIELDS(_passportButton, _hasPassportImage);
}

void PassportButtonUI::WhenEnabled() {
    _passportButton.SetListener(Bind(this, [this] { _passportButtonSubject(); }));
}

void PassportButtonUI::SetHasPassport(bool has) {
    _hasPassportImage->Owner().SetActive(has);
}

} // namespace Tamsel::Home
