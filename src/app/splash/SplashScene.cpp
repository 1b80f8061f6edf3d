/*
 * Runs the first login as a list of steps that EachFrame advances, from the logo through login and
 * authentication to the splash animation and the next scene. An error does not break the list off:
 * OnErrorRecever records it in _errorType, the login waits then end, and Leave decides what
 * follows. Leave opens the title, opens it with the maintenance error, or shows a dialog that
 * leads back to StartLogin.
 */
#include "app/splash/SplashScene.h"

#include "api/client/INetworkManager.h"
#include "app/account/LoginStateMachine.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/splash/SignInFailure.h"
#include "app/splash/WayToTitleAmbience.h"
#include "engine/host/Device.h"
#include "framework/NetWorkErrorType.h"
#include "userdata/TutorialManager.h"
#include "util/arguments/TamselDefine.h"
#include "util/playback/PlayModule.h"

namespace Tamsel {

DESCRIBE(SplashScene) {
    OPTIONAL_FIELDS(_splash);
}

void SplashScene::AwakeScene() {
    // The order is tied to the constants in the header: counted from 0, StartLogin is 2 and Leave
    // is 6. Inserting or moving a step means adjusting them.
    _steps.SetMethods(this, &Self::WaitForLogo, &Self::SkipLoginAfterError, &Self::StartLogin, &Self::WaitForLogin,
                      &Self::WaitForAuthentication, &Self::PlaySplash, &Self::Leave);
    // A step that cannot be done fails the login, which the player is then offered again.
    _steps.WhenFailed(Bind(this, [this] {
        // The error has to be recorded before the jump, because Leave without an error would go on
        // to the title.
        OnErrorRecever(NetWorkErrorType::Other);
        _steps.GoTo(LeaveStep);
    }));
}

Routine SplashScene::ReadyScene(ParamArgumentsPtr) {
    Owner().SetActive(true);
    co_await Until([] { return GameMainManager::Instance()->IsInitializedFirst; });
    StartRoutine(PlayWayToTitleAmbience());
    _steps.Stop();
    co_await NextFrame();
}

void SplashScene::DisposeScene() {
    _steps.Stop();
    Owner().SetActive(false);
    StopAllRoutines();
}

void SplashScene::OnErrorRecever(NetWorkErrorType error) {
    LogError(error);
    // Maintenance is kept once seen. If Other follows it, Leave still goes to the title with the
    // maintenance error instead of offering a retry.
    if (_errorType != NetWorkErrorType::Maintenance) {
        _errorType = error;
    }
}

bool SplashScene::OnBackButtonRecever() {
    GameMainManager::Instance()->OpenGameQuitWindow();
    return true;
}

bool SplashScene::WaitForLogo() {
    return Device::IsStartUpLogoFinished();
}

bool SplashScene::SkipLoginAfterError() {
    // An error can arrive while the logo is still showing; no login is begun then, and Leave
    // handles it.
    if (HasError()) {
        _steps.GoTo(LeaveStep);
    }
    return !HasError();
}

void SplashScene::StartLogin() {
    // Must be read before the reset below. The first attempt passes true to Run, and one that
    // follows an error passes false.
    const bool retry = HasError();
    _errorType = NetWorkErrorType::None;
    // What ran out before this attempt does not explain its failure.
    OutOfMemory::Take();

    // This ends the previous attempt, which may still be waiting for an answer that failed.
    _loginStateMachine = std::make_shared<LoginStateMachine>();
    StartDetached(_loginStateMachine->Run(!retry));
}

bool SplashScene::WaitForLogin() {
    // An error also ends the wait, as a failed login might never complete.
    return HasError() || _loginStateMachine->IsCompleted();
}

bool SplashScene::WaitForAuthentication() {
    return HasError() || GameMainManager::Instance()->NetworkManager()->IsLogined();
}

void SplashScene::PlaySplash() {
    // The field is optional, so the scene also works without an animation.
    if (_splash && !HasError() && !TutorialManager::Instance()->NeedsIntroduction()) {
        _splash->Play(0);
    }
}

bool SplashScene::Leave() {
    // Returning false keeps this step waiting until the animation has ended.
    if (_splash && _splash->IsPlaying()) {
        return false;
    }
    if (!HasError()) {
        GameSceneManager::Instance()->MoveNextScene(SceneID::Title);
    } else if (_errorType == NetWorkErrorType::Maintenance) {
        GameSceneManager::Instance()->MoveNextScene(SceneID::Title,
                                                    ParamArguments::Of({{TamselDefine::TitleError, _errorType}}));
    } else {
        // The error stays set while the dialog is open, which is how StartLogin recognises a
        // retry.
        DispErrorConfirm(SignInFailureKey(), Bind(this, [this] { _steps.GoTo(StartLoginStep); }));
    }
    return true;
}

} // namespace Tamsel
