/*
 * Shows the help window as a scene of the home screen. Readying the scene opens the window, which
 * builds its topics on being switched on; disposing of the scene switches it off, which destroys
 * them.
 */
#include "outgame/home/help/HelpScene.h"

#include "engine/reflect/Describe.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/help/HelpWindow.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home::Help {

DESCRIBE(HelpScene) {
    OPTIONAL_FIELDS(_helpWindow);
}

Routine HelpScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    Owner().SetActive(true);
    OpenWindow();
}

void HelpScene::OpenWindow() {
    if (_helpWindow) {
        _helpWindow->Owner().SetActive(true);
        _helpWindow->Play("In");
    }
}

void HelpScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
        common->SetHomeHeader("Help");
    }
}

// Brings back the scene's node alone; it does not open the window or play its In state again.
Routine HelpScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    Owner().SetActive(true);
}

void HelpScene::DisposeScene() {
    ComponentEx::SetActive(_helpWindow, false);
    Owner().SetActive(false);
}

} // namespace Tamsel::Home::Help
