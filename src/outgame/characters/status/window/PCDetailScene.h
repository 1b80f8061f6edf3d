#pragma once

#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel {
class IStatusUICharacterParamPack;
struct QuestRewardDto;
struct RefQuestMaster;
} // namespace Tamsel

namespace Tamsel::Status {

/// A home-style screen that shows one character through the home layer's character status window. Its own jumps lead
/// to the character detail screen.
class PCDetailScene final : public Home::HomeSceneBase<PCDetailScene> {
    DESCRIBED(PCDetailScene, Component);

public:
    static void Jump(std::shared_ptr<IStatusUICharacterParamPack> pc);
    static void JumpScenario(std::shared_ptr<IStatusUICharacterParamPack> pc, std::shared_ptr<RefQuestMaster> quest,
                             std::shared_ptr<std::vector<QuestRewardDto>> reward);

    void AwakeScene() override {}
    Routine ReadyScene(ParamArgumentsPtr args) override;
    Routine Resume(ParamArgumentsPtr args) override;
    void Overwritten() override;
    void DisposeScene() override {}
    bool InteraptBackButton() override;
    /// Fills the window again from the arguments of the last readying.
    void Reload();

private:
    Routine ShowRewards(std::vector<QuestRewardDto> rewards);

    ParamArgumentsPtr MemoryArgs;
};

} // namespace Tamsel::Status
