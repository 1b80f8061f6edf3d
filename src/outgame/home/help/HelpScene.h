#pragma once

#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel::Home::Help {

class HelpWindow;

/// The help screen: the game's topics, each folded until it is tapped.
class HelpScene final : public HomeSceneBase<HelpScene> {
    DESCRIBED(HelpScene, Component);

public:
    void AwakeScene() override {}
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void OpenWindow();

private:
    Ref<HelpWindow> _helpWindow;
};

} // namespace Tamsel::Home::Help
