/*
 * Registers the detail screen's toggles and their serialized fields, and makes each optional
 * highlight node follow its toggle's on state whenever the toggle updates its UI.
 */
#include "outgame/characters/detail/view/DetailToggles.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::CharacterDetail {

DESCRIBE(HighlightToggle) {
    OPTIONAL_FIELDS(_highlight);
}

DESCRIBE(StanceSelectToggle) {
    FIELDS(_index);
    OPTIONAL_FIELDS(_highlight);
}

DESCRIBE(StanceSelectToggleGroup) {}

void StanceSelectToggle::OnUpdateUI() {
    if (_highlight) {
        _highlight->SetActive(IsOn());
    }
}

void HighlightToggle::OnUpdateUI() {
    if (_highlight) {
        _highlight->SetActive(IsOn());
    }
}

} // namespace Tamsel::CharacterDetail
