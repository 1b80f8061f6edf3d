/*
 * Runs the archive as a scene: Ready loads the voices and prepares the script processor, and
 * StartScene sets up the lists and starts the scripts. Resume goes through Ready again, because
 * Overwritten disposes the scene.
 */
#include "outgame/archive/ArchiveScene.h"

#include "app/main/MainServices.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "outgame/archive/ArchiveUIController.h"
#include "sound/voices/VoiceManager.h"
#include "story/introduction/flow/ScenarioProcessor.h"
#include "story/introduction/panels/PanelIcon.h"

namespace Tamsel::Archive {

DESCRIBE(ArchiveScene) {
    FIELDS(_processor, _archiveUIController, _panelStorage);
}

Routine ArchiveScene::ReadyScene(ParamArgumentsPtr args) {
    co_await GameSceneCommon::ReadyScene(args);
    co_await Ready();
}

Routine ArchiveScene::Ready() {
    Owner().SetActive(true);
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        // A sheet that cannot be loaded leaves the staff silent.
        voices->LoadCueSheet(VoiceCueSheetName);
    }
    // User data and master tables must both be present before the processor is initialised, so the
    // two waits come first.
    co_await Until([] { return MainServices::UserData() != nullptr; });
    co_await Until([] { return MasterManager::Instance()->IsMasterLoaded(); });
    _processor->Init();
    co_await _processor->Preload();
    _processor->Ready();
}

void ArchiveScene::StartScene() {
    Owner().SetActive(true);
    _archiveUIController->Init();
    // The panels are hidden before the scripts start, so that a panel opened by a script is not
    // hidden again.
    _panelStorage->HideAll();
    // The scripts end by letting the player walk, which lasts as long as the archive is open.
    StartRoutine(_processor->Run());
}

void ArchiveScene::DisposeScene() {
    Owner().SetActive(false);
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        // Pairs with the load in Ready, which fetches the sheet again on resuming.
        voices->UnloadCueSheet(VoiceCueSheetName);
    }
}

void ArchiveScene::Overwritten() {
    GameSceneCommon::Overwritten();
    DisposeScene();
}

Routine ArchiveScene::Resume(ParamArgumentsPtr args) {
    co_await GameSceneCommon::Resume(args);
    co_await Ready();
}

} // namespace Tamsel::Archive
