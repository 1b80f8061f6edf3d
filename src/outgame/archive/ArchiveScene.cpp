#include "outgame/archive/ArchiveScene.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "outgame/archive/ArchiveUIController.h"
#include "sound/voices/VoiceManager.h"

namespace Tamsel::Archive {

DESCRIBE(ArchiveScene) {
    FIELDS(_archiveUIController);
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
    co_await Until([] { return GameMainManager::Instance()->UserData() != nullptr; });
    co_await Until([] { return MasterManager::Instance()->IsMasterLoaded(); });
    // TODO(story/introduction): ready the archive's stage with its scripts and signs, whose taps open the sections.
}

void ArchiveScene::StartScene() {
    Owner().SetActive(true);
    _archiveUIController->Init();
}

void ArchiveScene::DisposeScene() {
    Owner().SetActive(false);
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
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
