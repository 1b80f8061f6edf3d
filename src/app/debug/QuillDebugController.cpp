/*
 * Gives a debug panel its handlers: one toggles the panel's node, the others open the Quill SDK's
 * screens with fixed arguments.
 */
#include "app/debug/QuillDebugController.h"

#include "api/quill/QuillPages.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(QuillDebugController) {
    FIELDS(IsActive);
    METHODS(ShowPanel, ShowPlate, Share, AccountMenu, Notice);
}

void QuillDebugController::ShowPanel() {
    // The field decides, not the node's own state, so both must agree at the start.
    IsActive = !IsActive;
    Owner().SetActive(IsActive);
}

void QuillDebugController::ShowPlate() {
    QuillPlate::ShowPlate(0);
}

void QuillDebugController::Share() {
    QuillShare::Shared("すごい", "ゲームがでました", "https://example.com/");
}

void QuillDebugController::AccountMenu() {
    QuillAccountMenu::ShowAccountMenu();
}

void QuillDebugController::Notice() {
    QuillNotice::ShowNotice();
}

} // namespace Tamsel
