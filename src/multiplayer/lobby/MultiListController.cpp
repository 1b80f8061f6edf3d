/*
 * Joins the lobby's scene, list view and search window to the server through one model. User
 * events change the model or start a routine; the routine asks the server, waits on a flag that
 * the answer sets, and stores what came back. The model's subscriptions then do the drawing, so a
 * new list leads to banner loading and new session data leads to the search window. A chosen
 * battle is checked with the server where needed before the scene changes. WhenEnabled has to run
 * first, since the other methods use the model that it creates.
 */
#include "multiplayer/lobby/MultiListController.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/quest/WaveRows.h"
#include "multiplayer/lobby/MultiListScene.h"
#include "multiplayer/lobby/MultiListUI.h"
#include "multiplayer/lobby/MultiSearchWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/text/UIInputFieldCtrl.h"
#include "userdata/operations/Answers.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/TamselDefine.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Multi {

DESCRIBE(MultiListController) {
    FIELDS(_multiListScene, _multiListUI, _multiSearchWindow, _commonDialog, _difficultyChoiceUI, _difficultyPooler,
           _battleChoiceUI, _battlePooler);
}

namespace {

constexpr const char* NoRoomMessage = "開催されている部屋が見つかりませんでした";
constexpr std::string_view BundleRoot = "Assets/AssetBundles/";

// The path starts with the bundle root, which is cut off by length, not by a search. Map 12 and
// stage 3 give "Event/12/event3bunner.png". EventBannerPath must therefore keep starting with
// BundleRoot, or the wrong characters are lost.
std::string BannerPath(int mapId, int stageId) {
    return Format(MultiListController::EventBannerPath, mapId, stageId).substr(BundleRoot.size());
}

GameMainManager& Main() {
    return *GameMainManager::Instance();
}

void SetBusy(bool busy) {
    Main().SetNowLoading(busy);
}

/// The boss of a battle's quest: the first monster of its first wave, by the tables' first matching rows.
BattleSettings BossOf(const MultiBattleDto& battle) {
    // The rows are followed by their keys: quest to wave, wave to enemy, enemy to monster. If the
    // quest, wave or enemy is missing, the search ends and the caller gets the settings at their
    // defaults, so the battle still has its place in the list.
    BattleSettings boss;
    const MasterGroup& masters = MasterManager::Current();
    const Row<RefQuestMaster> quest = masters.QuestMasterItems->Find(battle.GroupId, battle.StageId, battle.QuestId);
    if (!quest) {
        return boss;
    }
    const auto wave = std::ranges::find(masters.QuestMasterItems->Waves, quest->WaveId, &RefWaveMaster::WaveId);
    if (wave == masters.QuestMasterItems->Waves.end()) {
        return boss;
    }
    const auto& enemies = masters.EnemyItem->EnemyMaster;
    const auto enemy = std::ranges::find_if(enemies, [&](const auto& row) { return row->EnemyId == (*wave)->EnemyId; });
    if (enemy == enemies.end()) {
        return boss;
    }
    const auto& monsters = masters.EnemyItem->MonsterMaster;
    const auto monster = std::ranges::find(monsters, (*enemy)->MonsterId, &RefMonsterMaster::MonsterId);
    // A missing monster row costs only the name: the element comes from the enemy row, so it is
    // set all the same.
    if (monster != monsters.end()) {
        boss._bossName = (*monster)->Name;
    }
    boss._bossElement = static_cast<int>((*enemy)->Element);
    return boss;
}

ParamArgumentsPtr TeamBuildArguments(const MultiBattleDto& battle) {
    auto quest = std::make_shared<QuestDto>();
    quest->GroupId = battle.GroupId;
    quest->StageId = battle.StageId;
    quest->QuestId = battle.QuestId;
    quest->QuestType = QuestType::Quest;
    const ParamArgumentsPtr args = ParamArguments::Of();
    args->Add(TamselDefine::QuestDto, quest);
    // The battle is copied, because the caller's reference may point into a server answer that is
    // gone by the time the next scene reads its arguments.
    args->Add(TamselDefine::MultiQuestDto, std::make_shared<MultiBattleDto>(battle));
    return args;
}

} // namespace

void MultiListController::WhenEnabled() {
    // The tab is read from the old model before that model is replaced; with no old model, the
    // first enabling takes MultiList.
    const TabList tab = _multiListData ? _multiListData->GetTabList() : TabList::MultiList;
    // A callback put here while the controller was disabled is dropped, so one that should run at
    // the next closing has to be set after enabling.
    OnClose = nullptr;
    // Leaving for another scene keeps this mark set. Without the reset, SearchMultiList would go
    // on holding back its message about an empty list after the player returns.
    _choosing = false;
    _multiListData = std::make_shared<MultiListData>();
    _multiListData->SetTabList(tab);
    _multiListData->SetSearchParam(std::make_shared<const MultiListRequest>());

    MultiListScene& scene = *_multiListScene;
    MultiListData& model = *_multiListData;
    // This method runs at each enabling and adds its handlers anew, so each subscription is tied
    // to the enabled time; otherwise one event would be handled several times after a return to
    // the lobby.
    UntilDisabled(scene.OnResultResponse.Add(Bind(this, &MultiListController::SelectBattleId)));
    UntilDisabled(scene.OnChangeListResponse.Add(Bind(this, [this](std::shared_ptr<const MultiListResponse> list) {
        if (list) {
            _multiListData->SetMultiListData(std::move(list));
        }
    })));
    UntilDisabled(scene.OnChangeTab.Add(Bind(this, [this](TabList changed) { _multiListData->SetTabList(changed); })));
    // Both ways of changing the tab meet here: the scene's event above only writes to the model,
    // and this handler moves the scene's tab and loads the matching list.
    UntilDisabled(model.OnTabList().Subscribe(Bind(this, [this](TabList changed) {
        _multiListScene->SetTab(static_cast<int>(changed));
        UpdateMultiListView();
    })));
    UntilDisabled(scene.OnPushUpdateButton.Add(Bind(this, &MultiListController::UpdateMultiListView)));
    // The list routines do not draw anything themselves. They store their answer in the model, and
    // this subscription passes it on to the view.
    UntilDisabled(model.OnMultiBattleData().Subscribe(Bind(this, &MultiListController::StartListLoad)));
    UntilDisabled(_multiListUI->OnTapArea.Add(Bind(this, &MultiListController::SelectBattleId)));
    UntilDisabled(scene.OnPushInputButton.Add(Bind(this, [this] { StartRoutine(SearchRoomNumber()); })));
    UntilDisabled(scene.OnPushSearchButton.Add(Bind(this, &MultiListController::OpenSearchWindow)));
    UntilDisabled(scene.OnPushTradeButton.Add(Bind(this, [] {
        SetBusy(true);
        GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Shop, nullptr, true);
    })));
    UntilDisabled(model.OnMultiSessionData().Subscribe(Bind(
        this, [this](std::shared_ptr<const MultiSessionResponse> s) { StartRoutine(SetSearchBox(std::move(s))); })));
    UntilDisabled(model.OnSearchParam().Subscribe(
        Bind(this, [this](const std::shared_ptr<const MultiListRequest>&) { RedrawMarks(); })));
    UntilDisabled(_multiSearchWindow->OnSearchButton.Add(Bind(this, [this] { StartRoutine(UpdateMultiList()); })));
    UntilDisabled(_multiSearchWindow->OnCancelButton.Add(Bind(this, [this] { StartRoutine(CloseSearchWindow()); })));
}

void MultiListController::WhenDisabled() {
    _listLoad.Stop();
    // The field is emptied before the call, so the callback runs once even if it leads to another
    // disabling, and a new callback that it sets is kept.
    std::exchange(OnClose, nullptr)();
}

// A new answer stops the banners of an older one that are still loading, so the list always shows the latest answer.
void MultiListController::StartListLoad(std::shared_ptr<const MultiListResponse> response) {
    _listLoad.Stop();
    _listLoad = StartRoutine(SetMultiBoxList(std::move(response)));
}

void MultiListController::UpdateMultiListView() {
    // A value other than these two tabs starts no request and leaves the shown list alone.
    switch (_multiListData->GetTabList()) {
    case TabList::MultiMyList:
        StartRoutine(UpdateMultiMyList());
        break;
    case TabList::MultiList:
        StartRoutine(SearchMultiList());
        break;
    }
}

Routine MultiListController::SearchMultiList() {
    SetBusy(true);
    const std::shared_ptr<const MultiListRequest> request = _multiListData->GetSearchParam();
    // The callback takes the cell and the flag by copy, and the routine still sees what it sets,
    // because the copies share their contents. The callback thus needs no reference into this
    // routine's frame.
    const Cell<std::shared_ptr<MultiListResponse>> answer;
    const Flag released;
    Main().NetworkManager()->GetMultiList(request ? *request : MultiListRequest{},
                                          [answer, released](std::shared_ptr<MultiListResponse> got) {
                                              // The answer is stored before the flag is set: the
                                              // routine reads the answer as soon as the flag lets
                                              // it go on.
                                              answer.Set(std::move(got));
                                              released.Set();
                                          });
    co_await Until(released);
    const std::shared_ptr<const MultiListResponse> list = *answer;
    _multiListData->SetMultiListData(list);
    SetBusy(false);
    // The message speaks of the list: it is not shown over a result or a team that the lobby is giving way to.
    if ((!list || list->Battles.empty()) && !_choosing) {
        Main().ShowError(NoRoomMessage, -1);
    }
}

// Unlike SearchMultiList, this request takes no search conditions, and an empty answer brings up
// no message.
Routine MultiListController::UpdateMultiMyList() {
    SetBusy(true);
    const Cell<std::shared_ptr<MultiListResponse>> answer;
    const Flag released;
    Main().NetworkManager()->GetMultiMyList([answer, released](std::shared_ptr<MultiListResponse> got) {
        answer.Set(std::move(got));
        released.Set();
    });
    co_await Until(released);
    _multiListData->SetMultiListData(*answer);
    SetBusy(false);
}

Routine MultiListController::SetMultiBoxList(std::shared_ptr<const MultiListResponse> response) {
    // With no response the view keeps the entries it has. An empty response is different: it goes
    // on to SetList and gives it no entries.
    if (!response) {
        co_return;
    }
    std::vector<BattleSettings> entries;
    std::vector<AssetBundleResourceCtrl<Sprite>> banners;
    for (const MultiBattleDto& battle : response->Battles) {
        BattleSettings entry = BossOf(battle);
        banners.emplace_back();
        // Each battle gets its own flag and cell, and its banner is awaited before the next one
        // starts. The vector therefore does not grow, and so does not move a holder, while a load
        // is pending.
        const Flag loaded;
        const Cell<std::shared_ptr<const Sprite>> sprite;
        banners.back().Load(BannerPath(battle.GroupId, battle.StageId), [loaded, sprite](AssetHandle<Sprite> got) {
            sprite.Set(std::move(got));
            loaded.Set();
        });
        co_await Until(loaded);
        entry._bossSprite = *sprite;
        entries.push_back(std::move(entry));
    }
    // The view is filled once, after the last banner. No battle is skipped above, so entry i
    // belongs to battle i of the response; three battles give three entries and three zeros.
    _multiListUI->SetList(response, entries, std::vector<int>(entries.size(), 0));
    // The list's images hold their pictures; the holders may let go.
    for (AssetBundleResourceCtrl<Sprite>& banner : banners) {
        banner.Dispose();
    }
}

Routine MultiListController::SearchRoomNumber() {
    // The status is shared with the input window, and the room number is read from it after the
    // window closes, so it has to outlive the dialog.
    const auto input = std::make_shared<InputFieldStatus>(
        InputFieldStatus{._textType = InputTextType::Number, ._lineType = InputLines::SingleLine});
    const Cell<bool> accepted;
    co_await Main().InputWindow(GameMainManager::GetCommonTxt("SearchMultiBattle"), {},
                                GameMainManager::GetCommonTxt("SearchRoomInput"), {}, nullptr, false, input,
                                [accepted](bool yes) { accepted.Set(yes); });
    if (!*accepted) {
        co_return;
    }
    SetBusy(true);
    const Cell<std::shared_ptr<MultiBattleResponse>> answer;
    const Flag released;
    Main().NetworkManager()->GetMultiRoomInfo(input->_inputString,
                                              [answer, released](std::shared_ptr<MultiBattleResponse> got) {
                                                  answer.Set(std::move(got));
                                                  released.Set();
                                              });
    co_await Until(released);
    // Both the answer and the battle inside it may be absent; either case ends in the message that
    // the room was not found.
    if (*answer && (*answer)->Battle) {
        OpenTeamBuild(*(*answer)->Battle);
        co_return;
    }
    // The loading state ends before the dialog, which waits for the player; on the successful path
    // it is left on while the scene changes.
    SetBusy(false);
    co_await Main().ShowDialogOK(GameMainManager::GetCommonTxt("ErrorOfSearchRoom"), {},
                                 GameMainManager::GetCommonTxt("CanNotFindRoom"), {}, nullptr, false);
}

void MultiListController::OpenTeamBuild(const MultiBattleDto& battle) {
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::TeamBuild, TeamBuildArguments(battle), true);
}

void MultiListController::OpenSearchWindow() {
    SetBusy(true);
    // The window is not opened here. Storing the session in the model sets off the subscription
    // that starts SetSearchBox, which builds the choices and plays the opening.
    Main().NetworkManager()->GetMultiSession(Bind(this, [this](std::shared_ptr<MultiSessionResponse> session) {
        _multiListData->SetMultiSessionData(std::move(session));
        SetBusy(false);
    }));
}

Routine MultiListController::SetSearchBox(std::shared_ptr<const MultiSessionResponse> response) {
    if (!response) {
        co_return;
    }
    SetBusy(true);
    // These references belong to the last opening; the new choices must not be mixed with entries
    // that have gone back to the pool.
    _difficultyChoiceUIs.clear();
    for (const MultiDifficulty difficulty : _multiListData->GetMultiSessionDifficulty()) {
        const Ref<Node> node =
            _difficultyPooler->Spawn(_difficultyChoiceUI->Owner(), _multiSearchWindow->DifficultyTransform());
        const Ref<DifficultyChoiceUI> choice = node ? node->GetComponent<DifficultyChoiceUI>() : nullptr;
        if (!choice) {
            continue;
        }
        node->SetActive(true);
        choice->SetDifficultyText(std::string(EnumName(difficulty)));
        choice->Difficulty = static_cast<int>(difficulty);
        // Ends when the choice goes back to its pool, so that a reused one answers only for what it shows now.
        choice->UntilDisabled(choice->OnCheckBox.Add(Bind(this, [this, value = static_cast<int>(difficulty)](bool on) {
            on ? _multiListData->AddQuestId(value) : _multiListData->RemoveQuestId(value);
        })));
        _difficultyChoiceUIs.push_back(choice);
    }
    _battleChoiceUIs.clear();
    const std::vector<StageParam> stages = _multiListData->GetMultiSessionStage();
    // Counts the banners still awaited, shared with the load callbacks. With four stages of which
    // one gets no entry, it drops from 4 to 3 at once, and the three loads bring it to 0. With no
    // stages it starts at 0 and the wait below ends immediately.
    auto counter = std::make_shared<int>(static_cast<int>(stages.size()));
    std::vector<std::shared_ptr<AssetBundleResourceCtrl<Sprite>>> banners;
    for (const StageParam& stage : stages) {
        const Ref<Node> node = _battlePooler->Spawn(_battleChoiceUI->Owner(), _multiSearchWindow->BattleTransform());
        const Ref<BattleChoiceUI> choice = node ? node->GetComponent<BattleChoiceUI>() : nullptr;
        if (!choice) {
            --*counter;
            continue;
        }
        node->SetActive(true);
        choice->StageId = stage.stageId;
        choice->UntilDisabled(choice->OnSelectObject.Add(Bind(this, [this, id = stage.stageId](bool on) {
            on ? _multiListData->AddStageId(id) : _multiListData->RemoveStageId(id);
        })));
        // These loads run side by side, so each holder has its own allocation: the vector may grow
        // while earlier loads are pending without moving their holders.
        banners.push_back(std::make_shared<AssetBundleResourceCtrl<Sprite>>());
        banners.back()->Load(BannerPath(stage.mapId, stage.stageId), [choice, counter](AssetHandle<Sprite> sprite) {
            // The entry may be gone when its picture arrives. The count goes down either way,
            // since the window would otherwise wait forever.
            if (choice) {
                choice->SetBannerSprite(std::move(sprite));
            }
            --*counter;
        });
        _battleChoiceUIs.push_back(choice);
    }
    // Reused entries may carry marks from an earlier use. This has to come after both lists are
    // filled and their nodes are active, because inactive choices are passed over.
    RedrawMarks();
    co_await Until([counter] { return *counter < 1; });
    for (const auto& banner : banners) {
        banner->Dispose();
    }
    // The frame is shown only when the banners have arrived, and it is made active before its
    // animation is played.
    _commonDialog->Owner().SetActive(true);
    _multiSearchWindow->Register();
    co_await _commonDialog->PlayToEnd("In");
    SetBusy(false);
}

void MultiListController::RedrawMarks() {
    const std::shared_ptr<const MultiListRequest> request = _multiListData->GetSearchParam();
    if (!request) {
        return;
    }
    for (const Ref<DifficultyChoiceUI>& choice : _difficultyChoiceUIs) {
        // DispawnUIs leaves these lists as they are until the next SetSearchBox, so they can still
        // hold choices that were given back or destroyed; those are skipped.
        if (choice && choice->Owner().ActiveSelf()) {
            // QuestIds holds difficulty values here: with 1 and 3 in the request, the choice for 3
            // is checked and the one for 2 is unchecked.
            choice->SetCheckButton(std::ranges::count(request->QuestIds, choice->Difficulty) > 0);
        }
    }
    for (const Ref<BattleChoiceUI>& choice : _battleChoiceUIs) {
        if (choice && choice->Owner().ActiveSelf()) {
            choice->SetSelectObject(std::ranges::count(request->StageIds, choice->StageId) > 0);
        }
    }
}

Routine MultiListController::UpdateMultiList() {
    // The window stays open until the search has been answered, and closes whether or not battles
    // were found.
    co_await SearchMultiList();
    co_await CloseSearchWindow();
}

Routine MultiListController::CloseSearchWindow() {
    SetBusy(true);
    _multiSearchWindow->Unregister();
    co_await _commonDialog->PlayToEnd("Out");
    _commonDialog->Owner().SetActive(false);
    // The choices are given back after "Out" has ended; done earlier, they would vanish from a
    // window that is still on screen.
    DispawnUIs();
    SetBusy(false);
}

void MultiListController::DispawnUIs() {
    for (const auto& [anchor, pool] : {std::pair(_multiSearchWindow->DifficultyTransform(), _difficultyPooler),
                                       std::pair(_multiSearchWindow->BattleTransform(), _battlePooler)}) {
        // The loop works on its own copy of the children, because giving back or destroying a
        // child can change the anchor's list. The anchor decides the pool, so each kind of choice
        // must stay under its own transform.
        const std::vector<Ref<Node>> children = anchor->Children();
        for (const Ref<Node>& child : children) {
            if (child->GetComponent<PrefabPoolNode>()) {
                pool->Despawn(child);
            } else {
                Destroy(child);
            }
        }
    }
}

void MultiListController::SelectBattleId(int64_t battleId) {
    const MultiResultRequest request{battleId};
    SetBusy(true);
    _choosing = true;
    // Undoes the two marks set above. The paths on which the player remains in the lobby call it;
    // those that start ShowResult or team building leave the marks set.
    const auto stay = [this] {
        _choosing = false;
        SetBusy(false);
    };
    const std::shared_ptr<const MultiListResponse> list = _multiListData->GetMultiListData();
    const MultiBattleDto* listed = nullptr;
    if (list) {
        const auto found = std::ranges::find(list->Battles, battleId, &MultiBattleDto::BattleId);
        // Points into the list, which is held only for the length of this call. The callbacks
        // below therefore capture the request and not this pointer.
        listed = found == list->Battles.end() ? nullptr : &*found;
    }
    // The list already says that this battle is over, so its result is requested without asking
    // for the battle first.
    if (listed && listed->Result != MultiResultType::None) {
        StartRoutine(ShowResult(request));
        return;
    }
    if (!listed) {
        // A battle that the list does not show, such as the one that the player has just left, is asked for first:
        // only a finished one has a result to show. A battle left on a cut connection may still be running, and the
        // server refuses the result of a running battle, which would send the player back to the title; such a
        // battle stays to be chosen from the list.
        Main().NetworkManager()->GetMultiBattleInfo(
            battleId, Bind(this, [this, request, stay](std::shared_ptr<MultiBattleResponse> answer) {
                if (!answer) {
                    // A failed request never ends here: the answer had nothing in it, and the result stays unclaimed.
                    Main().ShowNetWorkError();
                }
                if (answer && answer->Battle && answer->Battle->Result != MultiResultType::None) {
                    StartRoutine(ShowResult(request));
                } else {
                    stay();
                }
            }));
        return;
    }
    // The list shows the battle as running, but it may be out of date, so the server's present
    // state decides between team building and the result.
    Main().NetworkManager()->GetMultiBattleInfo(
        listed->BattleId, Bind(this, [this, request, stay](std::shared_ptr<MultiBattleResponse> answer) {
            // An answer without its battle leaves the lobby as it is; one with nothing in it says so.
            if (!answer) {
                Main().ShowNetWorkError();
            }
            if (!answer || !answer->Battle) {
                stay();
                return;
            }
            const MultiBattleDto& battle = *answer->Battle;
            if (battle.Result == MultiResultType::None) {
                OpenTeamBuild(battle);
            } else if (battle.Continue == MultiContinueType::None) {
                // The battle ended after the list was loaded, and its Continue value is None: no
                // result is requested.
                stay();
            } else {
                StartRoutine(ShowResult(request));
            }
        }));
}

// The request is taken by value, since the routine goes on after the caller's copy is gone.
Routine MultiListController::ShowResult(MultiResultRequest request) {
    const Cell<std::shared_ptr<UserMultiResultResponse>> answer;
    const Flag released;
    Main().NetworkManager()->GetMultiResult<UserMultiResultResponse>(
        request, [answer, released](std::shared_ptr<UserMultiResultResponse> got) {
            answer.Set(std::move(got));
            released.Set();
        });
    co_await Until(released);
    if (!*answer) {
        // A failed request never ends here: this answer had nothing in it, though the server may have paid the
        // reward. The player is told, stays in the lobby, and the purse and the rank are asked for again.
        Main().ShowNetWorkError();
        co_await Reload();
        co_return;
    }
    const ParamArgumentsPtr args = ParamArguments::Of();
    args->Add(TamselDefine::MultiResult, std::shared_ptr<UserMultiResultResponse>(*answer));
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::MultiResult, args, true);
}

Routine MultiListController::Reload() {
    const std::shared_ptr<UserData> player = UserData::Current();
    if (!player) {
        co_return;
    }
    // Both updates are started before the wait, so the header is redrawn once with the new status
    // and items together. The wait holds its own reference to the player data.
    player->UpdateUserStatus();
    player->UpdateItems();
    co_await While([player] { return !player->Ready(); });
    // The header may not exist at this point; the data has been renewed even so.
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        co_await common->SetUserData();
    }
}

void MultiListController::Dispose() {
    // Closes at once, without the "Out" animation or a wait, so it can be called from code that is
    // not a routine. The frame may already be gone, while the search window and the pools must
    // still exist for DispawnUIs.
    if (_commonDialog) {
        _commonDialog->Owner().SetActive(false);
    }
    DispawnUIs();
}

} // namespace Tamsel::Multi
