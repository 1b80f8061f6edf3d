/*
 * Wires the side menu's buttons whenever it is enabled and carries out what they ask, from opening
 * other windows and web pages to changing scene. Profiles and follows come from the server through
 * routines: each puts up the loading mark, waits on a flag that the reply callback sets, then
 * reads the reply from a cell. Two flags hold the state between them: _busy drops a repeated
 * request while one runs, and _opened is true from the start of a profile request until it fails,
 * the profile closes or the menu goes away. The windows opened here mostly report events, and the
 * handlers set here act on them.
 */
#include "outgame/home/menu/HomeMenuWindow.h"

#include "api/client/INetworkManager.h"
#include "api/quill/QuillPages.h"
#include "api/records/FollowRecords.h"
#include "app/account/AccountChanger.h"
#include "app/account/HelpCenter.h"
#include "app/account/UserDeleteStateMachine.h"
#include "app/main/GameMainManager.h"
#include "app/options/OptionWindow.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/host/Device.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "outgame/home/profile/FollowWindowCtrl.h"
#include "outgame/home/profile/UserProfileWindow.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserData.h"

namespace Tamsel::Home {

DESCRIBE(DebugLogin) {
    OPTIONAL_FIELDS(IsEffective, DebugResponse);
}

} // namespace Tamsel::Home

namespace Tamsel::Home::Menu {

// Each of these is optional, so the window and prefab references are tested before they are used.
DESCRIBE(HomeMenuWindow) {
    OPTIONAL_FIELDS(_profileButton, _profilePrefab, _followWindowButton, _followWindowPrefab, _optionButton,
                    _userdataButton, _customerServiceButton, _customerServicePrefab, _titleButton, _twitterButton,
                    _quarzelButton, _quarzelWindow, _otherButton, _otherwiseWindow, _deleteButton, _closeArea,
                    _accountWindowPrefab, _optionWindow, _profileFrame);
    type.States({"In", "Out"});
}

void HomeMenuWindow::WhenEnabled() {
    if (_profilePrefab) {
        _profileButton.SetListener(
            Bind(this, [this] { StartProfile(GameMainManager::Instance()->UserData()->Friendcode, true); }));
    }
    if (_followWindowPrefab.HasPrefab()) {
        _followWindowButton.SetListener(Bind(this, [this] { StartRoutine(OpenFollowWindow()); }));
    }
    if (_optionWindow) {
        _optionButton.SetListener(Bind(this, [this] { _optionWindow->Open(); }));
    }
    _userdataButton.SetListener(Bind(this, &HomeMenuWindow::InheritUserData));
    // The prefab only decides whether the button is wired; the tap itself starts HelpCenter.
    if (_customerServicePrefab) {
        _customerServiceButton.SetListener([] { HelpCenter().Start(); });
    }
    _titleButton.SetListener([] { GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle); });
    _twitterButton.SetListener(
        [] { Device::OpenUrl(GameMainManager::Instance()->ApplicationSettingManager()->GetTwitterURL()); });
    _quarzelButton.SetListener(Bind(this, &HomeMenuWindow::OpenQuarzel));
    _otherButton.SetListener(Bind(this, &HomeMenuWindow::OpenOtherWindow));
    _deleteButton.SetListener(Bind(this, [this] { StartRoutine(DeleteAccount()); }));
    _closeArea.SetListener(Bind(this, &HomeMenuWindow::Close));
}

void HomeMenuWindow::WhenDisabled() {
    TakeBackKey(false);
    _opened = false;
    // The listener is dropped without being run, so a menu that is disabled without Close does not
    // report that it closed.
    OnClose = nullptr;
}

void HomeMenuWindow::Close() {
    // The key is given up before Out plays, so that a back press during the animation does not
    // start a second close.
    TakeBackKey(false);
    Play("Out");
    // The listener hears of the close as Out starts, while _opened is cleared only when the
    // animation has ended.
    OnClose();
    OnAnimationEnd().Set(Bind(this, [this] { _opened = false; }));
}

void HomeMenuWindow::TakeBackKey(bool taken) {
    // The component is made the first time the key is taken and only switched on and off after
    // that. Giving up a key that was never taken does nothing.
    if (const Ref<OverlapWindowCtrl> held = GetComponent<OverlapWindowCtrl>()) {
        // Taken again, it goes to the top of the windows that hold the key.
        held->SetEnabled(taken);
    } else if (taken) {
        OverlapWindowCtrl::AddOverlapWindow(this, &HomeMenuWindow::OnBackButton);
    }
}

bool HomeMenuWindow::OnBackButton() {
    Close();
    return true;
}

void HomeMenuWindow::OverlapScene(SceneID id) {
    if (HomeSceneCommon::IsAtHome()) {
        GameSceneManager::Instance()->MoveNextOverlapScene(id);
    } else {
        GameSceneManager::Instance()->MoveOverlapScene(id);
    }
}

void HomeMenuWindow::InheritUserData() {
    StartRoutine(LinkAccount());
}

Routine HomeMenuWindow::LinkAccount() {
    // The temporary lives until the whole co_await expression is finished, so the flow's object
    // outlasts each suspension inside Run.
    co_await AccountChanger().Run();
}

Routine HomeMenuWindow::DeleteAccount() {
    co_await UserDeleteStateMachine().Run();
}

void HomeMenuWindow::ShowDialogOK(const std::string& title, const std::string& message, Action<> onClose) {
    GameMainManager::Instance()->OpenDialogOK(title, message, [onClose](bool) { onClose(); });
}

void HomeMenuWindow::StartProfile(const std::string& friendCode, bool isMyProfile) {
    StartRoutine(OpenProfile(friendCode, isMyProfile));
}

// The code is taken by value because the routine goes on after its caller has returned; a
// reference could dangle after the first suspension.
Routine HomeMenuWindow::OpenProfile(std::string friendCode, bool isMyProfile) {
    // The exchange tests and sets in one step: the first tap finds false and goes on, a second
    // finds true and leaves. The flag covers the request up to the window being shown, not the
    // time the window stays up.
    if (std::exchange(_busy, true)) {
        co_return;
    }
    co_await OpenProfileDetail(std::move(friendCode), isMyProfile);
    _busy = false;
}

Routine HomeMenuWindow::OpenProfileDetail(std::string friendCode, bool isMyProfile) {
    // Set before the request, so Opened is already true while the answer is awaited. Each early
    // exit below has to clear it again.
    _opened = true;
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    const Flag answered;
    const Cell<std::shared_ptr<UserProfileResponse>> profile;
    // The flag and the cell are captured by copy, so the callback holds no reference into the
    // routine's frame.
    main->NetworkManager()->GetUserProfile(friendCode, [answered, profile](std::shared_ptr<UserProfileResponse> r) {
        profile.Set(std::move(r));
        answered.Set();
    });
    co_await Until(answered);
    // The loading mark comes down before the answer is examined, so that no exit below can leave
    // it on the screen.
    main->SetNowLoading(false);
    const std::shared_ptr<UserProfileResponse> response = *profile;
    // No answer and an answer with a player id of 0 or less are both failures: the player is told
    // that the user data could not be obtained, and no window opens.
    if (!response || response->PlayerId < 1) {
        _opened = false;
        ShowDialogOK({}, "ユーザーデータが取得できませんでした", {});
        co_return;
    }
    const Ref<CommonInfoWindow> frame = _profileFrame ? _profileFrame : main->InfoWnd();
    const Ref<UserProfileWindow> window =
        frame->OpenCloneContents(GameMainManager::GetCommonTxt("UserProfile"), _profilePrefab);
    if (!window) {
        _opened = false;
        co_return;
    }
    // Opened says that a profile from here is up: it ends with the profile, not only with the panel.
    frame->OnClose = Bind(this, [this] { _opened = false; });
    window->Init(*response, isMyProfile);
    window->Owner().SetActive(true);
    window->Play("In");
    // A follow click asks for the first page of follows again and shows the list. It goes to
    // UpdateFollower directly, so _busy plays no part in it.
    window->OnFollowClicked = Bind(this, [this] { StartRoutine(UpdateFollower(1)); });
}

Routine HomeMenuWindow::OpenFollowWindow() {
    if (std::exchange(_busy, true)) {
        co_return;
    }
    co_await UpdateFollower(1);
    _busy = false;
}

Routine HomeMenuWindow::UpdateFollower(int page) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // The request goes out one second after the loading mark appears, so the list takes at least
    // that long to open.
    co_await Seconds(1);
    const Flag answered;
    const Cell<std::shared_ptr<FavoriteResponses>> follows;
    main->NetworkManager()->GetFollowUser(page, [answered, follows](std::shared_ptr<FavoriteResponses> r) {
        follows.Set(std::move(r));
        answered.Set();
    });
    co_await Until(answered);
    main->SetNowLoading(false);
    const Ref<FollowWindowCtrl> window = _followWindowPrefab.InstantiateOrSetActive<FollowWindowCtrl>();
    if (!window) {
        co_return;
    }
    window->MakeFollowWindow(*follows);
    // A profile picked from the list is opened as another player's; a search says for itself
    // whether the code found is the player's own.
    window->OnClicked = Bind(this, [this](const std::string& code) { StartProfile(code, false); });
    window->OnSearchClicked = Bind(this, [this](const std::string& code, bool isMine) { StartProfile(code, isMine); });
    window->Play("In");
    // The close handler is attached only once In has ended, and the end handler removes itself
    // first so that it does not answer for a later animation. OnClose likewise clears itself, so
    // Out is started once, and the window is destroyed when that ends.
    window->OnAnimationEnd().Set([window] {
        window->OnAnimationEnd().Set(nullptr);
        window->OnClose = [window] {
            window->OnClose = nullptr;
            window->Play("Out");
            window->OnAnimationEnd().Set([window] { Destroy(window->Owner()); });
        };
    });
}

void HomeMenuWindow::OpenQuarzel() {
    if (!_quarzelWindow) {
        return;
    }
    _quarzelWindow->Open();
    const auto& items = GameMainManager::Instance()->UserData()->HasItems();
    _quarzelWindow->SetQuarzel(items[ItemID::Gem(GemCategory::Compensation)], items[ItemID::Gem(GemCategory::Free)]);
    // The window only reports the wish to close, and the menu closes it. A subscription is added
    // at each opening, so it is tied to the window being enabled; otherwise they would pile up.
    // Open comes first because it activates the window.
    _quarzelWindow->UntilDisabled(_quarzelWindow->OnClose().Add(this, [this] { _quarzelWindow->Close(); }));
}

void HomeMenuWindow::OpenOtherWindow() {
    if (!_otherwiseWindow) {
        return;
    }
    _otherwiseWindow->Open();
    _otherwiseWindow->UntilDisabled(_otherwiseWindow->OnButton().Add(this, &HomeMenuWindow::OnOtherwiseButton));
}

void HomeMenuWindow::OnOtherwiseButton(OtherwiseButton button) {
    const auto settings = GameMainManager::Instance()->ApplicationSettingManager();
    switch (button) {
    case OtherwiseButton::Close:
        _otherwiseWindow->Close();
        break;
    case OtherwiseButton::Help:
        _otherwiseWindow->Close();
        // The panel plays Out by itself here, not through Close, so OnClose is not run. The scene
        // changes only when the animation has ended.
        Play("Out");
        OnAnimationEnd().Set([] { HomeMenuWindow::OverlapScene(SceneID::Help); });
        break;
    case OtherwiseButton::TermsOfService:
        // The pages from here down leave the sub-menu open beneath them, so the player comes back
        // to it.
        QuillWebView::Show("利用規約", settings->GetTermsOfServiceURL());
        break;
    case OtherwiseButton::SpecifiedCommerce:
        QuillWebView::Show("特定商取引に関する表記", settings->GetSpecifiedCommerceURL());
        break;
    case OtherwiseButton::ActOnSettlement:
        QuillWebView::Show("資金決済法に基づく情報提供", settings->GetMoneySettlementURL());
        break;
    case OtherwiseButton::FAQ:
        QuillFAQ::Show();
        break;
    case OtherwiseButton::Credit:
        // The credits open as a web page from here; OtherwiseWindow::OpenCredit, which shows a
        // prefab, is not called.
        QuillWebView::Show("クレジット", settings->GetCreditURL());
        break;
    case OtherwiseButton::Licence:
        QuillWebView::Show("ライセンス", settings->GetLicenceURL());
        break;
    }
}

} // namespace Tamsel::Home::Menu
