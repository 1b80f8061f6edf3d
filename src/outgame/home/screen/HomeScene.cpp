/*
 * Runs the home scene from loading to disposal and keeps its background in step with the hour.
 * ReadyScene prepares background, model and voices and then readies the Home process; StartScene,
 * which has to follow it, begins that process and connects touch and sound events. Overwritten
 * gives up the model and the background, so Resume goes through both steps again. EachFrame drives
 * the processes, but not while _isLoading is set.
 */
#include "outgame/home/screen/HomeScene.h"

#include "app/main/GameMainManager.h"
#include "battle/presentation/camera/CameraViews.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"
#include "masterdata/MasterManager.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/screen/HomeUI.h"
#include "userdata/UserData.h"
#include "util/extensions/ComponentEx.h"
#include "util/input/PinchManager.h"

namespace Tamsel::Home {

DESCRIBE(HomeScene) {
    FIELDS(UI, _tapArea, SpineSortingLayer, BGAnchor, _pinchManager, _characterLimitScale);
}

void HomeScene::AwakeScene() {
    // Processes are found as components of the scene's own node and filed under their ids, so a
    // new sub-screen has to sit on this node with an id of its own.
    for (const Ref<HomeProcessBace>& process : Owner().GetComponents<HomeProcessBace>()) {
        _procMgr.Add(process->ProcID(), process);
    }
}

Routine HomeScene::ReadyScene(ParamArgumentsPtr args) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    Owner().SetActive(true);
    main->SetNowLoading(true);
    _isLoading = true;
    co_await HomeSceneCommon::ReadyScene(args);
    co_await Until([] { return MasterManager::Instance()->IsMasterLoaded() && MasterManager::Current().PCItem; });

    // CalcAmbience has to come first: it removes a background that no longer fits, and
    // MakeAmbienceBG does nothing while one is standing.
    CalcAmbience();
    MakeAmbienceBG();
    SetSpine();
    LoadMemberVoices();

    main->SetNowLoading(false);
    // Cleared before the process is readied, so EachFrame already updates the manager during that
    // wait.
    _isLoading = false;
    co_await NextProcessReady(ProcessID::Home, args);
}

void HomeScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
        common->SetHomeHeader("Home");
        common->EnableCmnMenu();
    }
    _procMgr.Begin();
    UntilDisabled(_pinchManager->OnPinchScale().Add(this, &HomeScene::OnPinch));

    // Every return home starts the screen again.
    _sequencerEvents.Dispose();
    _sequencerEvents = Audio::SequencerEvents().Add(this, &HomeScene::OnSequencerEvent);
    _eventTriggerCtrl.Dispose();
    _eventTriggerCtrl.init(_tapArea);
    _eventTriggerCtrl.Add(PointerEventType::PointerClick, Bind(this, &HomeScene::OnTap));
    GameMainManager::Instance()->PlayHomeTimeZoneSounds();
}

void HomeScene::Pause() {
    HomeSceneCommon::Pause();
    if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
        common->DisableCmnMenu();
    }
    StopSounds();
}

void HomeScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    RemoveBackground();
    RemoveSpine();
    StopSounds();
    _procMgr.Overwritten();
    Owner().SetActive(false);
}

Routine HomeScene::Resume(ParamArgumentsPtr args) {
    co_await ReadyScene(args);
    StartScene();
}

void HomeScene::DisposeScene() {
    RemoveBackground();
    RemoveSpine();
    Owner().SetActive(false);
    _sequencerEvents.Dispose();
    StopSounds();
}

void HomeScene::EachFrame() {
    // Stands before the loading check, so a model that arrives during loading is still placed. One
    // that arrives in frame 100 is placed in frame 101 at the earliest.
    if (_spineArrivedFrame && Time::FrameCount() > *_spineArrivedFrame) {
        PlaceSpine();
    }
    if (_isLoading) {
        return;
    }
    _procMgr.update();
    // Opens the way for the next tap; OnTap ignores further ones until this has run.
    IsClick = false;

    // A face lasts only as long as the line that asked for it.
    if (!IsVoicePlaying() && SpineObject && SpineObject->Motion() != "Idle" && SpineObject->Motion() != "Tap") {
        // "Tap" is exempt so that the answer to a tap can play out, and "Idle" so that it is not
        // started afresh every frame.
        SpineObject->LoopMotion("Idle");
    }
}

void HomeScene::NextProcess(ProcessID id) {
    // Begin waits until the process is ready. ReadyScene passes no such callback, because
    // StartScene calls Begin itself.
    StartRoutine(NextProcessReady(id, nullptr, Bind(this, [this] { _procMgr.Begin(); })));
}

Routine HomeScene::NextProcessReady(ProcessID id, ParamArgumentsPtr args, Action<> onReady) {
    // End is no process to move to: it closes the manager, and onReady is not called.
    if (id == ProcessID::End) {
        _procMgr.End();
        co_return;
    }
    co_await (args ? _procMgr.Next(id, args) : _procMgr.Next(id));
    onReady();
}

void HomeScene::CalcAmbience() {
    const TimeZone now = GameMainManager::Instance()->GetCurrentTimeZone();
    const auto row = std::ranges::find(_timeZoneBgs, now, &BackgroundData::TimeZone);
    // The exchange stores the new background and compares the old. From Daytime to Evening it
    // changes from Daytime to Night, so the old one goes; from Night to MidNight both rows say
    // LateNight, and it stays. An hour without a row changes nothing.
    if (row != _timeZoneBgs.end() && std::exchange(_nowBg, row->BG) != row->BG) {
        RemoveBackground();
    }
}

void HomeScene::MakeAmbienceBG() {
    if (BGEntity) {
        return;
    }
    const auto path =
        MasterManager::Current().UIMasterItem->GetHomeBGPath(UserData::Current()->SelectedHomeBGId(), _nowBg);
    _bgRes.Load(path.value_or(""), Bind(this, [this](Ref<Node> prefab) {
                    BGEntity = ComponentEx::InstantiatePregfab(prefab, BGAnchor);
                    const Ref<HomeCommon> common = HomeCommon::Instance();
                    if (const auto view = BGAnchor->GetComponent<Battle::Presentation::RepositionCameraView>();
                        view && common) {
                        view->ReUpdate(common->CommonCamera());
                    }
                }));
}

void HomeScene::RemoveBackground() {
    // The reference is emptied along with the node, which is what lets MakeAmbienceBG build again.
    Destroy(std::exchange(BGEntity, nullptr));
    _bgRes.Dispose();
}

} // namespace Tamsel::Home
