/*
 * Wires the search window and its two kinds of choices to events, and ties the window to the back
 * key. The cancel button, the area outside and the back key all end in Cancel. The choices only
 * report what a tap asks for; their picture changes when the listener calls the setter in return.
 */
#include "multiplayer/lobby/MultiSearchWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/windows/OverlapWindowCtrl.h"

namespace Tamsel::Multi {

DESCRIBE(MultiSearchWindow) {
    FIELDS(_difficultyTransform, _battleTransform, _searchButton, _cancelButton);
    OPTIONAL_FIELDS(_outWindowArea);
}

DESCRIBE(DifficultyChoiceUI) {
    FIELDS(_checkButton, _checkImage);
    OPTIONAL_FIELDS(_difficultyText);
}

DESCRIBE(BattleChoiceUI) {
    FIELDS(_bannerButton, _selectedObject);
    OPTIONAL_FIELDS(_bannerImage);
}

void MultiSearchWindow::WhenCreated() {
    // A search raises the event and nothing more. Whoever handles it has to close the window and
    // call Unregister.
    _searchButton.SetListener(Bind(this, [this] { OnSearchButton(); }));
    _cancelButton.SetListener(Bind(this, &MultiSearchWindow::Cancel));
    _outWindowArea.SetListener(Bind(this, &MultiSearchWindow::Cancel));
}

void MultiSearchWindow::Cancel() {
    // Listeners hear of the cancel while the window still holds the back key; the key is given up
    // after they return.
    OnCancelButton();
    Unregister();
}

// The window is opened again and again; each opening takes the key anew, so that a cancel never leaves the lobby
// answering the key beneath an open window.
void MultiSearchWindow::Register() {
    // The callback keeps its own reference and tests it, as the window may have been destroyed
    // before the key is pressed.
    OverlapWindowCtrl::AddOverlapWindow(Ref<Component>(this), [self = Ref<MultiSearchWindow>(this)] {
        if (self) {
            self->Cancel();
        }
        return true;
    });
}

void MultiSearchWindow::Unregister() {
    OverlapWindowCtrl::RemoveOverlapWindow(Ref<Component>(this));
}

void DifficultyChoiceUI::WhenCreated() {
    // With the tick shown, a tap sends false. Until SetCheckButton(false) follows, a second tap
    // sends false again, not true.
    _checkButton.SetListener(Bind(this, [this] { OnCheckBox(!_checkImage->ActiveSelf()); }));
}

void DifficultyChoiceUI::SetCheckButton(bool checked) {
    _checkImage->SetActive(checked);
}

void DifficultyChoiceUI::SetDifficultyText(const std::string& text) {
    if (_difficultyText) {
        _difficultyText->SetText(text);
    }
}

void BattleChoiceUI::WhenCreated() {
    // Works as the check box does: the frame's present state is read at the tap, so no separate
    // flag can drift from the picture.
    _bannerButton.SetListener(Bind(this, [this] { OnSelectObject(!_selectedObject->ActiveSelf()); }));
}

void BattleChoiceUI::SetSelectObject(bool selected) {
    _selectedObject->SetActive(selected);
}

void BattleChoiceUI::SetBannerSprite(std::shared_ptr<const Sprite> sprite) {
    if (_bannerImage) {
        _bannerImage->SetSprite(std::move(sprite));
    }
}

} // namespace Tamsel::Multi
