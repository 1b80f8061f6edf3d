/*
 * Passes message-line texts and dialogs on to the main manager, so that a caller needs only a
 * light header. No state is kept here: each function looks up the manager's instance anew and
 * forwards its arguments, moving those that it took by value. The routine forms are plain
 * functions that return the manager's routine, so the instance is looked up at the call itself and
 * not when the routine first runs.
 */
#include "app/main/MainDialogs.h"

#include "app/main/GameMainManager.h"

namespace Tamsel {

// The header repeats the manager's constant so that it need not include the manager. Were the two
// to differ, an omitted duration would reach the manager as an ordinary number, so a mismatch
// stops the build.
static_assert(MainDialogs::DefaultDuration == GameMainManager::DefaultDuration);

void MainDialogs::ShowMessage(const std::string& msg, float disp) {
    GameMainManager::Instance()->ShowMessage(msg, disp);
}

void MainDialogs::ShowError(const std::string& error, float disp) {
    GameMainManager::Instance()->ShowError(error, disp);
}

// ResultCode is a scoped enum, so a plain integer must be cast before it selects this form.
void MainDialogs::ShowError(ResultCode code, float disp) {
    GameMainManager::Instance()->ShowError(code, disp);
}

void MainDialogs::ShowNetWorkError() {
    GameMainManager::Instance()->ShowNetWorkError();
}

Routine MainDialogs::ShowDialogOK(std::string title, std::string subTitle, std::string message, std::string subMessage,
                                  Ref<Node> parent, bool haveIcon, Action<bool> result) {
    return GameMainManager::Instance()->ShowDialogOK(std::move(title), std::move(subTitle), std::move(message),
                                                     std::move(subMessage), std::move(parent), haveIcon,
                                                     std::move(result));
}

Routine MainDialogs::ShowDialogOK(std::string title, std::string message, Action<bool> result) {
    return GameMainManager::Instance()->ShowDialogOK(std::move(title), std::move(message), std::move(result));
}

void MainDialogs::OpenDialogOK(std::string title, std::string message, Action<bool> result) {
    GameMainManager::Instance()->OpenDialogOK(std::move(title), std::move(message), std::move(result));
}

// The controller is passed by reference and stays the caller's. NetworkManager, for one, holds its
// controller in a member and sets OnResult before it calls.
void MainDialogs::ShowDialogOK(DlgCtrl& ctrl, std::string title, std::string message, bool showButton) {
    GameMainManager::Instance()->ShowDialogOK(ctrl, std::move(title), std::move(message), showButton);
}

Routine MainDialogs::ShowDialogYN(std::string title, std::string subTitle, std::string message, std::string subMessage,
                                  Ref<Node> parent, bool haveIcon, bool closeAreaEnable, Action<bool> result) {
    return GameMainManager::Instance()->ShowDialogYN(std::move(title), std::move(subTitle), std::move(message),
                                                     std::move(subMessage), std::move(parent), haveIcon,
                                                     closeAreaEnable, std::move(result));
}

Routine MainDialogs::ShowDialogYN(std::string title, std::string message, bool enableCancel, Action<bool> result) {
    return GameMainManager::Instance()->ShowDialogYN(std::move(title), std::move(message), enableCancel,
                                                     std::move(result));
}

// No value for enableCancel is made up here: the choice is left to the manager's own form without
// it.
Routine MainDialogs::ShowDialogYN(std::string title, std::string message, Action<bool> result) {
    return GameMainManager::Instance()->ShowDialogYN(std::move(title), std::move(message), std::move(result));
}

void MainDialogs::ShowDialogYN(DlgCtrl& ctrl, std::string title, std::string message) {
    GameMainManager::Instance()->ShowDialogYN(ctrl, std::move(title), std::move(message));
}

void MainDialogs::OpenDialogYN(std::string title, std::string message, bool haveIcon, Action<bool> result) {
    GameMainManager::Instance()->OpenDialogYN(std::move(title), std::move(message), haveIcon, std::move(result));
}

// Gives the caller nothing to wait on, so the answer arrives through result alone.
void MainDialogs::OpenDialogYN(std::string title, std::string subTitle, std::string message, std::string subMessage,
                               Ref<Node> parent, bool haveIcon, bool closeAreaEnable, Action<bool> result) {
    GameMainManager::Instance()->OpenDialogYN(std::move(title), std::move(subTitle), std::move(message),
                                              std::move(subMessage), std::move(parent), haveIcon, closeAreaEnable,
                                              std::move(result));
}

} // namespace Tamsel
