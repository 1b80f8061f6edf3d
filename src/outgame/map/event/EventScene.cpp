/*
 * Runs the event map screen as a stack of sub-screens held by `_procMgr`: the event menu, the
 * stages, the chapters and the difficulties. `ReadyScene` picks the map to open on and readies the
 * first sub-screens, `StartScene` begins them, and `EachFrame` drives them. Later moves go through
 * `NextProcess` and `ProcessBack`, whose routines share the one `Thread`. The sub-screens find the
 * chosen map, stage and quest in the scene's public fields.
 */
#include "outgame/map/event/EventScene.h"

#include "app/main/MainServices.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/map/classic/PlayModeSelectProcess.h"
#include "outgame/map/event/EventBunnerProcess.h"
#include "outgame/map/event/EventChapterProcess.h"
#include "outgame/map/event/EventMapUIMgr.h"
#include "outgame/map/event/EventMenuProcess.h"
#include "outgame/map/model/QuestHandOver.h"
#include "sound/SeManager.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Map {
namespace {

/// The map that the screen opens on: the one that the arguments name, else that of the quest that they pass, else that
/// of the player's current quest.
Row<WorldMapMaster> MapToOpen(const ParamArgumentsPtr& args) {
    // An id that has no row does not end the search but falls through to the quest. A quest entry
    // in the arguments does end it: if its row is null, the result is null and the player's own
    // quest is not tried.
    const int mapId = ParamArgumentsEx::Get<int>(args, TamselDefine::MapId);
    if (mapId > 0) {
        if (const Row<WorldMapMaster> map = QuestMasterItemEx::Find(mapId)) {
            return map;
        }
    }
    Row<RefQuestMaster> quest;
    if (args && args->IsExist(TamselDefine::Quest)) {
        quest = ParamArgumentsEx::Get<Row<RefQuestMaster>>(args, TamselDefine::Quest);
    } else if (const auto user = MainServices::UserData()) {
        quest = user->NextQuest();
    }
    return quest ? QuestMasterItemEx::GetMap(quest) : nullptr;
}

} // namespace

DESCRIBE(EventScene) {
    FIELDS(_uiMgr);
    OPTIONAL_FIELDS(_pooler);
}

void EventScene::AwakeScene() {
    // `Next` finds a sub-screen by these ids, so they must be registered before `ReadyScene` asks
    // for the first one.
    _procMgr.Add(ProcessID::EventMaps, GetComponent<EventMenuProcess>());
    _procMgr.Add(ProcessID::EventStage, GetComponent<EventBunnerProcess>());
    _procMgr.Add(ProcessID::EventChapter, GetComponent<EventChapterProcess>());
    _procMgr.Add(ProcessID::EventDifficulty, GetComponent<EventDifficultyProcess>());
    if (const Ref<PlayModeSelectProcess> playMode = GetComponent<PlayModeSelectProcess>()) {
        playMode->OnProcessBack = Bind(this, [this] { ProcessBack(); });
    }
}

Routine EventScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    Owner().SetActive(true);
    // `MapToOpen` looks rows up in the master data, so nothing may be chosen before the tables are
    // loaded.
    co_await Until([] { return MasterManager::Instance() && MasterManager::Instance()->IsMasterLoaded(); });

    // The screen may be entered again as the same object: what the last visit chose and showed goes.
    Stage = nullptr;
    JumpIn = false;
    RaidMap = nullptr;
    MultiMap = nullptr;
    _uiMgr->Reset();

    Map = MapToOpen(args);
    // The menu is readied even when the screen goes straight on to a map. It then lies below the
    // stages in the stack, and going back from them leads to it.
    co_await _procMgr.Next(ProcessID::EventMaps);
    if (Map && Map->MapType != MapType::Story && Map->MapType != MapType::Character && !_questCleared) {
        // Set before the stages are readied, so that they can already read it. `_questCleared` is
        // not reset on entry: while it is true, the screen stays on the menu.
        JumpIn = true;
        co_await _procMgr.Next(ProcessID::EventStage);
    }
}

void EventScene::StartScene() {
    HomeSceneCommon::StartScene();
    ShowCommonMenu();
    _procMgr.Begin();
}

void EventScene::ShowCommonMenu() const {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("World");
        common->EnableCmnMenu();
    }
}

void EventScene::EachFrame() {
    _procMgr.update();
}

void EventScene::DisposeScene() {
    Overwritten();
}

void EventScene::Overwritten() {
    Thread = nullptr;
    HomeSceneCommon::Overwritten();
    _procMgr.Overwritten();
    if (_pooler) {
        _pooler->Clear();
    }
    // `ReadyScene` and `Resume` switch the object on again as they start.
    Owner().SetActive(false);
}

void EventScene::Pause() {
    Thread = nullptr;
    HomeSceneCommon::Pause();
    _procMgr.Pause();
}

Routine EventScene::Resume(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::Resume(args);
    co_await _procMgr.Resume(args);
    // The screen that lay above took the header and put the footer away.
    ShowCommonMenu();
}

// The mode that the lists are in now, while `CalcMapMode` derives the one that `Map` asks for. The
// two can differ after `Map` has changed and before the lists follow.
EventScene::Mode EventScene::MapMode() const {
    return _uiMgr ? _uiMgr->Mode() : Mode::Normal;
}

EventScene::Mode EventScene::CalcMapMode() const {
    if (!Map) {
        return Mode::Normal;
    }
    if (Map->MapType == MapType::Raid) {
        return Mode::Raid;
    }
    return Map->MapType == MapType::Multi ? Mode::Multi : Mode::Normal;
}

void EventScene::NextProcess(ProcessID id) {
    StartThread(NextProcessRoutine(id));
}

Routine EventScene::NextProcessRoutine(ProcessID id) {
    // `End` is no sub-screen of its own: it closes the manager and leaves nothing to ready or
    // begin.
    if (id == ProcessID::End) {
        _procMgr.End();
        co_return;
    }
    co_await _procMgr.Next(id);
    // Gives the readied sub-screen one frame before it begins.
    co_await NextFrame();
    _procMgr.Begin();
}

bool EventScene::ProcessBack() {
    // The lowest sub-screen has nothing beneath it, so a stack of 1 answers false and a stack of 2
    // starts the way back. True means that the step has started, not that it is complete.
    if (_procMgr.StackCount() < 2) {
        return false;
    }
    StartThread(BackRoutine());
    return true;
}

Routine EventScene::BackRoutine() {
    // The sub-screen beneath was begun earlier, so it is resumed, without arguments, and not begun
    // anew.
    co_await _procMgr.Befor();
    co_await _procMgr.Resume(nullptr);
}

void EventScene::JumpQuest(std::shared_ptr<QuestDto> quest) {
    // Unlike the classic map, a story goes to the story whatever kind its row has.
    HandOverQuest(quest, StoryCheck::RowFound);
}

void EventScene::StartThread(Routine routine) {
    // Only one move runs at a time: a new request stops the one before it.
    StopThread();
    Thread = StartRoutine(std::move(routine));
}

void EventScene::StopThread() {
    Thread.Stop();
}

} // namespace Tamsel::Map
