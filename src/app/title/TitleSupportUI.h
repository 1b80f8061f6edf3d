#pragma once

#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {

/// The title's support menu: cache, account, inquiry and versions.
class TitleSupportUI final : public Component {
    DESCRIBED(TitleSupportUI, Component);

    void WhenStarted() override;
    void WhenDestroyed() override;
    /// The back key closes the menu, as its close button does.
    bool OnBackButton();

    Routine ClearCache();
    static Routine ChangeAccount();
    static Routine DeleteUser();
    static void ShowVersions();

    UIButtonCtrl _cacheClearButton;
    UIButtonCtrl _inheritanceButton;
    UIButtonCtrl _deleteUserButton;
    UIButtonCtrl _inquiryButton;
    UIButtonCtrl _versionButton;
    UIButtonCtrl _closeButton;
};

} // namespace Tamsel
