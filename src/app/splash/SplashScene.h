#pragma once

#include "app/scene/GameSceneBase.h"
#include "app/scene/StepList.h"
#include "framework/NetWorkErrorType.h"

namespace Tamsel {

class LoginStateMachine;
class PlayModuleCtrlObjectBase;

/// The first screen of every start. It logs the player in, trying again after each failure, and leads to the title.
class SplashScene final : public GameSceneBase<SplashScene> {
    DESCRIBED(SplashScene, Component);

public:
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override { _steps.Start(); }
    void DisposeScene() override;
    void OnErrorRecever(NetWorkErrorType error) override;
    bool OnBackButtonRecever() override;

private:
    void AwakeScene() override;
    void EachFrame() override { _steps.Update(); }
    bool HasError() const { return _errorType != NetWorkErrorType::None; }

    // The steps, in their order
    bool WaitForLogo();
    bool SkipLoginAfterError();
    void StartLogin();
    bool WaitForLogin();
    bool WaitForAuthentication();
    void PlaySplash();
    bool Leave();

    // The places of the steps that are jumped to
    static constexpr int StartLoginStep = 2;
    static constexpr int LeaveStep = 6;

    Ref<PlayModuleCtrlObjectBase> _splash;

    StepList _steps;
    NetWorkErrorType _errorType = NetWorkErrorType::None;
    std::shared_ptr<LoginStateMachine> _loginStateMachine;
};

} // namespace Tamsel
