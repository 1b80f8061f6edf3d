#include "app/splash/PreTitleScene.h"

#include "api/account/AccountWrapper.h"
#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/splash/SignInFailure.h"
#include "app/splash/WayToTitleAmbience.h"
#include "engine/format/Format.h"
#include "engine/routine/Timers.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "masterdata/MasterManager.h"
#include "userdata/TutorialManager.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

using KestroFW::Orvane;

DESCRIBE(PreTitleScene) {}

void PreTitleScene::AwakeIntroduction() {
    _steps.SetMethods(this, &Self::InitMain, &Self::Disconnect, &Self::WaitForDisconnection, &Self::Authenticate,
                      &Self::WaitForAuthentication, &Self::LoadTutorial, &Self::WaitForTutorial, &Self::Finish);
    // A step that cannot be done is a failure like a network one: the player is told, and the login is tried again.
    _steps.WhenFailed(Bind(this, [this] { Fail(NetWorkErrorType::Other); }));
}

Routine PreTitleScene::ReadyScene(ParamArgumentsPtr args) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    _authed = false;
    main->SetOverlapLoading(false);
    _args = args;
    co_await GameSceneBase::ReadyScene(args);

    AwakeIntroduction();
    main->Clear();
    main->SetNowLoading(true);
    MasterManager::Instance()->Dispose();
    Orvane::ReloadRuntimeManifest();
    // The sound system that was just let go of is made anew by the first step.
    StartRoutine(PlayWayToTitleAmbience());
}

void PreTitleScene::OnErrorRecever(NetWorkErrorType error) {
    if (!_steps.IsStopped()) {
        Fail(error);
    }
}

void PreTitleScene::Fail(NetWorkErrorType error) {
    LogError(error);
    _steps.Stop();

    using enum NetWorkErrorType;
    if (error == Maintenance || error == UpdateResource || error == UpdateApp) {
        if (!_args) {
            _args = ParamArguments::Of();
        }
        _args->Add(TamselDefine::TitleError, error);
        GoToTitle();
    } else {
        DispErrorConfirm(SignInFailureKey(), Bind(this, &Self::RetrySoon));
    }
}

void PreTitleScene::RetrySoon() {
    constexpr float PauseSeconds = 0.5f;
    UntilDestroyed(AfterSeconds(PauseSeconds, [this] {
        Log::Debug("Return Top( {} )!", ToString(_authed));
        _steps.GoTo(DisconnectStep);
    }));
}

void PreTitleScene::InitMain() {
    Log::Debug("GameMain Init()!");
    GameMainManager::Instance()->Init(false, true);
}

void PreTitleScene::Disconnect() {
    DissConnected = _authed = false;
    GameMainManager::Instance()->NetworkManager()->DisConnect(Bind(this, [this] {
        DissConnected = true;
        Log::Debug("Complete Disconnect!");
    }));
}

void PreTitleScene::Authenticate() {
    Log::Debug("Orvane.EntryPoint()!");

    // A login that met maintenance has dropped the account, and the boot would wait for one for ever.
    AccountWrapper::Instance()->Init();
    Orvane::Auth_AttemptAuthentication();
}

bool PreTitleScene::WaitForAuthentication() {
    // Only the splash screen can ask a player whose login has lapsed for a new one.
    if (AccountWrapper::Instance()->NeedsLogin()) {
        _steps.Stop();
        GameMainManager::Instance()->SetNowLoading(false);
        GameSceneManager::Instance()->MoveNextScene(SceneID::Splash);
    }
    return Orvane::Auth_IsAuthenticated();
}

void PreTitleScene::LoadTutorial() {
    _authed = true;
    Log::Debug("TutorialManager.Instance.Load()!");
    TutorialManager::Instance()->Load();
}

bool PreTitleScene::WaitForTutorial() {
    return !TutorialManager::Instance()->IsLoading();
}

void PreTitleScene::Finish() {
    Log::Debug("Goto Title!");
    GoToTitle();
}

void PreTitleScene::GoToTitle() {
    GameMainManager::Instance()->SetNowLoading(false);
    GameSceneManager::Instance()->MoveNextScene(SceneID::Title, _args);
}

} // namespace Tamsel
