/*
 * Opens the classic map and moves between its sub-screens. ReadyScene loads the maps, picks the
 * quest to focus, and either hands a story quest on at once or readies the Map process with the
 * ids to focus; StartScene then begins it. Later moves go through NextProcess and ProcessBack,
 * which share the one Thread, so a new move stops the one under way. Each process gets its
 * arguments through NextWith before it is readied, the order that the Init and Ready of the
 * processes rely on.
 */
#include "outgame/map/classic/MapScene.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/map/classic/FirstClearRewardProcess.h"
#include "outgame/map/classic/MapProcess.h"
#include "outgame/map/classic/PlayModeSelectProcess.h"
#include "outgame/map/classic/StageProcess.h"
#include "outgame/map/classic/WorldMapProcess.h"
#include "outgame/map/model/MapDataManager.h"
#include "outgame/map/model/QuestHandOver.h"
#include "sound/SeManager.h"
#include "userdata/UserData.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/TamselDefine.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map {
namespace {

Ref<GameMainManager> Main() {
    return GameMainManager::Instance();
}

/// The map that the quest belongs to; failing that, that of the player's current quest, which is then the one to
/// focus; failing that, the first map, with nothing to focus.
std::shared_ptr<MapData> MapToOpen(Row<RefQuestMaster>& quest) {
    const Ref<MapDataManager> manager = MapDataManager::Instance();
    if (const auto map = quest ? manager->FindMap(quest->GroupId) : nullptr) {
        return map;
    }
    const auto user = Main()->UserData();
    // The caller's row is overwritten so that it belongs to the map returned. If the quest asked
    // for is of group 7, which has no map, and the player's next quest is of group 3, which has
    // one, the caller gets map 3 and that next quest.
    quest = user ? user->NextQuest() : nullptr;
    if (const auto map = quest ? manager->FindMap(quest->GroupId) : nullptr) {
        return map;
    }
    // Neither quest has a map, so the row is emptied; ReadyScene then passes 0 as both the stage
    // and the quest to focus.
    quest = nullptr;
    return manager->Maps() && !manager->Maps()->empty() ? manager->Maps()->front() : nullptr;
}

} // namespace

DESCRIBE(MapScene) {
    OPTIONAL_FIELDS(_animator);
}

Routine MapProcessManager::NextWith(int id, ParamArgumentsPtr args) {
    const Ref<BasseProcess> process = GetProcess(id);
    // A process that is no IProcessInitializer is readied all the same, and its arguments are
    // dropped.
    if (const auto initializer = process.As<IProcessInitializer>()) {
        initializer->Init(args);
    }
    co_await Next(id);
}

void MapScene::AwakeScene() {
    // Each id that NextWith looks up needs its process added here. ProcessID::End has none;
    // NextProcessReady deals with it before any lookup.
    _procMgr.Add(ProcessID::World, GetComponent<WorldMapProcess>());
    _procMgr.Add(ProcessID::Map, GetComponent<MapProcess>());
    _procMgr.Add(ProcessID::Stage, GetComponent<StageProcess>());
    _procMgr.Add(ProcessID::Reward, GetComponent<FirstClearRewardProcess>());
    // This process is not added to _procMgr, so it is given the way back as a callback.
    if (const Ref<PlayModeSelectProcess> playMode = GetComponent<PlayModeSelectProcess>()) {
        playMode->OnProcessBack = Bind(this, [this] { ProcessBack(); });
    }
}

Routine MapScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    Owner().SetActive(true);
    // CheckAndJumpQuest and MapToOpen both look maps up by group id, so the maps have to be loaded
    // before either runs.
    co_await MapDataManager::Instance()->LoadMapsAndWait();
    Main()->SetNowLoading(false);

    Row<RefQuestMaster> quest = ParamArgumentsEx::Get<Row<RefQuestMaster>>(args, TamselDefine::Quest);
    // The row may still be null after this, when there is no user or no next quest; both
    // CheckAndJumpQuest and MapToOpen accept that.
    if (!quest) {
        const auto user = Main()->UserData();
        quest = user ? user->NextQuest() : nullptr;
    }
    // The lambda holds a copy of the cell, and the copies share one value, which is how its answer
    // can be read after the wait.
    const Cell<bool> handedOver;
    co_await CheckAndJumpQuest(quest, [handedOver](bool jumped) { handedOver.Set(jumped); });
    if (*handedOver) {
        co_return;
    }

    // MapToOpen may swap or empty the row it is given. The ids below are therefore read from
    // focus, which fits the map, and not from quest.
    Row<RefQuestMaster> focus = quest;
    const std::shared_ptr<MapData> map = MapToOpen(focus);
    if (!map) {
        // Without a single story map there is only the world view, empty as it is.
        co_await NextProcessReady(ProcessID::World, {},
                                  ParamArguments::Of({{MapDefine::WorldMapData, WorldMapDatas{}}}));
        co_return;
    }
    const ParamArgumentsPtr mapArgs = ParamArguments::Of({{MapDefine::MapData, map},
                                                          {MapDefine::FocusMapId, map->GroupId()},
                                                          {MapDefine::FocusStageId, focus ? focus->StageId : 0},
                                                          {MapDefine::FocusQuestId, focus ? focus->QuestId : 0}});
    if (args && args->IsExist(TamselDefine::Reward)) {
        std::vector<QuestRewardDto> rewards =
            ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, TamselDefine::Reward);
        // The list arrives under TamselDefine::Reward with rewards of different types and goes on
        // under MapDefine::Rewards with the first-clear ones alone: of three rewards with one
        // FirstClear among them, one is passed on.
        std::erase_if(rewards, [](const QuestRewardDto& reward) {
            return reward.QuestRewardType != QuestRewardType::FirstClear;
        });
        mapArgs->Add(MapDefine::Rewards, rewards);
    }
    // The process is only readied here; its Begin comes from StartScene.
    co_await _procMgr.Next(ProcessID::Map, mapArgs);
}

Routine MapScene::CheckAndJumpQuest(Row<RefQuestMaster> questMaster, Action<bool> onComplete) {
    // Every way out calls onComplete exactly once, since ReadyScene reads the answer as soon as
    // this routine ends.
    if (!questMaster || questMaster->Type != QuestType::Story) {
        onComplete(false);
        co_return;
    }
    Main()->SetNowLoading(true);
    const std::shared_ptr<MapData> map = MapDataManager::Instance()->FindMap(questMaster->GroupId);
    if (map) {
        co_await map->LoadStagesAndWait();
    }
    // Take a map with stages 11 and 12, where stage 11 has quests 111 and 112. Quest 111 passes
    // both tests and jumps if it is not clear; 112 fails the second test; a quest of stage 12
    // fails this one, before any quests are loaded.
    if (map && !map->Stages()->empty() && map->Stages()->front()->StageId() == questMaster->StageId) {
        const std::shared_ptr<StageData> stage = map->FindStage(questMaster->StageId);
        co_await stage->LoadQuestsAndWait();
        if (!stage->Quests()->empty() && stage->Quests()->front()->QuestId() == questMaster->QuestId) {
            const std::shared_ptr<QuestData> quest = stage->FindQuest(questMaster->QuestId);
            if (!quest->IsClear()) {
                // On this path the loading state set above is left on; it is switched off only
                // when there is no jump.
                JumpQuest(std::make_shared<QuestDto>(quest->Dto()));
                onComplete(true);
                co_return;
            }
        }
    }
    Main()->SetNowLoading(false);
    onComplete(false);
}

void MapScene::StartScene() {
    HomeSceneCommon::StartScene();
    ShowCommonMenu();
    _procMgr.Begin();
}

void MapScene::EachFrame() {
    _procMgr.update();
}

void MapScene::DisposeScene() {
    Overwritten();
}

void MapScene::Overwritten() {
    Thread = nullptr;
    HomeSceneCommon::Overwritten();
    _procMgr.Overwritten();
    Owner().SetActive(false);
}

void MapScene::Pause() {
    Thread = nullptr;
    HomeSceneCommon::Pause();
    _procMgr.Pause();
}

Routine MapScene::Resume(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::Resume(args);
    co_await _procMgr.Resume(args);
    // The screen that lay above took the header and put the footer away; both are the map's again.
    ShowCommonMenu();
}

void MapScene::ShowCommonMenu() const {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("Map");
        common->EnableCmnMenu();
    }
}

bool MapScene::ProcessBack() {
    // The bottom process is never taken off this way. With one on the stack the call returns
    // false, which InteraptBackButton passes on; with two, the step back starts and it returns
    // true.
    if (_procMgr.StackCount() < 2) {
        return false;
    }
    StartThread(_procMgr.Befor());
    return true;
}

void MapScene::ChangeProcess(ProcessID id, ParamArgumentsPtr args) {
    _procMgr.End();
    NextProcess(id, std::move(args));
}

void MapScene::NextProcess(ProcessID id, ParamArgumentsPtr args) {
    // Begin travels as a callback so that it runs only after the process is ready. A move stopped
    // before that point does not begin its process.
    StartThread(NextProcessReady(id, Bind(this, [this] { _procMgr.Begin(); }), std::move(args)));
}

Routine MapScene::NextProcessReady(ProcessID id, Action<> loaded, ParamArgumentsPtr arg) {
    // End empties the stack instead of adding to it, and loaded is not called, as there is nothing
    // to begin.
    if (id == ProcessID::End) {
        _procMgr.End();
        co_return;
    }
    co_await _procMgr.Next(id, arg);
    // This has to stay the last step. The Begin it runs may itself call NextProcess, as MapProcess
    // does in its jump, and that stops the thread this routine is running on.
    loaded();
}

void MapScene::JumpQuest(std::shared_ptr<QuestDto> quest) {
    HandOverQuest(quest, StoryCheck::SameType);
}

void MapScene::StartThread(Routine routine) {
    // The old routine is stopped before the new one starts, so that two moves do not work on the
    // process stack at once.
    StopThread();
    Thread = StartRoutine(std::move(routine));
}

void MapScene::StopThread() {
    Thread.Stop();
}

} // namespace Tamsel::Map
