/*
 * Runs the scene around a tower: it fetches the event's quests, loads the tower's prefab, and
 * leads from the opening through the first clear rewards to free play. ReadyScene gathers the data
 * and hands over to BuildTower, which can also run later from Resume if a screen laid above cut
 * the first attempt short. BuildTower ends by making a list of steps that EachFrame works through,
 * one at most per frame. Taps on floors reach JumpQuest, which picks the story, the team screen or
 * a fixed party battle. An empty _quests stands for failure, and _built tells whether the tower
 * was finished.
 */
#include "outgame/events/tower/TowerMapScene.h"

#include "api/client/INetworkManager.h"
#include "api/records/QuestRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "battle/core/entry/BattleJumper.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/events/entrance/TermEventUtil.h"
#include "outgame/events/tower/TowerMapManager.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/map/classic/MapScene.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::Events {
namespace {

constexpr char NotFound[] = "イベントが見つかりません";

Ref<GameMainManager> Main() {
    return GameMainManager::Instance();
}

} // namespace

DESCRIBE(TowerMapScene) {}

void ProcCtrl::Play() {
    // An earlier run is stopped even when nothing new can start for lack of an owner or a Proc.
    thread.Stop();
    if (Owner && Proc) {
        thread = Owner->StartRoutine(Proc());
    }
}

Routine TowerMapScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    Owner().SetActive(true);

    std::shared_ptr<MapDto> dto;
    if (args && args->IsExist(TamselDefine::MapDto)) {
        dto = ParamArgumentsEx::Get<std::shared_ptr<MapDto>>(args, TamselDefine::MapDto);
    }
    // The map comes from the MapDto if there is one, else from MapId; a quest just played then
    // overrides it with its own group. An ID below 1 falls back to DefaultMapId.
    int mapId = dto ? dto->GroupId : ParamArgumentsEx::Get<int>(args, TamselDefine::MapId);
    Row<RefQuestMaster> played;
    if (args && args->IsExist(TamselDefine::Quest)) {
        played = ParamArgumentsEx::Get<Row<RefQuestMaster>>(args, TamselDefine::Quest);
        if (played) {
            mapId = played->GroupId;
        }
    }
    if (mapId < 1) {
        mapId = DefaultMapId;
    }
    Main()->SetNowLoading(true);
    // Quest rows, floor types and heights come from the master tables, so nothing below may run
    // before they are loaded.
    co_await Until([] {
        return MasterManager::Instance() && MasterManager::Instance()->IsMasterLoaded() &&
               MasterManager::Current().PCItem;
    });

    if (procReword) {
        // A reward display left from an earlier visit must not play again in this one.
        procReword->Dispose();
    }
    procReword.reset();
    co_await MakeQuestDatas(mapId, dto);
    if (_quests.empty()) {
        Fail();
        co_return;
    }
    // Kept in members because BuildTower takes no arguments and may have to run from Resume, long
    // after this routine ended.
    _args = args;
    _mapId = mapId;
    _played = played;
    _built = false;
    // Whoever has not played the tower's lowest floor goes into it at once. Where the screen stays, the tower is built
    // beneath all the same; a screen laid over it at once stops this readying, and the tower is built on the way back.
    if (_quests.front()->IsNew() && JumpQuest(std::make_shared<QuestDto>(_quests.front()->Dto()))) {
        Main()->SetNowLoading(false);
        co_return;
    }
    co_await BuildTower();
}

Routine TowerMapScene::BuildTower() {
    const int mapId = _mapId;
    const Row<RefQuestMaster> played = _played;
    const ParamArgumentsPtr args = _args;
    Main()->SetNowLoading(true);
    // A tower of the same event is kept and only gets its new quests through Init; another event,
    // or a lost tower, loads the prefab anew.
    if (_memEventId != mapId || !_Map) {
        Release();
        const Cell<bool> loaded(false);
        // The callback reports that loading has ended, not that it succeeded; the empty prefab
        // below covers the failure.
        _abMap.Load(Format(TowerPathFormat, mapId), [loaded](const AssetHandle<Node>&) { loaded.Set(true); });
        co_await Until([loaded] { return *loaded; });
        const AssetHandle<Node> prefab = _abMap.Resource();
        const Ref<Node> made = prefab ? Instantiate(prefab, Ref<Node>(&Owner())) : nullptr;
        _Map = made ? made->GetComponent<TowerMapManager>() : nullptr;
        if (!_Map) {
            if (made) {
                Destroy(*made);
            }
            Fail();
            co_return;
        }
    }
    // Set after Release, which puts it back to 0.
    _memEventId = mapId;
    // Init also sorts _quests, so from here the front is the entrance and LastCleared can search
    // from the back for the highest floor.
    _Map->Init(_quests);
    if (const Ref<Canvas> canvas = _Map->GetComponent<Canvas>()) {
        canvas->SetCamera(Home::HomeCommon::Instance()->CommonCamera());
    }
    _Map->OnSelected = nullptr;
    co_await NextFrame();

    const std::shared_ptr<UserData> user = Main()->UserData();
    const auto progress = user->GetEventDirectionProgress(_quests.front()->GroupId());
    const std::shared_ptr<Map::QuestData> cleared = LastCleared();
    // An opening is due when the highest cleared floor is not the one saved last: saved (1,2) and
    // cleared (1,3) plays it, saved (1,3) does not. With nothing saved, any cleared floor counts.
    const bool opens =
        cleared && (!progress || progress->StageId != cleared->StageId() || progress->QuestId != cleared->QuestId());
    _Map->Ready(opens ? cleared->Master() : nullptr);

    // An opening needs the top in view, where Ready left it, so the played floor is focused only
    // without one. If it is not found, -1 is clamped to the lowest floor.
    if (!_Map->ExistOpenDirect() && played) {
        const auto floors = _Map->Floors();
        const auto found = std::ranges::find_if(floors, [&](const auto& floor) {
            return floor.quest->StageId() == played->StageId && floor.quest->QuestId() == played->QuestId;
        });
        _Map->FocusFloor(found == floors.end() ? -1 : found->id);
    }
    Main()->SetNowLoading(false);

    if (args && args->IsExist(TamselDefine::Reward)) {
        std::vector<QuestRewardDto> rewards =
            ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, TamselDefine::Reward);
        // Of the rewards handed over, only those for a first clear are shown here; if none remain,
        // no reward step is set up.
        std::erase_if(rewards, [](const QuestRewardDto& reward) {
            return reward.QuestRewardType != QuestRewardType::FirstClear;
        });
        if (!rewards.empty()) {
            procReword.emplace(Ref<Component>(this),
                               [scene = Ref<TowerMapScene>(this), rewards] { return scene->DispFirstReword(rewards); });
        }
    }
    MakeProcs();
    // Last of all, so a build that was cut off at one of the waits still counts as unbuilt and
    // Resume repeats it.
    _built = true;
}

// Expects _quests in the order that Init gives them. Returns null while nothing is cleared.
std::shared_ptr<Map::QuestData> TowerMapScene::LastCleared() const {
    const auto last = std::ranges::find_if(_quests.rbegin(), _quests.rend(), [](const auto& quest) {
        return quest->Progress() == ProgressStatus::Cleared || quest->Progress() == ProgressStatus::Complete;
    });
    return last == _quests.rend() ? nullptr : *last;
}

// Each step is asked again every frame until it returns true: play the opening, wait for it, show
// the rewards, wait for them, unlock the tower. _procId stays at -1 until StartScene or Resume
// starts the row.
void TowerMapScene::MakeProcs() {
    _procId = -1;
    _procs = {
        [this] {
            if (_Map->ExistOpenDirect()) {
                _Map->PlayOpen();
                if (const std::shared_ptr<Map::QuestData> cleared = LastCleared()) {
                    // Saved as the opening starts, so leaving halfway does not bring it back on
                    // the next visit.
                    Main()->UserData()->SaveEventDirectionProgress(
                        {cleared->GroupId(), cleared->StageId(), cleared->QuestId()});
                }
            }
            return true;
        },
        [this] { return !_Map->IsPlaying(); },
        [this] {
            if (procReword) {
                procReword->Play();
            }
            return true;
        },
        [this] { return !procReword || !procReword->IsPlaying(); },
        [this] {
            // Floors answer taps only with both the scroll enabled and OnSelected set, so none can
            // be entered during the opening or the rewards.
            _Map->SetEnable(true);
            _Map->OnSelected = Bind(this, [this](std::shared_ptr<Map::QuestData> quest) {
                JumpQuest(std::make_shared<QuestDto>(quest->Dto()));
            });
            return true;
        },
    };
}

void TowerMapScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("World");
    }
    // Where the tower was not built yet there may be no steps; Resume then starts them after
    // building.
    if (!_procs.empty()) {
        _procId = 0;
    }
}

void TowerMapScene::EachFrame() {
    // Covers both the row not started, at -1, and the row finished, when _procId equals the number
    // of steps.
    if (_procId < 0 || _procId >= static_cast<int>(_procs.size())) {
        return;
    }
    if (_procs[_procId]()) {
        ++_procId;
    }
}

Routine TowerMapScene::MakeQuestDatas(int mapId, std::shared_ptr<MapDto> dto) {
    // Cleared first, so that each early return below leaves an empty list, which ReadyScene takes
    // as a failure.
    _quests.clear();
    if (!dto) {
        const Cell<std::shared_ptr<MapDto>> found;
        co_await TermEventUtil::FindMapDto(mapId, found);
        dto = *found;
        if (!dto) {
            co_return;
        }
    }
    const Cell<std::shared_ptr<StageResponse>> stages;
    const int groupId = dto->GroupId;
    co_await Main()->SendRequest<StageResponse>(
        [groupId](INetworkManager& api, OnAnswer<StageResponse> answer) { api.GetStages({groupId}, answer); },
        [stages](Answer<StageResponse> answer) { stages.Set(answer); });
    if (!*stages) {
        co_return;
    }
    // Stages are asked for one after another, each answer awaited before the next request. A stage
    // without an answer is left out while the others still count.
    for (const StageDto& stage : (*stages)->Stages) {
        const Cell<std::shared_ptr<QuestResponse>> quests;
        const QuestRequest request{stage.GroupId, stage.StageId};
        co_await Main()->SendRequest<QuestResponse>(
            [request](INetworkManager& api, OnAnswer<QuestResponse> answer) { api.GetQuests(request, answer); },
            [quests](Answer<QuestResponse> answer) { quests.Set(answer); });
        if (*quests) {
            for (const QuestDto& quest : (*quests)->Quests) {
                _quests.push_back(std::make_shared<Map::QuestData>(quest));
            }
        }
    }
}

// The result says whether the scene is being replaced, not whether the quest could be entered: the
// team screen and the party dialog also return false.
bool TowerMapScene::JumpQuest(std::shared_ptr<QuestDto> quest) {
    const Row<RefQuestMaster> row = QuestDtoEx::MakeQuest(*quest);
    if (!row) {
        return false;
    }
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // Stories branch off before the item check, so an opening item is not asked of them here.
    if (quest->QuestType == QuestType::Story) {
        scenes->MoveNextScene(
            SceneID::LineScenario,
            ParamArguments::Of({{TamselDefine::Scenario, QuestMasterEx::ToLineScenarioParamArguments(row)}}), true);
        return true;
    }
    if (row->IsOpenItem) {
        const auto open = FirstRow(MasterManager::Current().QuestMasterItems->OpenItems, &OpenItemMaster::OpenItemId,
                                   row->OpenItemId);
        // Compares the holding with the need and spends nothing: with 3 needed, 2 shows the error
        // and 3 passes. Without an opening row there is no check.
        if (open && Main()->UserData()->GetHaveItemFacade(ItemID(open->ItemCategoryId, open->ItemId)) < open->ItemNum) {
            Main()->ShowError(GameMainManager::GetCommonTxt("CantOpenLackItems"));
            return false;
        }
    }
    // A PartyId below 1 means that the player picks the team, on a screen above the tower.
    // Otherwise the party is fixed and the battle starts once the dialog is answered with yes.
    if (row->PartyId < 1) {
        scenes->MoveNextOverlapScene(SceneID::TeamBuild, ParamArguments::Of({{TamselDefine::QuestDto, quest}}), true);
        return false;
    }
    const std::string message = StringEx::ReplaceNewLine(GameMainManager::GetCommonTxt("FixPartyConfirm"));
    StartRoutine(Main()->ShowDialogYN("", message, Bind(this, [this, row](bool yes) {
                                          if (yes) {
                                              Battle::BattleJumper::Jump(Ref<Node>(&Owner()), row, nullptr);
                                          }
                                      })));
    return false;
}

Routine TowerMapScene::DispFirstReword(std::vector<QuestRewardDto> rewards) {
    if (rewards.empty()) {
        co_return;
    }
    const Ref<RewardWindow> window = Main()->GorgeousRewardWnd();
    // Closing it takes the map a step back, as after any first clear, where a map lies under the tower.
    window->OnClose = [] {
        if (const Ref<Map::MapScene> map = Map::MapScene::Instance()) {
            map->ProcessBack();
        }
    };
    std::vector<RewardWindow::RewardItemSet> items;
    for (const QuestRewardDto& reward : rewards) {
        items.push_back({ItemID(reward.ItemCategory, reward.ItemId), reward.Count});
    }
    co_await window->RewardQuest("初回クリア報酬", items);
}

void TowerMapScene::Fail() {
    // The loading display is ended here because the callers return right after Fail.
    Main()->SetNowLoading(false);
    Main()->ShowError(NotFound);
    GameSceneManager::Instance()->MoveNextScene(SceneID::EventMap, nullptr, true);
}

void TowerMapScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    // The tower is a child of this node, so it goes out of sight too; Resume turns the node on
    // again.
    Owner().SetActive(false);
}

Routine TowerMapScene::Resume(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::Resume(args);
    // The screen that lay above took the header.
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("World");
    }
    // The shop or the missions above may have spent or given tokens.
    if (_Map) {
        _Map->RefreshShop();
    }
    // Quests without a finished tower mean that readying stopped after they were fetched. Building
    // again uses the members that ReadyScene kept.
    if (!_built && !_quests.empty()) {
        co_await BuildTower();
        // BuildTower may have failed, so the steps start only if it reached its end.
        if (_built && !_procs.empty()) {
            _procId = 0;
        }
    }
}

bool TowerMapScene::InteraptBackButton() {
    // While CurrentOnly does not hold, the button is left to others; otherwise it leads to the
    // entrance of the event whose tower is shown.
    if (!GameSceneManager::Instance()->CurrentOnly()) {
        return false;
    }
    TermEventUtil::JumpEventEntrance(_memEventId);
    return true;
}

void TowerMapScene::Release() {
    if (_Map) {
        // The instance goes before the asset it was made from is unloaded. With the ID at 0 and no
        // tower, the next build loads afresh.
        Destroy(_Map->Owner());
    }
    _Map = nullptr;
    _abMap.Unload();
    _memEventId = 0;
}

} // namespace Tamsel::Events
