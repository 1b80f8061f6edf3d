/*
 * Drives a story as a state machine: Init fills the command tables, waits for the master data,
 * fetches the book and enters Load, and LoadStep preloads bundles before the first row starts.
 * ExecCommandStart then runs a row's start action once, and ExecCommandUpdate runs its per-frame
 * action until NextCommand or SkipCommand moves the index and enters ExecCommand again, or End.
 * Dialogs and the backlog share one halt flag, _isStop: while it is set, row actions do not run
 * and NextCommand refuses to move. Answers that arrive late compare _rowSerial with the value they
 * captured, so they cannot move on a row that is not theirs.
 */
#include "story/player/LineScenarioManager.h"

#include "api/measure/TapjoyWrapper.h"
#include "app/main/MainDialogs.h"
#include "app/main/MainServices.h"
#include "app/settings/StorySettings.h"
#include "app/title/TouchController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/format/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/routine/Timers.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "masterdata/MasterManager.h"
#include "masterdata/text/MainTexts.h"
#include "sound/BgmManager.h"
#include "sound/SoundManager.h"
#include "sound/voices/ScenarioVoiceController.h"
#include "story/book/ScenarioBookFactory.h"
#include "story/dynamic/CutSceneCtrl.h"
#include "story/dynamic/DynamicSceneCtrl.h"
#include "story/dynamic/UIFade.h"
#include "story/talk/LineBalloonController.h"
#include "story/windows/ScenarioItemWindow.h"
#include "story/windows/ScenarioLogController.h"
#include "ui/text/BalloonControllerBase.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/StringEx.h"
#include "util/playback/AnimatorCtrl.h"

#include <algorithm>

namespace Tamsel {

namespace {

/// How far the backlog is moved aside while it settles on its newest end, so that it does not show half laid out.
constexpr float LogAsideDistance = 2000;
constexpr int LogSettleFrames = 3;

} // namespace

DESCRIBE(LineScenarioManager) {
    FIELDS(_leftBalloonPrefab, _rightBalloonPrefab, _centerBalloonPrefab, _leftLineCutInPrefab, _rightLineCutInPrefab,
           _centerLineCutInPrefab, _itemPrefab, _logControllerPrafab, _emotionSetting, _lineBalloonSetting,
           _lineBalloonMakinaSetting, _lineBalloonDynamicSetting, _lineBalloonDynamicMakinaSetting,
           _dynamicWindowSetting, _textParentTransform, _cutSceneParentTransform, _dynamicSceneCtrl,
           _logParentRectTransform, _backGround, _placeName, _bgEffectAnimatorCtrl, _bgMaskAnimator,
           _effectParentRectTransform, _scrollView, _skipButton, _autoButton, _logButton, _skipIconTransform,
           _skipTextTransform, _autoOffIconTransform, _autoOnIconTransform, _autoOnFastIconTransform,
           _autoOffTextTransform, _autoOnTextTransform, _autoOnFastTextTransform, _nextAnchorAnim, _touchController,
           _movieCanvasScaler, _movieAnchor, _movieBackGround, _moviePrefab, _rotateMovieButton, _movieSkipButton,
           _movieSkipAnchor, _SkipMaskWindow, _fade);
    METHODS(SkipMovie, OnMovieRotateButton, AutoSkip, OnValueChange);
    // These names match the default values of _bgMaskOn, _bgMaskOff and the three _nextAnchor
    // strings in the header, so a change on one side needs the same change on the other.
    type.States("_bgMaskAnimator", {"On", "Off"});
    type.States("_nextAnchorAnim", {"On", "Off", "CutIn"});
}

void LineScenarioManager::WhenCreated() {
    // The machine exists from creation on, but its states are added only in Init.
    scenarioFSM = std::make_unique<StateMachine<ScenarioState>>(Ref<Component>(this));
}

void LineScenarioManager::DestroyWarrapper(const Ref<Node>& node) {
    if (node) {
        Destroy(node);
    }
}

// Stores the index before the wanted one, because the NextCommand that follows TakeForcedJump adds
// one. With 20 rows, a call with 7 stores 6 and the story goes on at 7; a call with 20 or more is
// ignored. The request stays pending until a per-frame action that calls TakeForcedJump runs, and
// a later request replaces it.
void LineScenarioManager::SetForceChangeCurrentCommandIndex(int index) {
    if (index < static_cast<int>(_scenarios.size())) {
        _forceChangeCurrentCommandIndex = index - 1;
        _forceSkipCommand = true;
    }
}

// A command needs an entry in both tables. Without a start entry the row logs a warning, and
// without an update entry it is left on its first frame. Commands whose start does all the work
// have Next as their update, while BgOff moves on in its start and so has nothing left to update.
// StopDynamicScene rows are passed over by the jump that StartDynamicSceneUpdate makes.
void LineScenarioManager::BuildCommandTables() {
    using C = ScenarioCommand;
    using M = LineScenarioManager;
    _startExecCommands = {
        {C::LineOn, &M::LineOnStart},
        {C::LineCutIn, &M::LineCutInStart},
        {C::ResetLine, &M::ResetLineStart},
        {C::DynamicCutScene, &M::DynamicCutSceneStart},
        {C::StartDynamicScene, &M::StartDynamicSceneStart},
        {C::StopDynamicScene, &M::Nothing},
        {C::ItemIn, &M::ItemInStart},
        {C::FadeIn, &M::FadeInStart},
        {C::FadeOut, &M::FadeOutStart},
        {C::PlaceName, &M::PlaceNameStart},
        {C::Bg, &M::BgStart},
        {C::BgEffect, &M::BgEffectStart},
        {C::BgOff, &M::Next},
        {C::PlayEffect, &M::PlayEffectStart},
        {C::StopEffect, &M::StopEffectStart},
        {C::SoundPlay, &M::SoundPlayStart},
        {C::SoundStop, &M::SoundStopStart},
        {C::Movie, &M::MovieStart},
        {C::Wait, &M::WaitStart},
    };
    _updateExecCommands = {
        {C::LineOn, &M::LineOnUpdate},
        {C::LineCutIn, &M::LineCutInUpdate},
        {C::ResetLine, &M::Next},
        {C::DynamicCutScene, &M::DynamicCutSceneUpdate},
        {C::StartDynamicScene, &M::StartDynamicSceneUpdate},
        {C::StopDynamicScene, &M::Nothing},
        {C::ItemIn, &M::ItemInUpdate},
        {C::FadeIn, &M::FadeInUpdate},
        {C::FadeOut, &M::FadeOutUpdate},
        {C::PlaceName, &M::Next},
        {C::Bg, &M::Next},
        {C::BgEffect, &M::BgEffectUpdate},
        {C::BgOff, &M::Nothing},
        {C::PlayEffect, &M::PlayEffectUpdate},
        {C::StopEffect, &M::StopEffectUpdate},
        {C::SoundPlay, &M::Next},
        {C::SoundStop, &M::Next},
        {C::Movie, &M::MovieUpdate},
        {C::Wait, &M::WaitUpdate},
    };
}

// Must run to its end before the scene relies on the player: the tables, the states and the rows
// are all filled here. The scenario arguments are taken by value, so they stay valid across the
// waits.
Routine LineScenarioManager::Init(LineScenarioParamArguments scenarioParamArguments) {
    if (_scrollView) {
        _eventTriggerCtrl.init(Ref<Component>(_scrollView));
        _eventTriggerCtrl.Add(PointerEventType::Drag, Bind(this, [this] {
                                  // The balloons are looked up at each drag, so those added to the
                                  // backlog since Init are reached too.
                                  for (const auto& balloon :
                                       _logParentRectTransform->GetComponentsInChildren<BalloonControllerBase>()) {
                                      balloon->GlayOff();
                                  }
                              }));
    }
    BuildCommandTables();
    scenarioFSM->AddState(ScenarioState::Idle);
    scenarioFSM->AddState(ScenarioState::Load, Bind(this, &LineScenarioManager::LoadStep));
    scenarioFSM->AddState(ScenarioState::ExecCommand, Bind(this, &LineScenarioManager::ExecCommandStart),
                          Bind(this, &LineScenarioManager::ExecCommandUpdate));
    scenarioFSM->AddState(ScenarioState::End, Bind(this, &LineScenarioManager::EndStep));

    _currentCommandIndex = 0;
    _isScenarioEnd = false;
    _isStop = false;
    _storyId = scenarioParamArguments.StoryId;
    TapjoyWrapper::TrackEventQuestStartNewUser(scenarioParamArguments.QuestId);

    // The wait covers both a manager that does not exist yet and one that is still loading.
    co_await Until([] {
        const Ref<MasterManager> masters = MasterManager::Instance();
        return masters && masters->IsMasterLoaded();
    });

    // The callback holds its own copy of the cell, and both copies share one state; that is how
    // the book gets from the callback to the lines after the wait.
    const Cell<ScenarioBookListenerState> book;
    co_await ScenarioBookFactory::Create(scenarioParamArguments.StoryId, scenarioParamArguments.GroupId,
                                         scenarioParamArguments.StageId, scenarioParamArguments.QuestId,
                                         [book](ScenarioBookListenerState state) { *book = std::move(state); });
    _scenarios = std::move(book->Scenarios);
    _characters = std::move(book->Characters);
    _quest = book->Quest;

    BgmManager::Instance()->Stop();
    scenarioFSM->ChangeState(ScenarioState::Load);
    // Set once the rows are in and Load has been entered, which does not mean that the preload has
    // finished.
    _isInitialized = true;
}

void LineScenarioManager::ScenarioUpdate() {
    // The row has to run before the mark is dropped below. In the other order TakeTap would find
    // the release without its mark and take a tap on an upper control for a tap on the story.
    scenarioFSM->Update(Time::Delta());
    if (_dynamicSceneCtrl) {
        _dynamicSceneCtrl->ScenarioUpdate(Time::Delta());
    }
    // The release that belongs to an upper control's tap has come and gone, even when the row in play takes no taps:
    // kept any longer, the mark would swallow the next tap meant for the story.
    if (_isUpperUITap && _touchController && _touchController->IsReleaseMoment()) {
        _isUpperUITap = false;
    }
}

// Collects the lower-cased Value1 of the background and animation rows as bundle names, repeats
// included, and leaves the Load state only when the preload answers. Current() may not be called
// on an empty book, since its at() would throw, so that case goes to End without touching a row.
void LineScenarioManager::LoadStep() {
    KestroFW::Names bundles;
    for (const ScenarioDto& row : _scenarios) {
        if (row.Command == ScenarioCommand::Bg || row.Command == ScenarioCommand::PlayAnimation) {
            bundles.push_back(Strings::ToLower(row.Value1));
        }
    }
    ScenarioVoiceController::Instance()->Init(_storyId);
    MainServices::AssetBundleFacade()->AssetBundle_Preload(bundles, {},
                                                           Bind(this,
                                                                [this] {
                                                                    if (_scenarios.empty()) {
                                                                        // A book always holds a row; one that came
                                                                        // without any simply ends.
                                                                        scenarioFSM->ChangeState(ScenarioState::End);
                                                                        return;
                                                                    }
                                                                    scenarioFSM->ChangeState(
                                                                        ScenarioState::ExecCommand);
                                                                }),
                                                           0);
}

// Keeps one broken row from stopping the story: a NullReference thrown by its action is logged and
// the row is left. DynamicSceneRowCount throws this type on purpose to get the same treatment.
// Other exceptions pass through.
void LineScenarioManager::RunGuarded(CommandAction action) {
    try {
        (this->*action)();
    } catch (const NullReference& missing) {
        Log::Error("Story {} row {}: {}", _storyId, Current().SequenceId, missing.what());
        NextCommand();
    }
}

// Can be entered while the player is halted, for example when the preload answers while the skip
// question is open. The start is then only noted, and ClearStopNextFrame calls this method again
// when the halt ends.
void LineScenarioManager::ExecCommandStart() {
    if (_isStop) {
        _startPending = true;
        return;
    }
    _startPending = false;
    _rowGivenUp = false;
    // The serial changes before the action runs, so a load begun by the action captures this row's
    // number and answers meant for earlier rows no longer match.
    ++_rowSerial;
    const ScenarioDto& row = Current();
    // Each row counts its auto time from zero; a rest left over from the row before would cut it
    // short.
    _autoTime = 0;
    ShowUpperButtons(row.Command == ScenarioCommand::Movie);
    const int serial = _rowSerial;
    if (const auto action = _startExecCommands.find(row.Command); action != _startExecCommands.end()) {
        RunGuarded(action->second);
    } else {
        Log::Warning("Story {} row {}: the player has no action for {}", _storyId, row.SequenceId,
                     EnumToString(row.Command));
    }
    // The start may have moved on to a row of its own, which has played its voice already.
    if (serial == _rowSerial && _currentCommandIndex < static_cast<int>(_scenarios.size())) {
        PlayVoice(Current().Voice);
    }
}

// Because of the first check, row timers, fades and movie ends are not looked at during a halt. A
// row that gave up meanwhile is left here, on the first frame that may move on.
void LineScenarioManager::ExecCommandUpdate() {
    if (_isStop || _startPending) {
        return;
    }
    if (_rowGivenUp) {
        _rowGivenUp = false;
        NextCommand();
        return;
    }
    if (const auto action = _updateExecCommands.find(Current().Command); action != _updateExecCommands.end()) {
        RunGuarded(action->second);
    } else {
        // A row that nothing plays would hold the story for good.
        NextCommand();
    }
}

// Changes nothing unless all three upper buttons are set, although the skip button itself is only
// tested. During a movie the auto and log buttons give way to the movie layer.
void LineScenarioManager::ShowUpperButtons(bool forMovie) {
    if (!_skipButton || !_autoButton || !_logButton) {
        return;
    }
    _autoButton->Owner().SetActive(!forMovie);
    _logButton->Owner().SetActive(!forMovie);
    ComponentEx::SetActiveSafe(_movieAnchor, forMovie);
    ComponentEx::SetActive(_movieBackGround, forMovie);
}

void LineScenarioManager::PlayVoice(const std::string& voice) const {
    if (!voice.empty()) {
        ScenarioVoiceController::Instance()->Play(voice);
    }
}

// Does nothing while halted, so a caller that must not lose its request has to remember it, as
// GiveUpRow does. On the last row, index 19 of 20, the test 19 >= 19 leads to End.
void LineScenarioManager::NextCommand() {
    if (_isStop) {
        return;
    }
    Screen::SetOrientation(ScreenOrientation::Portrait);
    if (_currentCommandIndex >= static_cast<int>(_scenarios.size()) - 1) {
        scenarioFSM->ChangeState(ScenarioState::End);
    } else {
        ++_currentCommandIndex;
        scenarioFSM->ChangeState(ScenarioState::ExecCommand);
    }
    ResetNextAnchor(_nextAnchorOff);
}

void LineScenarioManager::GiveUpRow() {
    if (_isStop) {
        _rowGivenUp = true;
        return;
    }
    NextCommand();
}

// Moves over several rows at once, counted from the current one. With 20 rows and index 15, a
// count of 4 lands on the last row and a count of 5 ends the story. Unlike NextCommand it does not
// look at the halt itself; its caller here runs only from ExecCommandUpdate, which does.
void LineScenarioManager::SkipCommand(int count) {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    if (_currentCommandIndex + count >= static_cast<int>(_scenarios.size())) {
        scenarioFSM->ChangeState(ScenarioState::End);
    } else {
        _currentCommandIndex += count;
        scenarioFSM->ChangeState(ScenarioState::ExecCommand);
    }
}

// Clears the other triggers before setting the wanted one, so that one set earlier and not yet
// used cannot fire afterwards and undo it.
void LineScenarioManager::ResetNextAnchor(const std::string& shown) {
    if (!_nextAnchorAnim) {
        return;
    }
    for (const std::string* trigger : {&_nextAnchorOn, &_nextAnchorOff, &_nextAnchorCutIn}) {
        if (*trigger != shown) {
            _nextAnchorAnim->ResetTrigger(*trigger);
        }
    }
    _nextAnchorAnim->SetTrigger(shown);
}

// Only places the index before the target and clears the request; the caller still has to move on
// with NextCommand to reach the wanted row.
bool LineScenarioManager::TakeForcedJump() {
    if (!_forceSkipCommand) {
        return false;
    }
    _currentCommandIndex = _forceChangeCurrentCommandIndex;
    _forceSkipCommand = false;
    return true;
}

// Call it at most once a frame: the first call on a marked release clears the mark and answers
// false, and a second call in that frame would answer true.
bool LineScenarioManager::TakeTap() {
    if (!_touchController || !_touchController->IsReleaseMoment()) {
        return false;
    }
    // An upper control hears its tap a frame before the touch's release shows, so the mark waits for that release.
    if (_isUpperUITap) {
        _isUpperUITap = false;
        return false;
    }
    return true;
}

// Every mode other than Auto gets the short time, None included, so a caller for which None means
// waiting has to test that itself.
float LineScenarioManager::AutoThreshold() const {
    return _autoState == AutoState::Auto ? AUTO_TIME : AUTO_FAST_TIME;
}

// Goes from None to Auto to FastAuto and back, as (2 + 1) % 3 is 0. Length counts the modes, so a
// new one belongs before it.
void LineScenarioManager::AutoSkip() {
    _autoState =
        static_cast<Tamsel::AutoState>((static_cast<int>(_autoState) + 1) % static_cast<int>(AutoState::Length));
}

// The halt lasts one frame longer than the dialog or backlog that caused it, so rows do not see
// the touch that closed it as a tap of their own. A row whose start was held back is started by a
// direct call, because the machine is already in ExecCommand.
void LineScenarioManager::ClearStopNextFrame() {
    AfterFrames(1, Bind(this,
                        [this] {
                            _isStop = false;
                            if (_startPending && scenarioFSM->CurrentState() == ScenarioState::ExecCommand) {
                                ExecCommandStart();
                            }
                        }))
        .UntilDestroyed(*this);
}

void LineScenarioManager::SkipConfirmation() {
    if (_isStop) {
        return;
    }
    // Set before the dialog opens, which also turns away a second tap on the skip button and keeps
    // the backlog shut.
    _isStop = true;
    ComponentEx::SetActive(_SkipMaskWindow, true);
    const auto text = [](const std::string& value) { return StringEx::ReplaceNewLine(value); };
    StartRoutine(MainDialogs::ShowDialogYN("", _quest ? text(_quest->Name) : "", _quest ? text(_quest->Caption) : "",
                                           text(MainTexts::GetCommonTxt("SkipScenario")), nullptr, false, true,
                                           Bind(this, &LineScenarioManager::OnSkip)));
}

void LineScenarioManager::OnSkip(bool isSkip) {
    ComponentEx::SetActive(_SkipMaskWindow, false);
    if (isSkip) {
        // The halt is left on after a yes, so a late NextCommand cannot bring the story back from
        // End.
        _isSkipped = true;
        scenarioFSM->ChangeState(ScenarioState::End);
    } else {
        ClearStopNextFrame();
    }
}

void LineScenarioManager::SetUpperIconsActive(bool active) {
    for (const Ref<Node>& node :
         {_skipIconTransform, _skipTextTransform, _autoOffIconTransform, _autoOnIconTransform, _autoOnFastIconTransform,
          _autoOffTextTransform, _autoOnTextTransform, _autoOnFastTextTransform}) {
        ComponentEx::SetActiveSafe(node, active);
    }
}

void LineScenarioManager::DispLog(bool isDisp) {
    // Opening needs a running player and closing needs a halted one, since the backlog itself sets
    // the halt.
    if ((isDisp && _isStop) || (!isDisp && !_isStop) || !_scrollView) {
        return;
    }
    // A skip question halts the player too. A request to close the backlog then stops here,
    // because the window is already hidden, and the halt that belongs to the question stays.
    if (_scrollView->Owner().ActiveSelf() == isDisp) {
        return;
    }
    _scrollView->Owner().SetActive(isDisp);
    if (isDisp) {
        _isStop = true;
        StartRoutine(OpenLog());
    } else {
        ClearStopNextFrame();
    }
    // The scene shows the auto icon of the mode in force; the skip and auto marks make way for the backlog.
    SetUpperIconsActive(!isDisp);
}

Ref<Node> LineScenarioManager::LogWindow() const {
    return _scrollView ? Ref<Node>(&_scrollView->Owner()) : nullptr;
}

// Reads the resting position first, then lets the window lay itself out off to the side, scrolls
// it and puts it back. The routine is started on the player, not on the window.
Routine LineScenarioManager::OpenLog() {
    const Ref<Node> view = &_scrollView->Owner();
    const Vec3 home = view->Position();
    view->SetPosition(home + Vec3(LogAsideDistance, 0, 0));
    co_await Frames(LogSettleFrames);
    // The window holds its list beside a heading and a close button, so the scroll rectangle may lie below it.
    if (const Ref<ScrollView> scroll = view->GetComponentInChildren<ScrollView>()) {
        scroll->SetNormalizedPosition({0, 0});
    }
    view->SetPosition(home);
}

void LineScenarioManager::SkipMovie() {
    if (_isStop || _isMovieSkip) {
        return;
    }
    _isStop = true;
    ComponentEx::SetActive(_SkipMaskWindow, true);
    StartRoutine(MainDialogs::ShowDialogYN("", "", MainTexts::GetCommonTxt("SkipMovieTitle"),
                                           MainTexts::GetCommonTxt("SkipMovie"), _movieSkipAnchor, false, true,
                                           Bind(this, [this](bool answer) {
                                               // After a yes the halt holds until the next frame,
                                               // and MovieUpdate then finds the skip mark. After a
                                               // no it drops at once, and ClearStopNextFrame still
                                               // starts a row that was held back.
                                               _isStop = answer;
                                               OnSkipMovie(answer);
                                           })));
}

// Only leaves a mark; the movie is taken down by MovieUpdate, through the same EndMovie as a movie
// that played to its end.
void LineScenarioManager::OnSkipMovie(bool isSkip) {
    if (isSkip) {
        _isMovieSkip = true;
    }
    ComponentEx::SetActive(_SkipMaskWindow, false);
    ClearStopNextFrame();
}

void LineScenarioManager::EndStep() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->StopAll();
    }
    ScenarioVoiceController::Instance()->Dispose();
    // Raised last, so whoever polls IsScenarioEnd finds sounds and voices already stopped.
    _isScenarioEnd = true;
}

} // namespace Tamsel
