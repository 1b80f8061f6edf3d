#pragma once

#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel::SkillTree {

class ISkillTreeBehavior;
class SkillTreeMain;

/// The skill tree, pushed over another screen with the character to show; it hands its hooks to the board's controller.
class SkillTreeScene final : public Home::HomeSceneBase<SkillTreeScene> {
    DESCRIBED(SkillTreeScene, Component);

public:
    void AwakeScene() override;
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void Overwritten() override;
    void Pause() override;
    void DisposeScene() override;
    bool OnBackButtonRecever() override;
    bool InteraptBackButton() override;

private:
    Ref<SkillTreeMain> _main;
    ISkillTreeBehavior* NowBehavior = nullptr;
};

} // namespace Tamsel::SkillTree
