/*
 * Runs the missions screen through its scene calls: entry, return, covering and disposal. Ready
 * loads the voice sheet, picks the list and switches the canvas and window on; Overwritten undoes
 * this by hiding both and unloading the sheet. Resume goes through Ready again, so the sheet is
 * back before the window is shown.
 */
#include "outgame/events/missions/MissionScene.h"

#include "app/main/MainServices.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/MissionEnums.h"
#include "outgame/events/missions/MissionWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "sound/voices/VoiceManager.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Missions {

DESCRIBE(MissionScene) {
    FIELDS(_missionUICanvas, _missionWindow);
}

Routine MissionScene::ReadyScene(ParamArgumentsPtr args) {
    co_await Ready(std::move(args), true);
}

Routine MissionScene::Ready(ParamArgumentsPtr args, bool entering) {
    MainServices::SetNowLoading(true);
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->LoadCueSheet(VoiceCueSheetName);
    }
    if (args && args->IsExist(TamselDefine::Mission)) {
        // The list must be chosen before the window is switched on below, since the window's load
        // on enabling picks its request by that list.
        _missionWindow->SetTab(ParamArgumentsEx::Get<int>(args, TamselDefine::Mission));
    } else if (entering) {
        // The screen is kept between visits, but each visit begins where a new one would.
        _missionWindow->SetTab(static_cast<int>(RegularMissionType::TotalMission));
    }
    _missionUICanvas->SetActive(true);
    _missionWindow->Owner().SetActive(true);
    co_await HomeSceneCommon::ReadyScene(args);
    MainServices::SetNowLoading(false);
}

void MissionScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("Mission");
    }
    _missionUICanvas->SetActive(true);
}

Routine MissionScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    // Null arguments and a false flag skip both SetTab branches, so the window keeps its last
    // list.
    co_await Ready(nullptr, false);
    StartScene();
}

void MissionScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    _missionUICanvas->SetActive(false);
    _missionWindow->Owner().SetActive(false);
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->UnloadCueSheet(VoiceCueSheetName);
    }
}

void MissionScene::DisposeScene() {
    // Leaving for good needs the same hiding and unloading as being covered.
    Overwritten();
}

} // namespace Tamsel::Missions
