#include "sound/voices/ScenarioVoiceController.h"

#include "sound/SeManager.h"
#include "sound/Sound.h"
#include "sound/sheets/CueSheetManager.h"

namespace Tamsel {

PerRun<ScenarioVoiceController> ScenarioVoiceController::_instance;

void ScenarioVoiceController::Init(int scenarioId) {
    _cueSheetName = Sound::Utils::GetScenarioVoiceCueSheetName(scenarioId);
    CueSheetManager::Instance()->LoadCueSheet(ScenarioSeLoadSetting(_cueSheetName));
}

void ScenarioVoiceController::Dispose() {
    if (const Ref<CueSheetManager> sheets = CueSheetManager::Instance()) {
        sheets->UnloadCueSheet(_cueSheetName);
    }
}

void ScenarioVoiceController::Play(const std::string& cueName) {
    Stop();
    _player = SeManager::Instance()->FindOrCreatePlayer();
    _player->Play(_cueSheetName, cueName);
}

void ScenarioVoiceController::Stop() {
    // Once the line is over the pool may have given its player to another effect. While quitting, the pool is gone.
    const auto player = std::exchange(_player, nullptr);
    if (player && SeManager::Instance() && player->CueSheetName() == _cueSheetName) {
        player->Stop();
    }
}

} // namespace Tamsel
