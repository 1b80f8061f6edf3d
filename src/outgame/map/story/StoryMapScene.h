#pragma once

#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel::Map {

class StoryMapController;

/// The story map: the world of islands, or one island's stages and quests.
class StoryMapScene final : public Home::HomeSceneBase<StoryMapScene> {
    DESCRIBED(StoryMapScene, Component);

public:
    void AwakeScene() override {}
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override { Overwritten(); }
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;

private:
    Ref<StoryMapController> _controller;
};

} // namespace Tamsel::Map
