/*
 * Handles a row of debug buttons, each opening one SDK page through an object made for that press,
 * and one button that toggles the panel itself.
 */
#include "devtools/debug/QuillDebugController.h"

#include "api/quill/QuillPages.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(QuillDebugController) {
    FIELDS(IsActive);
    METHODS(ShowPanel, ShowPlate, Share, AccountMenu, Notice);
}

void QuillDebugController::ShowPanel() {
    // The flag has to match the node's state beforehand, or the first press changes nothing on
    // screen.
    IsActive = !IsActive;
    Owner().SetActive(IsActive);
}

void QuillDebugController::ShowPlate() {
    std::make_shared<QuillPlate>()->ShowPlate(0);
}

void QuillDebugController::Share() {
    QuillShare::Shared("すごい", "ゲームがでました", "https://example.com/");
}

void QuillDebugController::AccountMenu() {
    std::make_shared<QuillAccountMenu>()->ShowAccountMenu();
}

void QuillDebugController::Notice() {
    std::make_shared<QuillNotice>()->ShowNotice();
}

} // namespace Tamsel
