#pragma once

#include "app/scene/GameSceneBase.h"
#include "story/introduction/flow/ScenarioProcessor.h"

namespace Tamsel::Introduct {

class GachaProcess;

/// The introduction's processor: its scripts, then the first draw and the name.
class IntroductionScenarioProcessor final : public BaseScenarioProcessor<IntroductionScenarioProcessor> {
    DESCRIBED(IntroductionScenarioProcessor, ScenarioProcessor);

public:
    void Init() override;
    void Ready() override;

    /// The skip button's click: passes over the scripts up to the next point where skipping is not allowed.
    void Skip();

    /// Set by the scripts.
    bool IsAllowSkip = false;

private:
    Ref<GachaProcess> _gachaProcess;
};

/// Leads a new player from the opening battle to the junction screen: the scripts of the stage, the first draw and
/// the name entry.
class IntroductionScene final : public GameSceneBase<IntroductionScene> {
    DESCRIBED(IntroductionScene, Component);

public:
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    /// A name that the server refuses is said and asked for again; everything else as on any screen.
    void OnErrorRecever(NetWorkErrorType error) override;

    const Ref<IntroductionScenarioProcessor>& Processor() const { return _processor; }

private:
    void AwakeScene() override;
    bool NeedsWaitSoundPreload() const override { return false; }
    bool NeedsReloadResidentSounds() const override { return false; }
    void EachFrame() override;
    Routine RunScene();

    Ref<IntroductionScenarioProcessor> _processor;
    ParamArgumentsPtr _args;
};

} // namespace Tamsel::Introduct
