/*
 * Fetches the stages of the scene's current map, lists them and leads the chosen one to its next
 * process. Ready sets up the screen and starts LoadRoutine, which either jumps straight to the
 * remembered stage or hands over to BuildList. The scene's Map and Stage carry the choices between
 * steps, so they are set before the step that reads them. One handle, _thread, holds the current
 * routine; selecting a stage or switching maps is refused while the process is busy, so each path
 * that ends has to release it.
 */
#include "outgame/map/event/EventBunnerProcess.h"

#include "api/client/INetworkManager.h"
#include "api/records/QuestRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/map/event/EventImage.h"
#include "outgame/map/event/EventMapUIMgr.h"
#include "outgame/map/event/EventScene.h"
#include "outgame/map/event/EventSideButtons.h"
#include "outgame/map/event/EventStageUI.h"
#include "ui/buttons/UIButtonObj.h"
#include "userdata/UserData.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map {
namespace {

using Event::CurrentSet;

Ref<EventScene> Scene() {
    return EventScene::Instance();
}

Ref<GameMainManager> Main() {
    return GameMainManager::Instance();
}

} // namespace

DESCRIBE(EventBunnerProcess) {
    OPTIONAL_FIELDS(_raidBtn, _multiBtn);
    FIELDS(_spanFrame, _disp, _sortEnable);
}

Routine EventBunnerProcess::Ready(bool progress) {
    EndThread();
    const Ref<EventScene> scene = Scene();
    scene->UIMgr()->SetMode(scene->CalcMapMode());
    const auto* set = CurrentSet();
    scene->UIMgr()->SetCanvasLayer(!set || set->Mode == EventMapMode::Normal);
    if (!set) {
        co_return;
    }
    if (set->StageUI) {
        set->StageUI->OnSelected = Bind(this, &EventBunnerProcess::OnSelectedCallback);
    }
    if (set->Animator) {
        set->Animator->Play(progress ? "Stage" : "ReturnStage");
    }
    if (set->StageHeader) {
        set->StageHeader->SetMap(scene->Map);
    }
    Event::SetSideButtons(_raidBtn, _multiBtn, Bind(this, [this](Row<WorldMapMaster> map) { StageReload(map); }));
    if (const Ref<Event::EventStageUI> list = set->StageUI) {
        // Once the list has gone out of view its rows are disposed of; the captured reference is
        // tested because the list itself may be gone by then.
        list->OnVisible = [list](bool visible) {
            if (!visible && list) {
                list->Dispose();
            }
        };
    }
    // Only a jump to a remembered stage is waited for. Otherwise loading goes on in the background
    // and Ready returns before the list is filled.
    if (!scene->Stage || !scene->JumpIn) {
        StartThread(LoadRoutine());
    } else {
        co_await LoadRoutine();
    }
}

Routine EventBunnerProcess::LoadRoutine() {
    const Ref<EventScene> scene = Scene();
    const int groupId = scene->Map ? scene->Map->GroupId : 0;
    Main()->SetNowLoading(true);
    const Cell<std::shared_ptr<StageResponse>> answer;
    co_await Main()->SendRequest<StageResponse>(
        [groupId](INetworkManager& api, OnAnswer<StageResponse> result) { api.GetStages({groupId}, result); },
        [answer](Answer<StageResponse> stages) { answer.Set(stages); });
    Main()->SetNowLoading(false);
    const bool jump = scene->JumpIn && scene->Stage;
    // The jump is used up here, whether or not the stage is found, so the next load shows the
    // list.
    scene->JumpIn = false;
    if (jump && *answer) {
        const std::shared_ptr<StageDto> remembered = scene->Stage;
        const auto& stages = (*answer)->Stages;
        const auto found = std::ranges::find_if(stages, [&](const StageDto& stage) {
            return stage.GroupId == remembered->GroupId && stage.StageId == remembered->StageId;
        });
        // A remembered stage that is absent from the answer or still needs an item is not entered;
        // the list is built instead.
        if (found != stages.end() && !found->IsItemLocked) {
            // The handle is let go before the callback, which turns away a selection while the
            // process is busy.
            _thread = nullptr;
            OnSelectedCallback(*found);
            co_return;
        }
    }
    if (*answer) {
        StartThread(BuildList(*answer));
    } else {
        _thread = nullptr;
    }
}

Routine EventBunnerProcess::BuildList(std::shared_ptr<StageResponse> answer) {
    // Rows are added only after the list exists and is active, as the answer can arrive before
    // that.
    co_await Until([] {
        const auto* set = CurrentSet();
        return set && set->StageUI && set->StageUI->Owner().ActiveInHierarchy();
    });
    const std::shared_ptr<StageDto> remembered = Scene()->Stage;
    const int target = _sortEnable && remembered ? remembered->StageId : 0;
    int counter = _disp;
    // The stage chosen last comes first and the others follow in the server's order; without a choice, a stage
    // that names no id is left out.
    std::vector<StageDto> first;
    std::vector<StageDto> rest;
    for (const StageDto& stage : answer->Stages) {
        (stage.StageId == target ? first : rest).push_back(stage);
    }
    if (target >= 1) {
        co_await AddBunners(first, counter);
        // AddBunners counts down its own copy, so the rows already placed are taken off here. With
        // _disp at 5 and a length of 1, the rest get 4 spaced rows.
        counter -= CurrentSet()->StageUI->Length();
    }
    co_await AddBunners(rest, counter);
    _thread = nullptr;
}

Routine EventBunnerProcess::AddBunners(std::vector<StageDto> stages, int counter) {
    // Only the first `counter` rows are followed by a pause. With a counter of 3 and five stages,
    // the first three are each followed by _spanFrame frames, and the last two are added together.
    // The current set is fetched anew for each row, because it may have changed during a pause.
    for (const StageDto& stage : stages) {
        const auto* set = CurrentSet();
        if (!set || !set->StageUI) {
            co_return;
        }
        set->StageUI->Add(stage);
        if (counter > 0) {
            --counter;
            co_await Frames(_spanFrame);
        }
    }
    if (const auto* set = CurrentSet(); set && set->StageUI) {
        set->StageUI->OnSelected = Bind(this, &EventBunnerProcess::OnSelectedCallback);
    }
}

void EventBunnerProcess::OnSelectedCallback(StageDto stage) {
    if (IsBusy()) {
        return;
    }
    // An item-locked stage is not entered by this tap; it goes through the payment dialog, and the
    // list is rebuilt afterwards.
    if (stage.IsItemLocked) {
        StartThread(OpenItemLockedStage(stage));
        return;
    }
    if (const auto* set = CurrentSet(); set && set->StageUI) {
        set->StageUI->Out();
    }
    const Ref<EventScene> scene = Scene();
    // Remembered for the way back: BuildList puts this stage first when _sortEnable is on.
    scene->Stage = std::make_shared<StageDto>(stage);
    const Row<WorldMapMaster> map = QuestMasterItemEx::Find(stage.GroupId);
    // A map that is not found is treated like any map that is not Multi and leads to EventChapter.
    scene->NextProcess(map && map->MapType == MapType::Multi ? EventScene::ProcessID::EventDifficulty
                                                             : EventScene::ProcessID::EventChapter);
}

Routine EventBunnerProcess::OpenItemLockedStage(StageDto stage) {
    const MasterGroup& tables = MasterManager::Current();
    const Row<StageMaster> row = tables.QuestMasterItems->Find(stage.GroupId, stage.StageId);
    const Row<OpenItemMaster> open =
        row ? FirstRow(tables.QuestMasterItems->OpenItems, &OpenItemMaster::OpenItemId, row->OpenItemId) : nullptr;
    const auto user = Main()->UserData();
    const ItemID item = open ? ItemID(open->ItemCategoryId, open->ItemId) : ItemID();
    // Having exactly the needed amount is enough. Missing open-item data or user data counts as
    // not enough.
    const bool enough = open && user && user->GetHaveItemFacade(item) >= open->ItemNum;
    // The item must also be known to the item table; failing either test shows the same message
    // and frees the process for the next tap.
    if (!enough || !(*tables.ItemsItem)[item]) {
        co_await Main()->ShowDialogOK("", "", "", GameMainManager::GetCommonTxt("CantOpenLackItems"), nullptr, true);
        _thread = nullptr;
        co_return;
    }
    const Cell<bool> confirmed(false);
    co_await Home::HomeCommon::Instance()->OpenItemConsumptionWindow(item, open->ItemNum,
                                                                     [confirmed](bool yes) { confirmed.Set(yes); });
    // Declining changes nothing, but the handle must still be released or the list would stay
    // busy.
    if (!*confirmed) {
        _thread = nullptr;
        co_return;
    }
    // The routine stays busy until the answer has been shown, so that no tap opens the stage twice.
    Main()->SetNowLoading(true);
    const Cell<std::shared_ptr<StageResponse>> answer;
    const Flag answered;
    user->OpenStage({row->GroupId, row->StageId}, [answer, answered](std::shared_ptr<StageResponse> opened) {
        answer.Set(opened);
        answered.Set();
    });
    co_await Until(answered);
    // The list is rebuilt from the answer to the opening request itself, without asking for the
    // stages again. BuildList then takes this routine's place in _thread.
    Rebuild(*answer);
    Main()->SetNowLoading(false);
}

void EventBunnerProcess::Rebuild(std::shared_ptr<StageResponse> answer) {
    if (const auto* set = CurrentSet(); set && set->StageUI) {
        set->StageUI->Dispose();
        set->StageUI->OnSelected = Bind(this, &EventBunnerProcess::OnSelectedCallback);
    }
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        // Opening a stage spends items, so the shared home display is refreshed along with the
        // list.
        common->UpdateUserData();
    }
    StartThread(BuildList(std::move(answer)));
}

void EventBunnerProcess::StageReload(Row<WorldMapMaster> map) {
    if (!map || IsBusy()) {
        return;
    }
    // Set before Ready starts, because LoadRoutine takes the group id of its request from it.
    Scene()->Map = map;
    if (const auto* set = CurrentSet(); set && set->StageUI) {
        set->StageUI->Out();
    }
    // Ready attaches the side buttons afresh, so the old listeners are removed first.
    Event::RemoveSideListeners(_raidBtn, _multiBtn);
    StartThread(Ready(true));
}

Routine EventBunnerProcess::SwapAction() {
    co_await Ready(true);
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->TryFirstTips();
    }
}

// Stops loading as well as clearing the rows, so that a late answer cannot fill a list that has
// been left.
void EventBunnerProcess::End() {
    if (const auto* set = CurrentSet(); set && set->StageUI) {
        set->StageUI->Out();
        set->StageUI->Dispose();
    }
    EndThread();
    Event::RemoveSideListeners(_raidBtn, _multiBtn);
}

Routine EventBunnerProcess::Resume(ParamArgumentsPtr) {
    // A process that is no longer the current one must not take over the shared screen again.
    if (!IsCurrent()) {
        co_return;
    }
    co_await Ready(false);
    Begin();
}

void EventBunnerProcess::StartThread(Routine routine) {
    _thread.Stop();
    // Held before its first step, in which a readying starts the loading as the process's routine in its place: the
    // list stays busy while the stages of the other map are on their way.
    const RoutineHandle mine = _thread = RoutineHandle(routine);
    // Clears the handle when no routine is left running, but only if it is still this one: the
    // first step may already have put another routine in its place, and that one must stay held.
    if (!StartRoutine(std::move(routine)) && _thread == mine) {
        _thread = nullptr;
    }
}

void EventBunnerProcess::EndThread() {
    _thread.Stop();
}

} // namespace Tamsel::Map
