/*
 * Loads the demo's sounds while the screen gets ready, unloads them on disposal, and handles the
 * moves into the demo and back home.
 */
#include "story/introduction/battle/IntroductionBattleScene.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/sheets/CueSheetPackage.h"

namespace Tamsel::Introduct {

DESCRIBE(IntroductionBattleScene) {
    FIELDS(_cueSheetPackage);
    METHODS(Leave);
}

DESCRIBE(IntroductionBattleEntry) {
    METHODS(Open);
}

Routine IntroductionBattleScene::ReadyScene(ParamArgumentsPtr args) {
    // The common preparation has finished before the sounds are loaded.
    co_await GameSceneCommon::ReadyScene(args);
    // A sheet that cannot be had is silent; the demo plays all the same.
    CueSheetManager::Instance()->LoadCueSheetPackage(*_cueSheetPackage);
}

void IntroductionBattleScene::DisposeScene() {
    CueSheetManager::Instance()->UnloadCueSheetPackage(*_cueSheetPackage);
}

void IntroductionBattleScene::Leave() {
    // A request made while the scene is not operable is dropped, not kept for later.
    if (Operable()) {
        GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
    }
}

bool IntroductionBattleScene::OnBackButtonRecever() {
    Leave();
    // The result is true even when Leave did not move.
    return true;
}

void IntroductionBattleEntry::Open() {
    GameSceneManager::Instance()->MoveNextScene(SceneID::IntroductionBattle);
}

} // namespace Tamsel::Introduct
