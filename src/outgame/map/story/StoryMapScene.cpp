/*
 * Ties the story map to the life of a home scene: ReadyScene switches the node on and waits for
 * the controller's Init, and Overwritten switches it off until Resume.
 */
#include "outgame/map/story/StoryMapScene.h"

#include "engine/reflect/Describe.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/map/story/StoryMapController.h"

namespace Tamsel::Map {

DESCRIBE(StoryMapScene) {
    FIELDS(_controller);
}

Routine StoryMapScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    Owner().SetActive(true);
    co_await _controller->Init(args);
}

void StoryMapScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("Map");
    }
}

Routine StoryMapScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    // With null arguments the controller starts afresh, without what the scene was first opened
    // with.
    co_await ReadyScene(nullptr);
    StartScene();
}

void StoryMapScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    // Ends every subscription of the controller; Resume builds the screen again.
    Owner().SetActive(false);
}

} // namespace Tamsel::Map
