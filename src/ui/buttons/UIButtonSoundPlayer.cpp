#include "ui/buttons/UIButtonSoundPlayer.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

namespace Tamsel {

DESCRIBE(UIButtonSoundPlayer) {
    OPTIONAL_FIELDS(_button);
}

const Ref<Button>& UIButtonSoundPlayer::button() {
    if (!_button) {
        _button = GetComponent<Button>();
    }
    return _button;
}

void UIButtonSoundPlayer::WhenCreated() {
    // TODO(ui): add `uiButton`, and become the SoundPlayer of the node's UIButtonObjEx when that has none.
}

void UIButtonSoundPlayer::WhenEnabled() {
    if (button()) {
        _button->OnClick.RemoveAll(this);
        _button->OnClick.Add(this, &UIButtonSoundPlayer::PlaySE);
    }
}

} // namespace Tamsel
