#pragma once

#include "Prelude.h"

namespace Tamsel {

class DlgCtrl;

// Named in a signature alone; masterdata/enums/ResultCode.h has its members.
enum class ResultCode : int32_t;

/// The main manager's message line and dialogs, for a file that needs nothing else of the manager. Each is the
/// manager's operation of the same name, and throws a null reference while there is no manager.
class MainDialogs {
public:
    /// Asks the message line for its usual duration.
    static constexpr float DefaultDuration = -1;

    static void ShowMessage(const std::string& msg, float disp = DefaultDuration);
    static void ShowError(const std::string& error, float disp = DefaultDuration);
    static void ShowError(ResultCode code, float disp = DefaultDuration);
    static void ShowNetWorkError();

    // `result` is true only for OK and Yes, and a null parent is the window anchor. The routines end once the dialog
    // has closed; the other forms run by themselves.

    static Routine ShowDialogOK(std::string title, std::string subTitle, std::string message, std::string subMessage,
                                Ref<Node> parent, bool haveIcon, Action<bool> result = {});
    static Routine ShowDialogOK(std::string title, std::string message, Action<bool> result = {});
    static void OpenDialogOK(std::string title, std::string message, Action<bool> result = {});
    /// A DlgCtrl gets the pressed button's id instead.
    static void ShowDialogOK(DlgCtrl& ctrl, std::string title, std::string message, bool showButton = false);

    static Routine ShowDialogYN(std::string title, std::string subTitle, std::string message, std::string subMessage,
                                Ref<Node> parent, bool haveIcon, bool closeAreaEnable, Action<bool> result);
    static Routine ShowDialogYN(std::string title, std::string message, bool enableCancel, Action<bool> result);
    static Routine ShowDialogYN(std::string title, std::string message, Action<bool> result);
    static void ShowDialogYN(DlgCtrl& ctrl, std::string title, std::string message);
    static void OpenDialogYN(std::string title, std::string message, bool haveIcon, Action<bool> result);
    static void OpenDialogYN(std::string title, std::string subTitle, std::string message, std::string subMessage,
                             Ref<Node> parent, bool haveIcon, bool closeAreaEnable, Action<bool> result);
};

} // namespace Tamsel
