/*
 * Runs the home screen from its preparation to its end. Ready sends the login request and waits
 * for the scene's character, Begin shows the menus and starts OpenLoginWindow, and that routine
 * waits for the login answer before it shows the badges, banners, bonuses and notice in turn.
 * _responses and Loaded carry the answer from the network callback to the routine. UpdateProcess
 * steps through _subProc between Begin and End.
 */
#include "outgame/home/screen/HomeProcess.h"

#include "api/account/AccountWrapper.h"
#include "api/client/INetworkManager.h"
#include "api/quill/QuillPages.h"
#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/home/banner/HomeBannerWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/gift/GiftBoxWindow.h"
#include "outgame/home/login/LoginBonusWindow.h"
#include "outgame/home/login/PassportButtonUI.h"
#include "outgame/home/login/PassportWindow.h"
#include "outgame/home/menu/HomeMenuWindow.h"
#include "outgame/home/screen/HomeScene.h"
#include "outgame/home/screen/HomeUI.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserPossessions.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {

DESCRIBE(HomeProcess) {
    FIELDS(UI, _home, _loginBonusWindow, _passportWindow, _passportButtonUI, _banner, _characterAnchor);
    OPTIONAL_FIELDS(_dispExistGift, _dispExistMissionReward, _characterChangeArrow, _specialImagePrefab, _menuWindow,
                    _giftBox, _profileAnimator);
    OPTIONAL_FIELDS(_homeCloseAnimator, _homeSideMenuAnimator, _profileButtonAnimator, _homeDetailMenuAnimator,
                    _homeBackButtonAnimator, _passportAnimator, _bannerAnimator);
    OPTIONAL_FIELDS(_profileButton, _characterChangeButtonL, _characterChangeButtonR, _characterIllustButton,
                    _characterAppreciationButton, _closeCharacterAppreciationButton);
    OPTIONAL_FIELDS(_presentBtn, _missionBtn, _infoBtn, _sideMenuBtn, _optionBtn, _changeCharaBtn, _changeBgBtn,
                    _bannerBtn);
    // These six share the states In and Out; the profile button is described apart because it also
    // has Loop and OutLoop.
    for (const char* group : {"_homeCloseAnimator", "_homeSideMenuAnimator", "_homeDetailMenuAnimator",
                              "_homeBackButtonAnimator", "_passportAnimator", "_bannerAnimator"}) {
        type.States(group, {"In", "Out"});
    }
    type.States("_profileButtonAnimator", {"In", "Out", "Loop", "OutLoop"});
    type.States("_profileAnimator", {"In", "Out"});
}

Routine HomeProcess::Ready() {
    co_await HomeProcessBace::Ready();
    Args = nullptr;
    ComponentEx::SetActive(_dispExistGift, false);
    Overwritten();

    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // Lowered before the request goes out; a value left from an earlier visit would let
    // OpenLoginWindow go on with no new answer.
    Loaded = false;
    const auto received = [this](std::shared_ptr<LoginInformationResponse> response) {
        // The answer is stored before Loaded is raised, as the waiting routine reads it as soon as
        // it sees the flag. A null answer raises the flag too, so the wait still ends.
        _responses = std::move(response);
        Loaded = true;
        LoginTimeChecker::OnLogined();
    };
    const LoginRequest request{.IsAccount = AccountWrapper::Instance()->LoginType() != LoginType::Guest};
    main->NetworkManager()->GetLoginInformation(request, Bind(this, received));

    // Only the character is waited for here, not the login answer, which may come before or after
    // Begin. The loading display stays up until OpenLoginWindow lowers it.
    co_await Until([] { return HomeScene::Instance()->SpineLoaded; });
    CheckIlustButtonEnable();
}

void HomeProcess::Begin() {
    _subProcID = 0;
    _home->SetActive(true);
    _viewableAllMenu = true;
    FadeInCloseButton();
    FadeInSideMenu();
    FadeInPassportButton();
    FadeInBanner();
    ProfileButtonOn();
    ProfileOff();
    HomeDetailMenuOff();
    HomeBackButtonOff();
    CharacterChangeArrowOff();

    UI->CharacterAnchor()->SetActive(true);
    UI->CharacterAnchor()->SetPosition(_characterAnchor);

    // The layer outlives this screen's turn, and other screens use the same button.
    HomeCommon::Instance()->SetMenuClicked(Bind(this, [this](bool) {
        if (IsActiveAndEnabled()) {
            PushedMenuButton();
        }
    }));
    // The banner block opens nothing in this release of home: a tap says so for a second, by design.
    _bannerBtn.SetListener([] { GameMainManager::Instance()->ShowErrorCBT(); });
    // Not awaited: the menus are already in place while the routine waits for the answer.
    StartRoutine(OpenLoginWindow());
}

// Each call runs the current step, and a step that returns true hands over to the next. With three
// steps the index goes 0, 1, 2 and then rests at 3, where the size test fails. NotRunning is
// tested first, so it is never used as an index.
void HomeProcess::UpdateProcess() {
    if (_subProcID != NotRunning && _subProcID < std::ssize(_subProc) && _subProc[_subProcID]()) {
        ++_subProcID;
    }
}

void HomeProcess::End() {
    _loginBonusWindow->DisposeCueSheet();
    _home->SetActive(false);
    // Keeps UpdateProcess idle until Begin sets the index back to 0.
    _subProcID = NotRunning;
}

Routine HomeProcess::OpenLoginWindow() {
    co_await Until([this] { return Loaded; });
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(false);
    // A reference of its own keeps the answer alive across the waits below, even if _responses is
    // replaced meanwhile.
    const std::shared_ptr<const LoginInformationResponse> login = _responses;
    // Reached with the loading display already lowered, so a failed login request does not leave
    // it up.
    if (!login) {
        co_return;
    }
    ShowLoginState(*login);

    if (login->LoginBonus) {
        for (const LoginBonusResponse& bonus : *login->LoginBonus) {
            _loginBonusWindow->Init(bonus.MissionId, bonus.MissionGroupId, bonus.OrderId, login->TotalDays);
            // One window serves all the bonuses, so each must be closed before Init fills it with
            // the next.
            co_await While([this] { return ComponentEx::IsActive(_loginBonusWindow); });
        }
    }
    if (login->HasPassportItem) {
        co_await main->ShowDialogOK(GameMainManager::GetCommonTxt("LoginPassportWindowTitle"), "",
                                    GameMainManager::GetCommonTxt("LoginPassportWindowMessage"),
                                    GameMainManager::GetCommonTxt("LoginPassportWindowSubMessage"), nullptr, false);
    }
    // The list is sent, even empty, only at the day's first login.
    if (login->LoginBonus) {
        // An empty list passes the loop above without opening a window, yet still brings up the
        // notice; an absent list skips both.
        QuillWebView::Show(NoticeTitle, main->ApplicationSettingManager()->GetNoticeTopURL());
    }
    TutorialManager::Instance()->Clear(TutorialId::PrologueEnd);
    // Reached only after the bonus windows and the passport dialog have been closed.
    TutorialGuideManager::ResetWait(WaitTag::ログインボーナス);
    // The profile may already be open by now, since the waits above can be long; it is then left
    // alone.
    if (ParamArgumentsEx::Get<bool>(Args, TamselDefine::HomeMenuOn) && !_viewableProfile) {
        ProfileOn();
    }
    _responses = nullptr;
}

void HomeProcess::ShowLoginState(const LoginInformationResponse& login) {
    ComponentEx::SetActive(_dispExistGift, login.HasGift);
    ComponentEx::SetActive(_dispExistMissionReward, login.HasMissionReward);
    if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
        common->SetEmblem({ItemCategory::Emblem, login.SetEmblemId});
        // Comes after SetEmblem, as it does wherever an emblem is set here.
        ItemIconDistributor::Apply();
    }
    SetPassport();

    // An absent list and an empty one are treated alike: the banner block is hidden and nothing is
    // built.
    const bool hasBanners = login.Banner && !login.Banner->empty();
    _banner->Owner().SetActive(hasBanners);
    if (hasBanners) {
        _banner->CreateBanner(*login.Banner);
    }
}

// Decided from the player's possessions, not from the login answer. One item of the Passport
// category with a count above 0 is enough; an entry that remains with a count of 0 does not
// qualify.
void HomeProcess::SetPassport() {
    const auto& items = UserPossessions::Current()->HasItems();
    _passportButtonUI->SetHasPassport(std::ranges::any_of(items.GetKeys(), [&](const ItemID& item) {
        return item.Category() == ItemCategory::Passport && items[item] > 0;
    }));
}

} // namespace Tamsel::Home
