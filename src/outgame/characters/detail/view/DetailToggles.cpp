#include "outgame/characters/detail/view/DetailToggles.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::CharacterDetail {

DESCRIBE(HighlightToggle) {
    OPTIONAL_FIELDS(_highlight);
}

DESCRIBE(StanceSelectToggleGroup) {}

void HighlightToggle::OnUpdateUI() {
    if (_highlight) {
        _highlight->SetActive(IsOn());
    }
}

} // namespace Tamsel::CharacterDetail
