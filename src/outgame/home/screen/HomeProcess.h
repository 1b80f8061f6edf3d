#pragma once

#include "outgame/home/screen/HomeProcessManager.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Tamsel {
struct LoginInformationResponse;
struct PassportResponse;
} // namespace Tamsel

namespace Tamsel::Home::Gift {
class GiftBoxWindow;
} // namespace Tamsel::Home::Gift

namespace Tamsel::Home::Banner {
class HomeBannerWindow;
} // namespace Tamsel::Home::Banner

namespace Tamsel::Home::Menu {
class HomeMenuWindow;
} // namespace Tamsel::Home::Menu

namespace Tamsel::Home {

using Banner::HomeBannerWindow;
using Gift::GiftBoxWindow;
using Menu::HomeMenuWindow;
class HomeUI;
class LoginBonusWindow;
class PassportButtonUI;
class PassportWindow;

/// The home screen's buttons, and the windows that greet the player there after a login.
class HomeProcess final : public HomeProcessBace, public IProcessInitializer {
    DESCRIBED(HomeProcess, HomeProcessBace);

public:
    static constexpr char NoticeTitle[] = "info";

    Routine Ready() override;
    void Init(ParamArgumentsPtr args) override { Args = std::move(args); }
    void Begin() override;
    void UpdateProcess() override;
    void End() override;
    void Overwritten() override;

    /// The gift box, or a profile from the side menu, is up.
    bool Lock() const;

    /// Switches between the normal buttons and those for looking at the characters.
    void PushedMenuButton();
    void SetPassport();
    void CheckIlustButtonEnable();
    void OpenGemPurchaseCanvas();

    /// Badges, emblem and banners; then the day's bonuses, the passport notice and the notice page, in turn.
    Routine OpenLoginWindow();

private:
    static constexpr int NotRunning = -1;

    void WhenCreated() override;
    void BindCharacterButtons();
    void ShowLoginState(const LoginInformationResponse& login);
    void ChangeCharacter(int steps);
    void OnGiftUpdate(bool remains);
    void OpenIllustration();
    void SetAppreciating(bool appreciating);
    void RequestPassports();
    void OnPassports(const std::shared_ptr<PassportResponse>& response);

    // The groups of buttons. Without its animator a group is left alone.

    /// Plays "In" or "Out" unless the group is that way already; tells whether it did.
    static bool Slide(const Ref<Animator>& animator, bool& viewable, bool shown);
    static void SlideToLastFrame(const Ref<Animator>& animator, bool& viewable, bool shown);

public:
    // Each acts only when its animator or node exists, and, but for the instant forms, only when it is not that way
    // already.
    void FadeInCloseButton() { Slide(_homeCloseAnimator, _viewableCloseMenu, true); }
    void FadeOutCloseButton() { Slide(_homeCloseAnimator, _viewableCloseMenu, false); }
    void FadeOutCloseButtonLastFrame() { SlideToLastFrame(_homeCloseAnimator, _viewableCloseMenu, false); }
    void FadeInSideMenu() { Slide(_homeSideMenuAnimator, _viewableSideMenu, true); }
    void FadeOutSideMenu() { Slide(_homeSideMenuAnimator, _viewableSideMenu, false); }
    void FadeOutSideMenuLastFrame() { SlideToLastFrame(_homeSideMenuAnimator, _viewableSideMenu, false); }
    void FadeInPassportButton() { Slide(_passportAnimator, _viewablePassport, true); }
    void FadeOutPassportButton() { Slide(_passportAnimator, _viewablePassport, false); }
    void FadeOutPassportButtonLastFrame() { SlideToLastFrame(_passportAnimator, _viewablePassport, false); }
    void FadeInBanner();
    void FadeOutBanner();
    void FadeOutBannerLastFrame() { SlideToLastFrame(_bannerAnimator, _viewableBanner, false); }
    void ProfileButtonOn() { Slide(_profileButtonAnimator, _viewableProfileButton, true); }
    void ProfileButtonOff() { Slide(_profileButtonAnimator, _viewableProfileButton, false); }
    void ProfileButtonOnLastFrame() { SlideToLastFrame(_profileButtonAnimator, _viewableProfileButton, true); }
    void ProfileOn();
    void ProfileOff();
    void ProfileOffLastFrame() { SlideToLastFrame(_profileAnimator, _viewableProfile, false); }
    void HomeDetailMenuOn() { Slide(_homeDetailMenuAnimator, _viewableHomeDetailMenu, true); }
    void HomeDetailMenuOff() { Slide(_homeDetailMenuAnimator, _viewableHomeDetailMenu, false); }
    void HomeDetailMenuOffLastFrame() { SlideToLastFrame(_homeDetailMenuAnimator, _viewableHomeDetailMenu, false); }
    void HomeBackButtonOn() { Slide(_homeBackButtonAnimator, _viewableHomeBackButton, true); }
    void HomeBackButtonOff() { Slide(_homeBackButtonAnimator, _viewableHomeBackButton, false); }
    void HomeBackButtonOffLastFrame() { SlideToLastFrame(_homeBackButtonAnimator, _viewableHomeBackButton, false); }
    void CharacterChangeArrowOn() { ShowCharacterChangeArrow(true); }
    void CharacterChangeArrowOff() { ShowCharacterChangeArrow(false); }

private:
    void ShowCharacterChangeArrow(bool shown);
    bool UnfoldByBackKey();

    Ref<HomeUI> UI;
    Ref<Node> _home;
    Ref<HomeMenuWindow> _menuWindow;
    Ref<GiftBoxWindow> _giftBox;
    Ref<LoginBonusWindow> _loginBonusWindow;
    Ref<PassportWindow> _passportWindow;
    Ref<Image> _dispExistGift;
    Ref<Image> _dispExistMissionReward;
    bool _viewableAllMenu = true;
    Ref<Animator> _homeCloseAnimator;
    bool _viewableCloseMenu = false;
    Ref<Animator> _homeSideMenuAnimator;
    bool _viewableSideMenu = false;
    Ref<Animator> _profileButtonAnimator;
    bool _viewableProfileButton = false;
    Ref<Animator> _profileAnimator;
    bool _viewableProfile = false;
    Ref<Animator> _homeDetailMenuAnimator;
    bool _viewableHomeDetailMenu = false;
    Ref<Animator> _homeBackButtonAnimator;
    bool _viewableHomeBackButton = false;
    Ref<Node> _characterChangeArrow;
    bool _viewableCharacterChangeArrow = false;
    UIButtonCtrl _profileButton;
    UIButtonCtrl _characterChangeButtonL;
    UIButtonCtrl _characterChangeButtonR;
    UIButtonCtrl _characterIllustButton;
    UIButtonCtrl _characterAppreciationButton;
    UIButtonCtrl _closeCharacterAppreciationButton;
    Ref<Node> _specialImagePrefab;
    Ref<Animator> _passportAnimator;
    bool _viewablePassport = false;
    Ref<Animator> _bannerAnimator;
    bool _viewableBanner = false;
    UIButtonCtrl _presentBtn;
    UIButtonCtrl _missionBtn;
    UIButtonCtrl _infoBtn;
    UIButtonCtrl _sideMenuBtn;
    UIButtonCtrl _optionBtn;
    UIButtonCtrl _changeCharaBtn;
    UIButtonCtrl _changeBgBtn;
    Ref<PassportButtonUI> _passportButtonUI;
    Ref<HomeBannerWindow> _banner;
    UIButtonCtrl _bannerBtn;
    Vec3 _characterAnchor{0};

    /// Steps that run one a frame; each gives true when it is done.
    std::vector<Function<bool()>> _subProc;
    int _subProcID = NotRunning;
    std::shared_ptr<LoginInformationResponse> _responses;
    bool Loaded = false;
    ParamArgumentsPtr Args;
};

} // namespace Tamsel::Home
