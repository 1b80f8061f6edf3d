/*
 * Gives the home screen's buttons their actions and moves whole groups of them in and out of view.
 * WhenCreated sets the listeners; after that a press opens a window, sends a request, or goes on
 * to HomeScene, which holds the choice of character. Each animated group pairs an animator with a
 * flag, and the fades compare against that flag, so that asking twice does not play the animation
 * twice. PushedMenuButton folds and unfolds the groups together, while Overwritten puts them
 * straight into their end states.
 */
#include "app/scene/SceneID.h"
#include "outgame/home/screen/HomeProcess.h"

#include "api/client/INetworkManager.h"
#include "api/quill/QuillPages.h"
#include "api/records/EquipmentRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "outgame/home/banner/HomeBannerWindow.h"
#include "outgame/home/common/HomeButtomMenuUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "outgame/home/gift/GiftBoxWindow.h"
#include "outgame/home/login/LoginBonusWindow.h"
#include "outgame/home/login/PassportButtonUI.h"
#include "outgame/home/login/PassportWindow.h"
#include "outgame/home/menu/HomeMenuWindow.h"
#include "outgame/home/screen/HomeScene.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {

namespace {

/// The special illustration of the character on the screen; 0 for none, also without a character or a dress row.
int ShownCardId() {
    const HomeScene::PlayerDressInfo shown = HomeScene::Instance()->GetCharacter();
    const auto dress = PlayerCharacterMasterManager::GetDress(shown._charaId, shown._dressId);
    return dress ? dress->CardId : 0;
}

} // namespace

void HomeProcess::WhenCreated() {
    _missionBtn.SetListener([] { GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Mission); });
    _infoBtn.SetListener([] {
        QuillWebView::Show(NoticeTitle, GameMainManager::Instance()->ApplicationSettingManager()->GetNoticeTopURL());
    });

    // Both buttons share one toggle, which reads _viewableProfile at the moment of the press, so
    // either button closes what the other opened.
    const Action<> toggleSideMenu = Bind(this, [this] { _viewableProfile ? ProfileOff() : ProfileOn(); });
    _sideMenuBtn.SetListener(toggleSideMenu);
    _profileButton.SetListener(toggleSideMenu);
    // Home's background is not chosen in this release: the button says so for a second, by design.
    _changeBgBtn.SetListener([] { GameMainManager::Instance()->ShowErrorCBT(); });
    // Lock is asked at the press and not when the listener is set, so the gift box does not open
    // over a menu window that is already up. The option button below keeps the same rule the other
    // way round.
    _presentBtn.SetListener(Bind(this, [this] {
        if (!Lock() && _giftBox) {
            _giftBox->Owner().SetActive(true);
        }
    }));
    _optionBtn.SetListener(Bind(this, [this] {
        if (!Lock() && _menuWindow) {
            _menuWindow->Owner().SetActive(true);
            _menuWindow->Play("On");
        }
    }));
    // Without a gift box nobody reports changes, and the gift badge is then not cleared from here.
    if (_giftBox) {
        _giftBox->OnGiftUpdate = Bind(this, &HomeProcess::OnGiftUpdate);
    }
    _passportButtonUI->OnPassportButton().Add(this, &HomeProcess::RequestPassports);
    _passportWindow->OnClose().Add(this, [this] { _passportWindow->Close(); });
    BindCharacterButtons();
}

void HomeProcess::BindCharacterButtons() {
    // This button takes the same single step forward as the right arrow; only the left arrow steps
    // back.
    _changeCharaBtn.SetListener(Bind(this, [this] { ChangeCharacter(1); }));
    _characterChangeButtonL.SetListener(Bind(this, [this] { ChangeCharacter(-1); }));
    _characterChangeButtonR.SetListener(Bind(this, [this] { ChangeCharacter(1); }));
    _characterIllustButton.SetListener(Bind(this, &HomeProcess::OpenIllustration));
    _characterAppreciationButton.SetListener(Bind(this, [this] { SetAppreciating(true); }));
    _closeCharacterAppreciationButton.SetListener(Bind(this, [this] { SetAppreciating(false); }));
    // The arrows show exactly while home's menus are folded away; meanwhile the back key unfolds them a step at a
    // time, as the return button and the footer's menu button do, rather than asking to leave the game.
    OverlapWindowCtrl::AddOverlapWindow(_characterChangeArrow,
                                        [process = Ref(this)] { return process && process->UnfoldByBackKey(); });
}

// Undoes one level for each press. While the return button is in view, the first press brings back
// the detail menu and clears _viewableHomeBackButton, so the next press gets as far as the footer
// and unfolds the menus. False means that nothing was done, either because HomeCommon is gone or
// because the footer is still moving.
bool HomeProcess::UnfoldByBackKey() {
    const Ref<HomeCommon> common = HomeCommon::Instance();
    if (_viewableHomeBackButton) {
        SetAppreciating(false);
    } else if (common && !common->FooterMenu()->IsPlaying()) {
        common->OnMenuClicked(common->CmnMenuVisible());
    } else {
        return false;
    }
    return true;
}

// A window that does not exist counts as closed.
bool HomeProcess::Lock() const {
    return (_giftBox && _giftBox->Opened()) || (_menuWindow && _menuWindow->Opened());
}

// Can only take the badge away: when gifts remain, the badge stays as it was.
void HomeProcess::OnGiftUpdate(bool remains) {
    if (!remains) {
        ComponentEx::SetActive(_dispExistGift, false);
    }
    // A gift may have been a dress.
    ChangeCharacter(0);
}

// Zero steps keep the same place in the party but load the model again, which is how a changed
// dress comes into view. The button is checked straight afterwards without waiting for the model,
// because GetCharacter reads the user's data and not what has been loaded.
void HomeProcess::ChangeCharacter(int steps) {
    HomeScene::Instance()->ChangeSpine(steps);
    CheckIlustButtonEnable();
}

void HomeProcess::CheckIlustButtonEnable() {
    _characterIllustButton.SetActive(ShownCardId() != 0);
}

void HomeProcess::OpenIllustration() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // The card is looked up again at the press, so the answer fits the character chosen now, and a
    // missing illustration ends in a message.
    if (const int cardId = ShownCardId()) {
        main->PlaySpecialIllustGet({ItemCategory::CharacterIllust, cardId}, _specialImagePrefab);
    } else {
        main->ShowError(GameMainManager::GetCommonTxt("NotReleaseIllust"));
    }
}

// Exchanges the detail menu for the return button, or back again. HomeCommon's menu button is
// switched off for the same span, so the two levels are undone in order: first this one, then the
// folded menus.
void HomeProcess::SetAppreciating(bool appreciating) {
    appreciating ? HomeDetailMenuOff() : HomeDetailMenuOn();
    appreciating ? HomeBackButtonOn() : HomeBackButtonOff();
    const Ref<HomeCommon> common = HomeCommon::Instance();
    appreciating ? common->DisableMenuButton() : common->EnableMenuButton();
}

// The loading state raised here is lowered first thing in OnPassports, whatever the answer holds.
void HomeProcess::RequestPassports() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    main->NetworkManager()->GetPassportInfo(Bind(this, &HomeProcess::OnPassports));
}

void HomeProcess::OnPassports(const std::shared_ptr<PassportResponse>& response) {
    GameMainManager::Instance()->SetNowLoading(false);
    // A null response and an empty list of passports are treated alike: both lead to the purchase
    // screen.
    if (response && !response->Passport.empty()) {
        _passportWindow->Open();
        _passportWindow->SetPassportInfo(*response);
    } else {
        OpenGemPurchaseCanvas();
    }
}

void HomeProcess::OpenGemPurchaseCanvas() {
    HomeCommon::Instance()->OpenPurchaseUI();
}

// The groups of buttons

void HomeProcess::Overwritten() {
    // The profile button is the one group left in view. The flag goes back to true because
    // PushedMenuButton flips it before acting, so the next press folds the menus instead of
    // unfolding them.
    _viewableAllMenu = true;
    FadeOutCloseButtonLastFrame();
    FadeOutSideMenuLastFrame();
    FadeOutPassportButtonLastFrame();
    FadeOutBannerLastFrame();
    ProfileButtonOnLastFrame();
    ProfileOffLastFrame();
    HomeDetailMenuOffLastFrame();
    HomeBackButtonOffLastFrame();
    CharacterChangeArrowOff();
    _loginBonusWindow->DisposeCueSheet();
}

void HomeProcess::PushedMenuButton() {
    _viewableAllMenu = !_viewableAllMenu;
    // The flag has been flipped by now, so false means fold away. Away from home only the four
    // shared groups move; at home the detail menu and the arrows also take the place of the
    // profile button.
    if (!_viewableAllMenu) {
        FadeOutCloseButton();
        FadeOutSideMenu();
        FadeOutPassportButton();
        FadeOutBanner();
        if (HomeSceneCommon::IsAtHome()) {
            ProfileButtonOff();
            HomeDetailMenuOn();
            CharacterChangeArrowOn();
        }
    } else {
        FadeInCloseButton();
        FadeInPassportButton();
        FadeInSideMenu();
        FadeInBanner();
        if (HomeSceneCommon::IsAtHome()) {
            ProfileButtonOn();
            HomeDetailMenuOff();
            CharacterChangeArrowOff();
        }
    }
}

bool HomeProcess::Slide(const Ref<Animator>& animator, bool& viewable, bool shown) {
    // The animator is tested first, so a group without one keeps its flag untouched. Otherwise the
    // exchange stores the new state and compares the old: with viewable false and shown true, the
    // first call stores true and plays "In"; a second call finds true and returns false.
    if (!animator || std::exchange(viewable, shown) == shown) {
        return false;
    }
    animator->Play(shown ? "In" : "Out");
    return true;
}

// Does not compare the flag, since a group may already count as out while its animation is still
// running; this cuts it short at the end.
void HomeProcess::SlideToLastFrame(const Ref<Animator>& animator, bool& viewable, bool shown) {
    if (animator) {
        viewable = shown;
        animator->Play(shown ? "In" : "Out", 0, 1);
    }
}

// The banner follows the group's real changes, so a repeated call does not open it a second time.
void HomeProcess::FadeInBanner() {
    if (Slide(_bannerAnimator, _viewableBanner, true)) {
        _banner->OpenBanner();
    }
}

void HomeProcess::FadeOutBanner() {
    if (Slide(_bannerAnimator, _viewableBanner, false)) {
        _banner->CloseBanner();
    }
}

void HomeProcess::ShowCharacterChangeArrow(bool shown) {
    _viewableCharacterChangeArrow = shown;
    ComponentEx::SetActiveSafe(_characterChangeArrow, shown);
}

void HomeProcess::ProfileOn() {
    Slide(_profileAnimator, _viewableProfile, true);
    // This flag turns true only where the animator was found to exist, which is why the animator
    // is used here without a test of its own.
    if (_viewableProfileButton) {
        _profileButtonAnimator->Play("OutLoop");
    }
    if (_menuWindow) {
        // When the panel closes by itself it also ends in ProfileOff, so the flag, the back key
        // and the button's loop are restored on that way too.
        _menuWindow->OnClose = Bind(this, &HomeProcess::ProfileOff);
        _menuWindow->TakeBackKey(true);
    }
}

void HomeProcess::ProfileOff() {
    // After the panel's own close it is on its way out already, and is not sent out again from the start.
    if (_menuWindow) {
        _menuWindow->TakeBackKey(false);
    }
    if (_menuWindow && _menuWindow->IsPlaying("Out")) {
        // The flag must still be cleared here, or the next press of the toggle would close the
        // panel again instead of opening it.
        _viewableProfile = false;
    } else {
        Slide(_profileAnimator, _viewableProfile, false);
    }
    if (_viewableProfileButton) {
        _profileButtonAnimator->Play("Loop");
    }
}

} // namespace Tamsel::Home
