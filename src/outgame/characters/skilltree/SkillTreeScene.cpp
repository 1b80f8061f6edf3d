#include "outgame/characters/skilltree/SkillTreeScene.h"

#include "engine/reflect/Describe.h"
#include "outgame/characters/skilltree/SkillTreeMain.h"
#include "outgame/home/common/HomeCommon.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::SkillTree {
namespace {

/// The board has no title in the header: a key without a text leaves it bare.
constexpr char HeaderKey[] = "SkillTree";

void NameHeader() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

} // namespace

DESCRIBE(SkillTreeScene) {
    FIELDS(_main);
}

void SkillTreeScene::AwakeScene() {
    if (_main) {
        _main->AwakeScene();
    }
}

Routine SkillTreeScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    // Without a character the controller shows its default one, so the scene can be opened alone.
    NowBehavior = _main.Get();
    Owner().SetActive(true);
    if (NowBehavior) {
        co_await NowBehavior->ReadyScene(args);
    }
}

void SkillTreeScene::StartScene() {
    HomeSceneCommon::StartScene();
    NameHeader();
    if (NowBehavior) {
        NowBehavior->StartScene();
    }
}

Routine SkillTreeScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    // The inventory, pushed over the board, named the header after itself.
    NameHeader();
    if (NowBehavior) {
        co_await NowBehavior->Resume(args);
    }
    Owner().SetActive(true);
}

void SkillTreeScene::Overwritten() {
    Owner().SetActive(false);
    if (NowBehavior) {
        NowBehavior->Overwritten();
    }
}

void SkillTreeScene::Pause() {
    if (NowBehavior) {
        NowBehavior->Pause();
    }
}

void SkillTreeScene::DisposeScene() {
    if (NowBehavior) {
        NowBehavior->DisposeScene();
    }
    Owner().SetActive(false);
}

bool SkillTreeScene::OnBackButtonRecever() {
    // An opening, a question or a presentation on its way is never cut short by the back key; the windows that
    // take it answer it themselves.
    if (_main && _main->Busy()) {
        return false;
    }
    return HomeSceneCommon::OnBackButtonRecever();
}

bool SkillTreeScene::InteraptBackButton() {
    if (NowBehavior && NowBehavior->OnBackButton()) {
        return true;
    }
    return HomeSceneCommon::InteraptBackButton();
}

} // namespace Tamsel::SkillTree
