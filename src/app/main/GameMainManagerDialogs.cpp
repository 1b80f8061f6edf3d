/*
 * Turns the manager's dialog calls into a `CommonDialog::Request` and hands it to
 * `CommonDialog::ShowDialog`. The forms that return a Routine fill the request through Asking and
 * pass it to Ask, which picks the parent and reduces the pressed button's id to a bool; the
 * shorter overloads only add defaults and forward. The Open forms and ShowDialogOKBySelf start
 * such a routine themselves and return at once. The forms with a DlgCtrl use neither helper and
 * take the window anchor as parent.
 */
#include "app/main/GameMainManager.h"
#include "engine/scene/Runtime.h"
#include "ui/dialog/CommonDialog.h"

namespace Tamsel {
namespace {

using Request = CommonDialog::Request;

// Leaves the close area, the input field and `showButtons` at the request's own defaults; a caller
// that needs another value sets it on the returned request before Ask.
Request Asking(std::vector<CommonDialog::BtnParam> buttons, std::string title, std::string subTitle,
               std::string message, std::string subMessage, bool haveIcon) {
    return {.title = std::move(title),
            .subTitle = std::move(subTitle),
            .message = std::move(message),
            .subMessage = std::move(subMessage),
            .haveIcon = haveIcon,
            .btnParams = std::move(buttons)};
}

// Not a coroutine itself: the parent is chosen at the call, and the routine returned is the
// dialog's own. Every id but Accepted reaches `result` as false, so a caller cannot tell one
// refusal from another.
Routine Ask(const GameMainManager& main, const Ref<Node>& parent, Request request, Action<bool> result) {
    return CommonDialog::ShowDialog(
        main.CommonDialog(), parent ? parent : main.WndAnchor(),
        [result](int id) { result(id == CommonDialog::Accepted); }, std::move(request));
}

} // namespace

Routine GameMainManager::ShowDialogOK(std::string title, std::string subTitle, std::string message,
                                      std::string subMessage, Ref<Node> parent, bool haveIcon, Action<bool> result) {
    return Ask(*this, parent, Asking(CommonDialog::OKButtons(), title, subTitle, message, subMessage, haveIcon),
               result);
}

Routine GameMainManager::ShowDialogOK(std::string title, std::string message, Action<bool> result) {
    return ShowDialogOK(title, {}, message, {}, nullptr, false, result);
}

void GameMainManager::OpenDialogOK(std::string title, std::string message, Action<bool> result) {
    StartRoutine(ShowDialogOK(title, message, result));
}

void GameMainManager::ShowDialogOKBySelf(std::string title, std::string subTitle, std::string message,
                                         std::string subMessage, Ref<Node> parent, bool haveIcon, Action<bool> result) {
    Request request = Asking(CommonDialog::OKButtons(), title, subTitle, message, subMessage, haveIcon);
    // Drops the callback that came with the OK button. The answer does not depend on it, since
    // `result` travels separately through Ask. `front()` needs the list to hold at least one
    // button.
    request.btnParams.front().Callback = nullptr;
    StartRoutine(Ask(*this, parent, request, result));
}

void GameMainManager::ShowDialogOK(DlgCtrl& ctrl, std::string title, std::string message, bool showButton) {
    // The OK button is in the request whatever `showButton` says; the flag only goes along beside
    // it.
    CommonDialog::ShowDialog(
        ctrl, _commonDialog, _wndAnchor,
        {.title = title, .message = message, .btnParams = CommonDialog::OKButtons(), .showButtons = showButton});
}

Routine GameMainManager::ShowDialogYN(std::string title, std::string subTitle, std::string message,
                                      std::string subMessage, Ref<Node> parent, bool haveIcon, bool closeAreaEnable,
                                      Action<bool> result) {
    Request request = Asking(CommonDialog::YesNoButtons(), title, subTitle, message, subMessage, haveIcon);
    // Set here because Asking has no parameter for it; InputWindow keeps the request's default
    // instead.
    request.closeAreaEnabled = closeAreaEnable;
    return Ask(*this, parent, request, result);
}

Routine GameMainManager::ShowDialogYN(std::string title, std::string message, bool enableCancel, Action<bool> result) {
    // `enableCancel` governs the close area, not the No button, which YesNoButtons supplies in
    // either case.
    return ShowDialogYN(title, {}, message, {}, nullptr, false, enableCancel, result);
}

Routine GameMainManager::ShowDialogYN(std::string title, std::string message, Action<bool> result) {
    return ShowDialogYN(title, message, true, result);
}

// The bool in third place is the icon here, but `enableCancel` in the ShowDialogYN of the same
// shape. Passing false here gives a dialog without an icon whose close area still works; passing
// it there turns the close area off.
void GameMainManager::OpenDialogYN(std::string title, std::string message, bool haveIcon, Action<bool> result) {
    OpenDialogYN(title, {}, message, {}, nullptr, haveIcon, true, result);
}

void GameMainManager::OpenDialogYN(std::string title, std::string subTitle, std::string message, std::string subMessage,
                                   Ref<Node> parent, bool haveIcon, bool closeAreaEnable, Action<bool> result) {
    StartRoutine(ShowDialogYN(title, subTitle, message, subMessage, parent, haveIcon, closeAreaEnable, result));
}

void GameMainManager::ShowDialogYN(DlgCtrl& ctrl, std::string title, std::string message) {
    CommonDialog::ShowDialog(ctrl, _commonDialog, _wndAnchor,
                             {.title = title, .message = message, .btnParams = CommonDialog::YesNoButtons()});
}

Routine GameMainManager::InputWindow(std::string title, std::string subTitle, std::string message,
                                     std::string subMessage, Ref<Node> parent, bool haveIcon,
                                     std::shared_ptr<InputFieldStatus> input, Action<bool> result) {
    Request request = Asking(CommonDialog::YesNoButtons(), title, subTitle, message, subMessage, haveIcon);
    // The pointer is shared, so a caller that kept its own copy looks at the same status object as
    // the dialog.
    request.input = std::move(input);
    return Ask(*this, parent, request, result);
}

void GameMainManager::OpenGameQuitWindow() {
    // False stands for no icon, and the close area stays enabled. Any answer but Yes leaves the
    // game running.
    OpenDialogYN({}, "ゲームを終了しますか?", false, [](bool yes) {
        if (yes) {
            Runtime::RequestQuit();
        }
    });
}

} // namespace Tamsel
