/*
 * Shows the quests of the stage held by EventScene and starts the one that is tapped. Ready
 * dresses the current widget set and starts LoadRoutine, which asks the server for the quests;
 * BuildList then adds them to the list, a few at a time. A tap comes back through
 * OnSelectedCallback and leads to JumpQuest, with a question first if an item keeps the quest
 * shut. The routines share the one handle _thread, which doubles as the busy flag, so a routine
 * that ends has to clear it or taps stay ignored.
 */
#include "outgame/map/event/EventChapterProcess.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/map/event/EventImage.h"
#include "outgame/map/event/EventMapUIMgr.h"
#include "outgame/map/event/EventQuestUI.h"
#include "outgame/map/event/EventScene.h"
#include "outgame/map/event/EventSideButtons.h"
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

DESCRIBE(EventChapterProcess) {
    OPTIONAL_FIELDS(_raidBtn, _multiBtn);
    FIELDS(_spanFrame, _disp);
}

DESCRIBE(EventDifficultyProcess) {}

Routine EventChapterProcess::Ready() {
    const Ref<EventScene> scene = Scene();
    scene->UIMgr()->SetMode(scene->CalcMapMode());
    const auto* set = CurrentSet();
    // The upper layer is for a Normal set, or for no set at all; the lists of Multi and Raid stay
    // on the normal layer.
    scene->UIMgr()->SetCanvasLayer(!set || set->Mode == EventMapMode::Normal);
    if (!set) {
        co_return;
    }
    if (set->QuestUI) {
        set->QuestUI->Dispose();
        set->QuestUI->OnSelected = Bind(this, &EventChapterProcess::OnSelectedCallback);
    }
    if (set->QuestHeader && scene->Stage) {
        set->QuestHeader->SetStage(QuestDtoEx::MakeStage(*scene->Stage));
        set->QuestHeader->SetRemainingTime(scene->Stage->RemainTime);
    }
    Event::SetSideButtons(_raidBtn, _multiBtn, Bind(this, [this](Row<WorldMapMaster> map) { SwapRM(map); }));
    if (set->Animator) {
        set->Animator->Play("Quest");
    }
    // This hook has to be in place before LoadRoutine starts, because LoadRoutine may wrap it in
    // its own. Set later, it would throw away the pending build.
    if (const Ref<Event::EventQuestUI> list = set->QuestUI) {
        list->OnVisible = [list](bool visible) {
            if (!visible && list) {
                list->Dispose();
            }
        };
    }
    // Not awaited: Ready ends while the quests are still on their way, so Begin can run over a
    // list that is still empty.
    StartThread(LoadRoutine());
}

Routine EventChapterProcess::LoadRoutine() {
    const std::shared_ptr<StageDto> stage = Scene()->Stage;
    if (!stage) {
        _thread = nullptr;
        co_return;
    }
    Main()->SetNowLoading(true);
    // The callback writes into its own copy of the cell and the routine reads the result here
    // after the wait. It stays null when no quests arrive, and then nothing is built.
    const Cell<std::shared_ptr<QuestResponse>> answer;
    const QuestRequest request{stage->GroupId, stage->StageId};
    co_await Main()->SendRequest<QuestResponse>(
        [request](INetworkManager& api, OnAnswer<QuestResponse> result) { api.GetQuests(request, result); },
        [answer](Answer<QuestResponse> quests) { answer.Set(quests); });
    Main()->SetNowLoading(false);
    if (const std::shared_ptr<QuestResponse> quests = *answer) {
        const auto* set = CurrentSet();
        const Ref<Event::EventQuestUI> list = set ? set->QuestUI : nullptr;
        if (list && list->Owner().ActiveInHierarchy()) {
            // StartThread stops this very routine and puts BuildList into _thread, so only the
            // return may follow. Falling through to the end would clear the handle of the new
            // routine.
            StartThread(BuildList(quests));
            co_return;
        }
        if (list) {
            // The list is not on screen yet, so building waits until it is. The earlier hook is
            // still called first, which keeps the disposal on hiding, and a later showing builds
            // again from the same answer without a new request.
            const Action<bool> before = list->OnVisible;
            list->OnVisible = Bind(this, [this, before, quests](bool visible) {
                if (before) {
                    before(visible);
                }
                if (visible) {
                    StartThread(BuildList(quests));
                }
            });
        }
    }
    _thread = nullptr;
}

Routine EventChapterProcess::BuildList(std::shared_ptr<QuestResponse> answer) {
    if (answer->Quests.IsNull()) {
        _thread = nullptr;
        co_return;
    }
    // Only the first _disp quests are spread over time. With 5 and a span of 3 frames, seven
    // quests come as five with a wait of 3 frames after each, then the last two together.
    int counter = _disp;
    for (const QuestDto& quest : answer->Quests) {
        // Looked up again for each quest, since the set may have changed during the wait.
        const auto* set = CurrentSet();
        if (!set || !set->QuestUI) {
            break;
        }
        set->QuestUI->Add(quest);
        if (counter >= 1) {
            co_await Frames(_spanFrame);
            --counter;
        }
    }
    _thread = nullptr;
}

void EventChapterProcess::Begin() {
    if (const auto* set = CurrentSet(); set && set->QuestUI) {
        set->QuestUI->Begin();
    }
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->TryFirstTips();
    }
}

void EventChapterProcess::OnSelectedCallback(QuestDto quest) {
    // Also drops taps while the list is still loading or being filled.
    if (IsBusy()) {
        return;
    }
    if (quest.IsLock) {
        StartThread(StartItemLockedQuest(quest));
        return;
    }
    Scene()->JumpQuest(std::make_shared<QuestDto>(quest));
}

Routine EventChapterProcess::StartItemLockedQuest(QuestDto quest) {
    const MasterGroup& tables = MasterManager::Current();
    const Row<RefQuestMaster> row = QuestDtoEx::MakeQuest(quest);
    const Row<OpenItemMaster> open =
        row ? FirstRow(tables.QuestMasterItems->OpenItems, &OpenItemMaster::OpenItemId, row->OpenItemId) : nullptr;
    const auto user = Main()->UserData();
    const ItemID item = open ? ItemID(open->ItemCategoryId, open->ItemId) : ItemID();
    const Row<RefItemMaster> itemRow = open ? (*tables.ItemsItem)[item] : nullptr;
    // The test for open comes before its use in the count. Holding exactly the needed number is
    // enough: with 3 needed, 3 passes and 2 leads to the refusal. The item's row is required too,
    // as the question below shows its name.
    if (!open || !user || user->GetHaveItemFacade(item) < open->ItemNum || !itemRow) {
        co_await Main()->ShowDialogOK("", "", "", GameMainManager::GetCommonTxt("CantOpenLackItems"), nullptr, true);
        _thread = nullptr;
        co_return;
    }
    // Only asked: the quest's start spends the item on the server.
    const Cell<bool> yes(false);
    co_await Main()->ShowDialogYN(
        GameMainManager::GetCommonTxt("StartQuest"), "",
        Format(GameMainManager::GetCommonTxt("StartQuestUseItem"), itemRow->Name, open->ItemNum), "", nullptr, false,
        true, [yes](bool answer) { yes.Set(answer); });
    _thread = nullptr;
    if (*yes) {
        Scene()->JumpQuest(std::make_shared<QuestDto>(quest));
    }
}

void EventChapterProcess::SwapRM(Row<WorldMapMaster> map) {
    // Without the other map there is nothing to swap to.
    if (!map) {
        return;
    }
    if (const auto* set = CurrentSet(); set && set->QuestUI) {
        set->QuestUI->Out();
    }
    const Ref<EventScene> scene = Scene();
    // NextProcess is given only an ID, so the map has to be in the scene before the step.
    scene->Map = map;
    scene->NextProcess(EventScene::ProcessID::EventStage);
}

void EventChapterProcess::End() {
    if (const auto* set = CurrentSet(); set && set->QuestUI) {
        set->QuestUI->Out();
    }
    Event::RemoveSideListeners(_raidBtn, _multiBtn);
    _thread = nullptr;
}

Routine EventChapterProcess::Resume(ParamArgumentsPtr) {
    // Ready changes the mode and the widgets that the scene shares, so a process that is not
    // current must leave them alone.
    if (!IsCurrent()) {
        co_return;
    }
    co_await Ready();
    Begin();
}

void EventChapterProcess::StartThread(Routine routine) {
    // The old routine is stopped before its handle is replaced; otherwise two could fill the same
    // list at once.
    _thread.Stop();
    _thread = StartRoutine(std::move(routine));
}

} // namespace Tamsel::Map
