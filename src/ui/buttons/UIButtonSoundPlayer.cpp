/*
 * Finds the buttons that a sound belongs to and hooks PlaySE to them. Both lookups cache what they
 * find and search again while they have nothing.
 */
#include "ui/buttons/UIButtonSoundPlayer.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "ui/buttons/UIButtonObjEx.h"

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

const Ref<UIButtonObjEx>& UIButtonSoundPlayer::uiButton() {
    if (!_uiButton) {
        _uiButton = GetComponent<UIButtonObjEx>();
    }
    return _uiButton;
}

void UIButtonSoundPlayer::WhenCreated() {
    // A player that the button already has is kept. The call to uiButton() also fills the field
    // used next.
    if (uiButton() && !_uiButton->SoundPlayer()) {
        _uiButton->SetSoundPlayer(this);
    }
}

void UIButtonSoundPlayer::WhenEnabled() {
    if (button()) {
        // Enabling can happen repeatedly, and a second hook would play the sound twice per click.
        _button->OnClick.RemoveAll(this);
        _button->OnClick.Add(this, &UIButtonSoundPlayer::PlaySE);
    }
}

} // namespace Tamsel
