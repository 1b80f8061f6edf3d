#pragma once

#include "app/scene/GameSceneBase.h"
#include "app/scene/StepList.h"

namespace Tamsel {

/// The way back to the title. It drops all that was loaded for the player, logs out and in again, and passes its
/// arguments on.
class PreTitleScene final : public GameSceneBase<PreTitleScene> {
    DESCRIBED(PreTitleScene, Component);

public:
    bool EnableFade() const override { return false; }
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override { _steps.Start(); }
    void DisposeScene() override {}
    void OnErrorRecever(NetWorkErrorType error) override;

private:
    void AwakeScene() override { AwakeIntroduction(); }
    bool NeedsWaitSoundPreload() const override { return false; }
    bool NeedsReloadResidentSounds() const override { return false; }
    void EachFrame() override { _steps.Update(); }

    void AwakeIntroduction();
    void Fail(NetWorkErrorType error);
    void RetrySoon();

    // The steps, in their order
    void InitMain();
    void Disconnect();
    bool WaitForDisconnection() { return DissConnected; }
    void Authenticate();
    bool WaitForAuthentication();
    void LoadTutorial();
    bool WaitForTutorial();
    void Finish();

    void GoToTitle();

    static constexpr int DisconnectStep = 1;

    ParamArgumentsPtr _args;
    StepList _steps;
    bool DissConnected = false;
    bool _authed = false;
};

} // namespace Tamsel
