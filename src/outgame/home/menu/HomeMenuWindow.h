#pragma once

#include "api/records/UserRecords.h"
#include "app/scene/SceneIDFwd.h"
#include "framework/assets/PrefabController.h"
#include "outgame/home/menu/MenuWindows.h"

namespace Tamsel {
class CommonInfoWindow;
class OptionWindow;
} // namespace Tamsel

namespace Tamsel::Home {
class UserProfileWindow;
} // namespace Tamsel::Home

namespace Tamsel::Home::Menu {

/// The side menu of the out-game screens: the player's profile and follows, options, account, customer service,
/// the title, the gem balance and the help and legal pages.
class HomeMenuWindow : public AnimatorCtrl {
    DESCRIBED(HomeMenuWindow, AnimatorCtrl);

public:
    void Close();
    /// While the panel is out, the back key closes it as a tap beside it does; the windows that it opens take the key
    /// before it.
    void TakeBackKey(bool taken);
    static void OverlapScene(SceneID id);
    void InheritUserData();
    void ShowDialogOK(const std::string& title, const std::string& message, Action<> onClose);

    /// Asks for the profile and shows it; a second call while one runs is dropped.
    Routine OpenProfile(std::string friendCode, bool isMyProfile);
    Routine OpenProfileDetail(std::string friendCode, bool isMyProfile);
    Routine OpenFollowWindow();
    Routine UpdateFollower(int page);
    void OpenOtherWindow();
    void OnOtherwiseButton(OtherwiseButton button);

    /// A profile that was opened from the panel is up.
    bool Opened() const { return _opened; }
    bool Busy() const { return _busy; }

    /// Runs when the panel starts to close.
    Action<> OnClose;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OpenQuarzel();
    bool OnBackButton();
    /// The account's flows run here, so that they live as long as the menu does.
    static Routine LinkAccount();
    static Routine DeleteAccount();
    void StartProfile(const std::string& friendCode, bool isMyProfile);

    UIButtonCtrl _profileButton;
    Ref<UserProfileWindow> _profilePrefab;
    UIButtonCtrl _followWindowButton;
    PrefabController _followWindowPrefab;
    UIButtonCtrl _optionButton;
    UIButtonCtrl _userdataButton;
    UIButtonCtrl _customerServiceButton;
    Ref<CustomerSurviceWindow> _customerServicePrefab;
    UIButtonCtrl _titleButton;
    UIButtonCtrl _twitterButton;
    UIButtonCtrl _quarzelButton;
    Ref<QuarzelWindow> _quarzelWindow;
    UIButtonCtrl _otherButton;
    Ref<OtherwiseWindow> _otherwiseWindow;
    UIButtonCtrl _deleteButton;
    UIButtonCtrl _closeArea;
    PrefabController _accountWindowPrefab;
    Ref<OptionWindow> _optionWindow;
    /// Holds the profiles opened here, so that the emblem list can open over one in the common information window.
    /// Without it they open in the common one.
    Ref<CommonInfoWindow> _profileFrame;
    bool _opened = false;
    bool _busy = false;
};

} // namespace Tamsel::Home::Menu

namespace Tamsel::Home {

using Menu::HomeMenuWindow;

/// A login answer to try the home screen with, for development. Nothing reads it.
class DebugLogin : public Component {
    DESCRIBED(DebugLogin, Component);

public:
    bool IsEffective = false;
    LoginInformationResponse DebugResponse;
};

} // namespace Tamsel::Home
