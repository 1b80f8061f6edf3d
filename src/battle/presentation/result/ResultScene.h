#pragma once

#include "app/scene/GameSceneBase.h"
#include "battle/presentation/result/ResultData.h"
#include "masterdata/dto/QuestDtos.h"
#include "sound/SoundAssets.h"

#include <array>
#include <memory>

namespace Tamsel {
class AnimatorCtrl;
class VoicePlayer;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

class ResultController;

/// The sample result that the result scene shows when it is opened without one.
class ResultParam final : public Asset {
    DESCRIBED(ResultParam, Asset);

public:
    ResultSceneArgment args;
    /// The quest of the sample, since a settings file names quests by their ids.
    OpenQuestDto questKey;
};

/// The quest result: the clear effect with a member's voice, then the result pages, then the junction screen.
class ResultScene final : public GameSceneBase<ResultScene> {
    DESCRIBED(ResultScene, Component);

public:
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;

    std::shared_ptr<const IResultDto> ResultDto;
    int VoiceMember = 0;
    RoutineHandle Thread;

    /// Plays one of the clear voices of VoiceMember.
    void ResultVoice();

    /// What the junction screen is moved to with.
    ParamArgumentsPtr JunctionArguments() const;

private:
    void AwakeScene() override;
    /// The battle below has readied the sound already.
    bool NeedsWaitSoundPreload() const override { return false; }
    bool NeedsReloadResidentSounds() const override { return false; }
    Routine Proc();

    Ref<Node> _mainCamera;
    Ref<AnimatorCtrl> _clearEffect;
    Ref<ResultController> _resultCtrl;
    std::shared_ptr<ResultParam> _dbgResultParam;

    const std::array<VoiceAssets::VOICE, 5> _resultVoices{VoiceAssets::VOICE::V030, VoiceAssets::VOICE::V031,
                                                          VoiceAssets::VOICE::V032, VoiceAssets::VOICE::V033,
                                                          VoiceAssets::VOICE::V034};
    std::shared_ptr<VoicePlayer> _voicePlayer;
};

} // namespace Tamsel::Battle::Presentation
