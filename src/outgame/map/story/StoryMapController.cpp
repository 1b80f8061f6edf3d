/*
 * Runs the story screen as a switch between two views, the islands and a single map with its
 * picture. Init subscribes to the views and LoadQuestInfo picks the first view from the arguments
 * and the player's next quest. Later moves go through the same path: a handler starts the running
 * view's out-animation, whose end starts MoveMap or MoveWorld with a fresh argument bag. That bag
 * carries the focus ids, rewards and new openings to the view being prepared. One lock, copied
 * into both views, holds back taps while a presentation runs.
 */
#include "outgame/map/story/StoryMapController.h"

#include "app/main/MainDialogs.h"
#include "app/main/MainServices.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "battle/core/entry/BattleJumper.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/table/RowSearch.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/map/model/MapDataManager.h"
#include "outgame/map/story/StoryMapMapController.h"
#include "outgame/map/story/StoryMapMapImageController.h"
#include "outgame/map/story/StoryMapWorldController.h"
#include "userdata/UserData.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::Map {

DESCRIBE(StoryMapController) {
    FIELDS(_worldController, _mapController, _mapImageController, _storyMapAnimator);
}

namespace {

// Searches the loaded list by group id. A list that has not been loaded counts as empty, so null
// means either "no such map" or "no list yet"; callers load the maps first.
std::shared_ptr<MapData> FindMap(int mapId) {
    for (const std::shared_ptr<MapData>& map : MapDataManager::Instance()->Maps().value_or(MapDatas())) {
        if (map->GroupId() == mapId) {
            return map;
        }
    }
    return nullptr;
}

// The zeros tell how far an opening reaches: group 3, stage 0, quest 0 opens the whole of map 3,
// while group 3, stage 2, quest 0 opens one stage and is left to OpensStage.
bool OpensMap(const OpenQuestDto& open) {
    return open.GroupId != 0 && open.StageId == 0 && open.QuestId == 0;
}

bool OpensStage(const OpenQuestDto& open) {
    return open.GroupId != 0 && open.StageId != 0 && open.QuestId == 0;
}

/// Where in the map's stages the view starts: the focused stage, or else the first stage that is not new.
int FocusIndex(const StageDatas& stages, int focusMapId, int focusStageId) {
    const auto focused = std::ranges::find_if(stages, [&](const std::shared_ptr<StageData>& stage) {
        return stage->GroupId() == focusMapId && stage->StageId() == focusStageId;
    });
    if (focused != stages.end()) {
        return static_cast<int>(focused - stages.begin());
    }
    // With stages new, new, cleared this stops at 2. With three new stages it runs to 3 and is cut
    // back to 2, and an empty list gives 0, so the result is never negative.
    int index = 0;
    while (index < std::ssize(stages) && stages[index]->IsNew()) {
        ++index;
    }
    // Every stage new: the last of them, not one past it.
    return std::min(index, std::max(0, static_cast<int>(stages.size()) - 1));
}

Row<WorldMapMaster> WorldMapRow(int groupId) {
    return FirstRow(MasterManager::Current().QuestMasterItems->Maps, &WorldMapMaster::GroupId, groupId);
}

/// The rewards of a first clear among a quest's rewards.
std::vector<QuestRewardDto> FirstClearsOf(const std::vector<QuestRewardDto>& rewards) {
    std::vector<QuestRewardDto> firstClears;
    std::ranges::copy_if(rewards, std::back_inserter(firstClears), [](const QuestRewardDto& reward) {
        return reward.QuestRewardType == QuestRewardType::FirstClear;
    });
    return firstClears;
}

/// The openings of whole maps of normal difficulty.
std::vector<OpenQuestDto> NormalMapsOpened(const std::vector<OpenQuestDto>& openings) {
    std::vector<OpenQuestDto> normalMaps;
    for (const OpenQuestDto& open : openings) {
        // The table is searched just for whole-map openings; others get a null row and drop out at
        // the next test, as does a map that the tables lack.
        const Row<WorldMapMaster> row = OpensMap(open) ? WorldMapRow(open.GroupId) : nullptr;
        if (row && row->Difficulty == Difficulty::Normal) {
            normalMaps.push_back(open);
        }
    }
    return normalMaps;
}

} // namespace

// Null when no player is loaded, or when the player has no next quest; callers must handle both
// alike.
Row<RefQuestMaster> StoryMapController::NextQuest() {
    const std::shared_ptr<UserData> player = UserData::Current();
    return player ? player->NextQuest() : nullptr;
}

void StoryMapController::SetLoading(bool loading) {
    MainServices::SetNowLoading(loading);
}

// The flag is kept here and in both views because each checks its own copy before reacting to a
// tap. Set it through this method so that the three copies agree.
void StoryMapController::SetIsLock(bool lock) {
    _isLock = lock;
    _mapController->SetIsLock(lock);
    _worldController->SetIsLock(lock);
}

// Hides both views together with the screen, so that neither is still up when the next entry
// chooses between them.
void StoryMapController::WhenDisabled() {
    ComponentEx::SetActive(_worldController, false);
    ComponentEx::SetActive(_mapController, false);
}

// Prepares the screen on each entry. The saved quest, if there is one, is put into the arguments
// and then dropped, so it steers one entry and not the ones after it.
Routine StoryMapController::Init(ParamArgumentsPtr args) {
    SetIsLock(false);
    if (_savedQuestDto) {
        // Back from team building, or prepared again after a declined confirmation: the last chosen quest.
        if (!args) {
            args = ParamArguments::Of();
        }
        args->Add(TamselDefine::Quest, QuestMasterItemEx::MakeQuest(*_savedQuestDto));
        _savedQuestDto.reset();
    }
    // Subscribed before anything loads: the map view can send a story through OnScenario while it
    // is still being prepared inside LoadQuestInfo, and that signal would be lost if the handlers
    // came later.
    UntilDisabled(_worldController->OnSelectMap().Add(this, &StoryMapController::OnSelectMapData));
    UntilDisabled(_mapController->OnMoveMap().Add(this, &StoryMapController::OnMoveMap));
    UntilDisabled(_mapController->OnTapStage().Add(this, &StoryMapController::OnTapStage));
    UntilDisabled(_mapImageController->OnIconTap().Add(this, &StoryMapController::OnTapStage));
    UntilDisabled(_mapController->OnScenario().Add(this, &StoryMapController::OnSelectScenario));
    UntilDisabled(_mapController->OnQuest().Add(this, &StoryMapController::OnSelectQuest));
    co_await LoadQuestInfo(args);
}

// Decides what the entry shows. A newly opened map leads to the islands; otherwise the map of the
// given quest, or of the player's next one, is shown. Both branches start their presentation
// without waiting for it, so the loading sign goes away while it plays.
Routine StoryMapController::LoadQuestInfo(ParamArgumentsPtr args) {
    SetLoading(true);
    _storyMapAnimator->Play("OutLoop");
    // FindMap and WorldMaps below read this list, so it has to be there first.
    co_await MapDataManager::Instance()->LoadMapsAndWait();

    const ParamArgumentsPtr bag = ParamArguments::Of();
    Row<RefQuestMaster> quest = ParamArgumentsEx::Get<Row<RefQuestMaster>>(args, TamselDefine::Quest);
    if (!quest) {
        quest = NextQuest();
    }
    bag->Add(TamselDefine::Quest, quest);

    if (args && args->IsExist(TamselDefine::Reward)) {
        const std::vector<QuestRewardDto> firstClears =
            FirstClearsOf(ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, TamselDefine::Reward));
        // The key is left out when there are no first clears, because the map view takes its mere
        // presence as a reason to open the reward window.
        if (!firstClears.empty()) {
            bag->Add(MapDefine::Rewards, firstClears);
        }
    }

    if (args && args->IsExist(MapDefine::NewStoryData)) {
        const auto openings = ParamArgumentsEx::Get<std::vector<OpenQuestDto>>(args, MapDefine::NewStoryData);
        // An opening counts here whatever its difficulty, as long as the tables have its map.
        const bool opensMap = std::ranges::any_of(
            openings, [](const OpenQuestDto& open) { return OpensMap(open) && WorldMapRow(open.GroupId); });
        if (opensMap) {
            // Narrower than the test above: if a hard map alone has opened, the islands are still
            // shown, but with an empty list of new maps.
            bag->Add(MapDefine::NewStoryData, NormalMapsOpened(openings));
            const Row<RefQuestMaster> next = NextQuest();
            co_await MoveWorldAndLoad(bag, MapDataManager::Instance()->WorldMaps().value_or(WorldMapDatas()),
                                      next ? next->GroupId : -1);
            StartRoutine(WorldPerform());
            SetLoading(false);
            co_return;
        }
        std::vector<OpenQuestDto> stages;
        std::ranges::copy_if(openings, std::back_inserter(stages), OpensStage);
        if (!stages.empty()) {
            // The same key holds whole maps for the islands and stages for a map. The two never
            // meet in one bag, since the islands' branch has returned by now.
            bag->Add(MapDefine::NewStoryData, stages);
        }
    }

    // With neither a given quest nor a next one the id is -1; unless some map has that id, MoveMap
    // then falls back to the islands.
    const int mapId = quest ? quest->GroupId : -1;
    if (const std::shared_ptr<MapData> map = FindMap(mapId)) {
        co_await map->LoadStagesAndWait();
    }
    co_await MoveMapAndLoad(bag, mapId);
    StartRoutine(MapPerform());
    SetLoading(false);
}

Routine StoryMapController::MoveMapAndLoad(ParamArgumentsPtr args, int mapId) {
    SetLoading(true);
    co_await MoveMap(args, mapId);
    co_await Seconds(0.5f);
    SetLoading(false);
}

// Shows one map, focused on a quest. A quest in the bag outranks `mapId`; without one, the focus
// is the last open quest of the last open stage. When nothing is open it hands over to MoveWorld,
// so callers need not check beforehand.
Routine StoryMapController::MoveMap(ParamArgumentsPtr args, int mapId) {
    const Row<RefQuestMaster> quest = ParamArgumentsEx::Get<Row<RefQuestMaster>>(args, TamselDefine::Quest);
    const std::shared_ptr<MapData> map = FindMap(quest ? quest->GroupId : mapId);
    if (map) {
        co_await map->LoadStagesAndWait();
    }

    // The map's last open stage and that stage's last open quest.
    std::shared_ptr<StageData> lastStage;
    // The last match in list order wins: for cleared, new, locked it is the second stage.
    for (const std::shared_ptr<StageData>& stage : map ? map->Stages().value_or(StageDatas()) : StageDatas()) {
        if (stage->Progress() != ProgressStatus::Locked) {
            lastStage = stage;
        }
    }
    if (lastStage) {
        // Quests are loaded for this one stage, as the choice below looks at no other.
        co_await lastStage->LoadQuestsAndWait();
    }
    std::shared_ptr<QuestData> lastQuest;
    for (const std::shared_ptr<QuestData>& candidate :
         lastStage ? lastStage->Quests().value_or(QuestDatas()) : QuestDatas()) {
        if (candidate->Progress() != ProgressStatus::Locked) {
            lastQuest = candidate;
        }
    }
    if (!lastQuest) {
        // Not a story map, or nothing of it is open: the islands are shown instead.
        Log::Warning("The story map has nothing open on map {}", map ? map->GroupId() : mapId);
        const Row<RefQuestMaster> next = NextQuest();
        co_await MoveWorld(args, MapDataManager::Instance()->WorldMaps().value_or(WorldMapDatas()),
                           next ? next->GroupId : -1);
        co_return;
    }

    // Added after the fallback has returned, because MoveWorld puts its own FocusMapId into the
    // same bag.
    args->Add(MapDefine::FocusMapId, quest ? quest->GroupId : lastQuest->GroupId());
    args->Add(MapDefine::FocusStageId, quest ? quest->StageId : lastQuest->StageId());
    args->Add(MapDefine::FocusQuestId, quest ? quest->QuestId : lastQuest->QuestId());
    const std::shared_ptr<MapData> shown = FindMap(lastQuest->GroupId());
    if (shown) {
        co_await shown->LoadStagesAndWait();
    }

    // Both views are prepared before SetStagePos: the map view's version works on the stage list
    // and the boxes that its Init has made, and ignores an index while it has no data.
    co_await _mapController->Init(args);
    co_await _mapImageController->Init(args);

    const int index = FocusIndex(shown ? shown->Stages().value_or(StageDatas()) : StageDatas(),
                                 ParamArgumentsEx::Get<int>(args, MapDefine::FocusMapId),
                                 ParamArgumentsEx::Get<int>(args, MapDefine::FocusStageId));
    _mapController->SetStagePos(index);
    _mapImageController->SetStagePos(index, false);
    _storyMapAnimator->Play("In");
}

Routine StoryMapController::MoveWorldAndLoad(ParamArgumentsPtr args, WorldMapDatas worldMaps, int mapId) {
    SetLoading(true);
    co_await MoveWorld(args, std::move(worldMaps), mapId);
    co_await Seconds(0.5f);
    SetLoading(false);
}

// Fills the bag before the world view's Init, which receives everything through it. Unlike
// MoveMap, this waits until the "In" animation has ended.
Routine StoryMapController::MoveWorld(ParamArgumentsPtr args, WorldMapDatas worldMaps, int mapId) {
    args->Add(MapDefine::WorldMapData, std::move(worldMaps));
    args->Add(MapDefine::FocusMapId, mapId);
    co_await _worldController->Init(args);
    co_await _storyMapAnimator->PlayToEnd("In");
}

Routine StoryMapController::AfterOutAnimation(Routine next) {
    // Started from the end of a view's out-animation, whose plays would not be waited for in that frame.
    co_await NextFrame();
    co_await next;
}

// Runs the map view's reward window first and the picture's presentation after it, with taps
// locked from start to end.
Routine StoryMapController::MapPerform() {
    SetIsLock(true);
    co_await _mapController->Perform();
    co_await _mapImageController->Perform();
    SetIsLock(false);
}

Routine StoryMapController::WorldPerform() {
    SetIsLock(true);
    co_await _worldController->Perform();
    SetIsLock(false);
}

// Leaves the islands for the chosen map. Taps are dropped while locked.
void StoryMapController::OnSelectMapData(SelectMapData data) {
    if (_isLock) {
        return;
    }
    SetLoading(true);
    _storyMapAnimator->Play("Out");
    const ParamArgumentsPtr bag = ParamArguments::Of();
    _worldController->Disable(Bind(this, [this, bag, data] {
        // Looked up when the out-animation ends. If the next quest is on map 3 and map 3 was
        // chosen, the quest goes into the bag and gets the focus; choosing map 2 leaves the bag
        // empty, so MoveMap takes that map's last open quest.
        const Row<RefQuestMaster> next = NextQuest();
        if (next && data.MapId == next->GroupId) {
            bag->Add(TamselDefine::Quest, next);
            StartRoutine(AfterOutAnimation(MoveMapAndLoad(bag, next->GroupId)));
        } else {
            StartRoutine(AfterOutAnimation(MoveMapAndLoad(bag, data.MapId)));
        }
    }));
}

// Serves both directions: an id found in the map list opens that map, and one that is not found,
// such as the -1 sent by the map view's world button, leads back to the islands.
void StoryMapController::OnMoveMap(int mapId) {
    if (_isLock) {
        return;
    }
    SetLoading(true);
    _storyMapAnimator->Play("Out");
    const ParamArgumentsPtr bag = ParamArguments::Of();
    if (FindMap(mapId)) {
        _mapController->Disable(
            Bind(this, [this, bag, mapId] { StartRoutine(AfterOutAnimation(MoveMapAndLoad(bag, mapId))); }));
    } else {
        // Read before Disable, which resets the map view's id to -1 at once and not at the end of
        // its animation. The islands then open with the focus on the map just left.
        const int current = _mapController->CurrentMapId();
        _mapController->Disable(Bind(this, [this, bag, current] {
            StartRoutine(AfterOutAnimation(
                MoveWorldAndLoad(bag, MapDataManager::Instance()->WorldMaps().value_or(WorldMapDatas()), current)));
        }));
    }
}

// Reached from a stage box as well as from an icon of the picture; moving both views here keeps
// them on the same stage.
void StoryMapController::OnTapStage(int index) {
    if (!_isLock) {
        _mapImageController->SetStagePos(index, true);
        _mapController->SetStagePos(index);
    }
}

// There is no lock test here: the map view tests its lock on a tap, and it also sends a story by
// itself while it is being prepared.
void StoryMapController::OnSelectScenario(Row<RefQuestMaster> quest) {
    const ParamArgumentsPtr bag =
        ParamArguments::Of({{TamselDefine::Scenario, QuestMasterEx::ToLineScenarioParamArguments(quest)}});
    GameSceneManager::Instance()->MoveNextScene(SceneID::LineScenario, bag, true);
}

// The choice is saved before any way out of this method, so that the next Init can return to this
// quest.
void StoryMapController::OnSelectQuest(QuestDto dto) {
    _savedQuestDto = dto;
    const Row<RefQuestMaster> quest = QuestMasterItemEx::MakeQuest(dto);
    if (!quest) {
        return;
    }
    // A PartyId of 0 leads to team building, whereas 5 names a fixed party and goes on to the
    // confirmation.
    if (quest->PartyId < 1) {
        GameSceneManager::Instance()->MoveNextOverlapScene(
            SceneID::TeamBuild, ParamArguments::Of({{TamselDefine::QuestDto, dto}}), true, false);
        return;
    }
    // A fixed party skips team building once the player agrees.
    const std::string message = StringEx::ReplaceNewLine(MainTexts::GetCommonTxt("FixPartyConfirm"));
    // Answering no starts nothing here, and the saved quest stays for the next Init.
    StartRoutine(MainDialogs::ShowDialogYN("", message, Bind(this, [this, quest](bool yes) {
                                               if (yes) {
                                                   Battle::BattleJumper::Jump(Ref<Node>(&Owner()), quest, nullptr);
                                               }
                                           })));
}

} // namespace Tamsel::Map
