/*
 * Runs the front page of the event map: the menu of events, the side buttons for raid and multi
 * maps, a recommended banner and a staff figure with her voice. Ready waits for LoadRoutine, which
 * fetches the maps, picks the recommendation and fills the menu, at once or when it becomes
 * visible. Begin then brings in the staff, whose lines depend on the pick. The widgets that lead
 * to a map meet in OnSelectedCallBack, which stores the map in the scene and moves on to its
 * stages. _MapDtos holds the last answer and is null if the request brought none.
 */
#include "outgame/map/event/EventMenuProcess.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "outgame/events/entrance/TermEventUtil.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/map/event/EventImage.h"
#include "outgame/map/event/EventMapUIMgr.h"
#include "outgame/map/event/EventMenuUI.h"
#include "outgame/map/event/EventScene.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/skeleton/HomeUIStaffAnchor.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map {
namespace {

constexpr int StaffId = 1;

Ref<EventScene> Scene() {
    return EventScene::Instance();
}

Ref<GameMainManager> Main() {
    return GameMainManager::Instance();
}

const char* RecommendedCue(const Row<WorldMapMaster>& map) {
    // No map counts as Normal, and so takes the default line together with the types not named
    // here, such as TowerEvent and Growth.
    switch (map ? map->MapType : MapType::Normal) {
    case MapType::Event:
        return "V501_20001";
    case MapType::Raid:
        return "V502_20001";
    case MapType::Multi:
        return "V503_20001";
    default:
        return "V504_20001";
    }
}

} // namespace

DESCRIBE(EventMenuProcess) {
    FIELDS(_menuUI, _recomendedBtn, _staffAnimator, _staff, _recomendedUI, _raidBtn, _multiBtn, _archiveBtn,
           _leavingVoiceSpanSec, _tapStuff);
}

void EventMenuProcess::WhenCreated() {
    // Bound once, but _recommendMap is read at the tap, so a later pick needs no new listener. A
    // tap before the first pick passes null, which OnSelectedCallBack ignores.
    _recomendedBtn.SetListener(Bind(this, [this] { OnSelectedCallBack(_recommendMap); }));
}

Routine EventMenuProcess::Ready(bool progress) {
    _staff->Owner().SetActive(false);
    const Ref<EventScene> scene = Scene();
    const Ref<Event::EventMapUIMgr> ui = scene->UIMgr();
    if (!progress) {
        // Has to come before SetMode, which may make another set current: the return is played on
        // the set that was showing.
        if (const auto* set = ui->ModeUI(); set && set->Animator) {
            set->Animator->Play("ReturnMap");
        }
    }
    ui->SetMode(EventMapMode::Normal);
    _archiveBtn->SetListener([] { GameSceneManager::Instance()->MoveNextScene(SceneID::Archive, nullptr, true); });
    co_await LoadRoutine();
    scene->JumpIn = false;
}

Routine EventMenuProcess::LoadRoutine() {
    const Ref<EventScene> scene = Scene();
    _recomendedUI->Owner().SetActive(false);
    _menuUI->Clear();
    Main()->SetOverlapLoading(true);
    scene->UIMgr()->SetCanvasLayer(false);
    if (!scene->UIMgr()->ModeUI()) {
        scene->UIMgr()->SetMode(EventMapMode::Normal);
    }
    // Cleared before the request, so that a failed one cannot pass off the maps of an earlier
    // visit as new.
    _MapDtos = nullptr;
    co_await Main()->SendRequest<MapResponse>(
        [](INetworkManager& api, OnAnswer<MapResponse> answer) { api.GetMaps(answer); },
        Bind(this, [this](Answer<MapResponse> answer) { _MapDtos = answer; }));
    co_await MakeRecomended();
    if (_menuUI->Owner().ActiveInHierarchy()) {
        OnMenuUIVisible(true);
    } else {
        // The menu is not on screen yet, so filling it is left to the moment when it appears.
        _menuUI->OnVisible = Bind(this, &EventMenuProcess::OnMenuUIVisible);
    }
    Main()->SetNowLoading(false);
}

void EventMenuProcess::OnMenuUIVisible(bool visible) {
    if (!visible || !_MapDtos) {
        return;
    }
    // This hook serves once. It is taken down first because UpdateUINode puts OnUIVisible in its
    // place; the other way round, the new hook would be lost.
    _menuUI->OnVisible = nullptr;
    UpdateUINode(*_MapDtos);
}

Routine EventMenuProcess::MakeRecomended() {
    if (!_MapDtos) {
        Main()->SetOverlapLoading(false);
        co_return;
    }
    Main()->SetOverlapLoading(true);
    const MapDto* pick = nullptr;
    std::vector<const MapDto*> candidates;
    const MapDto* growth = nullptr;
    // The pointers pick, growth and candidates point into this answer. The requests in the loop
    // suspend the routine, and _MapDtos could be replaced meanwhile; this copy keeps the records
    // alive.
    const std::shared_ptr<MapResponse> answer = _MapDtos;
    for (const MapDto& record : answer->Maps) {
        const Row<WorldMapMaster> row = QuestMasterItemEx::MakeMap(record);
        if (!row) {
            continue;
        }
        switch (row->MapType) {
        case MapType::Event:
        case MapType::TowerEvent:
            // The pick keeps the value that the server gave it and yields only to a row that weighs more; on a tie
            // the earlier one stays.
            if (!pick || pick->AppearValue < row->AppearValue) {
                pick = &record;
            }
            break;
        case MapType::Raid:
        case MapType::Multi: {
            const Cell<int64_t> left(0);
            // Each raid or multi map costs a request of its own, one after another. The cell
            // starts at 0, so a map whose stages cannot be fetched is not a candidate.
            co_await CheckEnableMap(row->GroupId, [left](int64_t seconds) { left.Set(seconds); });
            if (*left > 0) {
                candidates.push_back(&record);
            }
            break;
        }
        case MapType::Growth:
            growth = &record;
            break;
        default:
            break;
        }
    }
    // Events come first, the one with the greatest AppearValue: of 10, 30 and 30, the first 30.
    // Raid and multi maps that still have time left are drawn by lot only when there is no event,
    // and the growth map is the last resort. With none of these the banner stays as LoadRoutine
    // left it, hidden.
    if (!pick && !candidates.empty()) {
        pick = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    }
    if (!pick) {
        pick = growth;
    }
    if (const Row<WorldMapMaster> row = pick ? QuestMasterItemEx::MakeMap(*pick) : nullptr) {
        if (const Ref<AnimatorCtrl> animator = _recomendedUI->GetComponent<AnimatorCtrl>()) {
            animator->Play("In");
        } else {
            _recomendedUI->Owner().SetActive(true);
        }
        _recommendMap = row;
        _recomendedUI->SetMap(row);
        // Only events show the date at which they end; the empty text for the others clears what
        // an earlier pick left and hides the line.
        if (row->MapType == MapType::Event || row->MapType == MapType::TowerEvent) {
            _recomendedUI->SetTo(row->To);
        } else {
            _recomendedUI->SetRemainingTime(std::string_view());
        }
    }
    Main()->SetOverlapLoading(false);
}

// Passes on the shortest time left among the group's stages, or 0 without an answer or without
// stages. With 500, 0 and 900 seconds the result is 0, so one stage that has run out is enough to
// keep the map from being recommended.
Routine EventMenuProcess::CheckEnableMap(int groupId, Action<int64_t> result) {
    const Cell<int64_t> least(0);
    co_await Main()->SendRequest<StageResponse>(
        [groupId](INetworkManager& api, OnAnswer<StageResponse> answer) { api.GetStages({groupId}, answer); },
        [least](Answer<StageResponse> answer) {
            if (!answer || answer->Stages.empty()) {
                return;
            }
            // The search starts from the first stage and not from 0, which would win against every
            // positive time.
            int64_t smallest = answer->Stages.front().RemainTime;
            for (const StageDto& stage : answer->Stages) {
                smallest = std::min(smallest, stage.RemainTime);
            }
            least.Set(smallest);
        });
    result(*least);
}

// Sorts the maps by type: events, tower events and growth maps go into the menu, while raid and
// multi maps go to the side buttons. There is one slot for each of those two, so a later row of
// the same type replaces the earlier one.
void EventMenuProcess::UpdateUINode(const MapResponse& answer) {
    if (answer.Maps.IsNull()) {
        return;
    }
    _menuUI->OnSelected = Bind(this, &EventMenuProcess::OnSelectedCallBack);
    _menuUI->OnVisible = Bind(this, &EventMenuProcess::OnUIVisible);
    const Ref<EventScene> scene = Scene();
    for (const MapDto& record : answer.Maps) {
        const Row<WorldMapMaster> row = QuestMasterItemEx::MakeMap(record);
        if (!row) {
            continue;
        }
        switch (row->MapType) {
        case MapType::Event:
        case MapType::TowerEvent:
        case MapType::Growth:
            _menuUI->Add(row);
            break;
        case MapType::Raid:
            scene->RaidMap = row;
            // The tap reads the map from the scene at that moment, so the listener follows
            // whatever RaidMap holds by then.
            _raidBtn->SetListener(Bind(this, [this] { OnSelectedCallBack(Scene()->RaidMap); }));
            break;
        case MapType::Multi:
            scene->MultiMap = row;
            _multiBtn->SetListener(Bind(this, [this] { OnSelectedCallBack(Scene()->MultiMap); }));
            break;
        default:
            break;
        }
    }
}

void EventMenuProcess::OnUIVisible(bool visible) {
    if (!visible) {
        _staffAnimator->Owner().SetActive(false);
        _menuUI->Clear();
        return;
    }
    // The action is taken out before it is called, so it runs once and may itself leave a new one
    // for the next time.
    if (const Action<> action = std::exchange(_OnUIVisibleAction, nullptr)) {
        action();
    }
}

void EventMenuProcess::OnSelectedCallBack(Row<WorldMapMaster> map) {
    if (!map) {
        return;
    }
    // A tower event has its own entrance outside this chain of processes, so neither the scene's
    // map nor the staff is touched.
    if (map->MapType == MapType::TowerEvent) {
        TermEventUtil::JumpEventEntrance(map->GroupId);
        return;
    }
    const Ref<EventScene> scene = Scene();
    scene->Map = map;
    scene->NextProcess(EventScene::ProcessID::EventStage);
    // From here on the staff is leaving: without the listener she no longer answers taps, and a
    // counter of 0 keeps UpdateProcess from starting another line.
    _tapStuff.SetListener(nullptr);
    _leavingCounter = 0;
    _staffAnimator->Play("Out");
    if (_staffAnimator->IsPlaying()) {
        _staffAnimator->OnAnimationEnd().Add(this, [this] { _staffAnimator->Owner().SetActive(false); });
    }
}

void EventMenuProcess::Begin() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->TryFirstTips();
    }
    ReadyStaff();
}

void EventMenuProcess::ReadyStaff() {
    // In Resume, Begin follows a Ready that waited for the server, and another process may have
    // become current in the meantime.
    if (!IsCurrent()) {
        return;
    }
    _leavingCounter = 0;
    _staff->StaffID = StaffId;
    _staff->Owner().SetActive(true);
    _staffAnimator->Play("In");
    // She speaks, and can be tapped, only once she has finished coming in. The first line also
    // starts the countdown in UpdateProcess.
    _staffAnimator->OnAnimationEnd().Add(this, [this] {
        PlayRecomendedVoice();
        _tapStuff.SetListener(Bind(this, &EventMenuProcess::OnTapStaff));
    });
}

void EventMenuProcess::OnTapStaff() {
    if (_staff->Owner().ActiveInHierarchy() && !_staffAnimator->IsPlaying()) {
        PlayStuffVoice("V504_20001_tap");
    }
}

void EventMenuProcess::PlayStuffVoice(const std::string& cue) {
    _staff->PlayVoice(cue);
    // Every line winds the countdown up again. With a span of 30 seconds, a tap 20 seconds after
    // the last line moves the next idle line to 50.
    _leavingCounter = _leavingVoiceSpanSec;
}

void EventMenuProcess::PlayRecomendedVoice() {
    PlayStuffVoice(RecommendedCue(_recommendMap));
}

void EventMenuProcess::UpdateProcess() {
    // Zero or less means that no countdown is running. When one runs out, the idle line goes
    // through PlayStuffVoice, which starts it anew, so the line repeats for as long as she is left
    // alone.
    if (_leavingCounter <= 0) {
        return;
    }
    _leavingCounter -= Time::Delta();
    if (_leavingCounter <= 0) {
        PlayStuffVoice("V505_20001");
    }
}

void EventMenuProcess::RemoveSideListeners() const {
    _raidBtn->SetListener(nullptr);
    _multiBtn->SetListener(nullptr);
    _archiveBtn->SetListener(nullptr);
}

void EventMenuProcess::End() {
    RemoveSideListeners();
    _menuUI->Out();
    const Ref<AnimatorCtrl> banner = _recomendedUI->GetComponent<AnimatorCtrl>();
    if (banner && _recomendedUI->Owner().ActiveInHierarchy()) {
        _staff->StopVoice();
        banner->Play("Out");
        // The picture has to stay until "Out" has ended, so it is disposed of and hidden only in
        // the callback, which holds its own ref to the header.
        const Ref<Event::EventStageHeaderUI> header = _recomendedUI;
        banner->OnAnimationEnd().Add(this, [header] {
            if (header) {
                header->Dispose();
                header->Owner().SetActive(false);
            }
        });
    }
}

// Only the buttons are let go here; the menu and the banner stay as they are, unlike in End.
// Resume sets the listeners again by way of Ready.
void EventMenuProcess::Overwritten() {
    RemoveSideListeners();
}

Routine EventMenuProcess::Resume(ParamArgumentsPtr) {
    if (!IsCurrent()) {
        co_return;
    }
    // Asks the server for the maps again and makes a new pick. The false has Ready play
    // "ReturnMap" on the set that is showing.
    co_await Ready(false);
    Begin();
}

} // namespace Tamsel::Map
