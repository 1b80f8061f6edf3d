/*
 * Plays a range of a story's rows as a dynamic scene, with a state machine that enters one state
 * anew for each row. RegisterCommands sets the range and enters the first row, StartStep runs the
 * row's start action and its voice, and ScenarioUpdate drives UpdateStep, which runs the update
 * action. NextCommand leads to the next row or to the end state, which clears the scene away. The
 * owning story supplies the stop flag and the trigger names, so it has to be set before a step
 * runs.
 */
#include "story/dynamic/DynamicSceneCtrl.h"

#include "app/title/TouchController.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sound/voices/ScenarioVoiceController.h"
#include "story/dynamic/UIFade.h"
#include "story/player/LineScenarioManager.h"
#include "story/talk/LineBalloonController.h"
#include "story/windows/ScenarioLogController.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

namespace {

void DestroyChildren(const Ref<Node>& node) {
    if (node) {
        for (const Ref<Node>& child : node->Children()) {
            Destroy(child);
        }
    }
}

} // namespace

DESCRIBE(DynamicSceneCtrl) {
    FIELDS(_balloonPrefab, _logControllerPrafab, _characterAnchor, _characterSortingLayer, _characerOrderInLayer,
           _textAnchor, _logParentRectTransform, _backGround, _placeName, _effectParentRectTransform, _touchController);
    OPTIONAL_FIELDS(_characterAnimator, _nextAnchorAnim, _fade);
    type.States("_nextAnchorAnim", {"On", "Off", "CutIn"});
}

LineScenarioManager& DynamicSceneCtrl::Story() const {
    if (!_owner) {
        throw NullReference("the dynamic scene has no story");
    }
    return *_owner;
}

void DynamicSceneCtrl::BuildCommandTables() {
    using C = ScenarioCommand;
    using D = DynamicSceneCtrl;
    _startCommands = {
        {C::StartDynamicScene, &D::Next},
        {C::StopDynamicScene, &D::Next},
        {C::DynamicCharacterOn, &D::CharacterOnStart},
        {C::DynamicCharacterOff, &D::CharacterOffStart},
        {C::DynamicCharacterMotion, &D::CharacterMotionStart},
        {C::DynamicCharacterAnimator, &D::CharacterAnimatorStart},
        {C::DynamicLine, &D::LineStart},
        {C::DynamicResetLine, &D::ResetLineStart},
        {C::DynamicPlaceName, &D::PlaceNameStart},
        {C::DynamicBg, &D::BgStart},
        {C::DynamicPlayEffect, &D::PlayEffectStart},
        {C::DynamicStopEffect, &D::StopEffectStart},
        {C::DynamicPlaySound, &D::PlaySoundStart},
        {C::DynamicStopSound, &D::StopSoundStart},
        {C::DynamicFadeIn, &D::FadeInStart},
        {C::DynamicFadeOut, &D::FadeOutStart},
        {C::DynamicWait, &D::WaitStart},
    };
    // Lists the same commands as the table above. UpdateStep moves on at once for a command that
    // is missing here, so a row that takes time, such as a fade or a wait, would be cut short.
    _updateCommands = {
        {C::StartDynamicScene, &D::Nothing},
        {C::StopDynamicScene, &D::Nothing},
        {C::DynamicCharacterOn, &D::CharacterOnUpdate},
        {C::DynamicCharacterOff, &D::Next},
        {C::DynamicCharacterMotion, &D::Next},
        {C::DynamicCharacterAnimator, &D::Next},
        {C::DynamicLine, &D::LineUpdate},
        {C::DynamicResetLine, &D::Next},
        {C::DynamicPlaceName, &D::Next},
        {C::DynamicBg, &D::Next},
        {C::DynamicPlayEffect, &D::EffectUpdate},
        {C::DynamicStopEffect, &D::EffectUpdate},
        {C::DynamicPlaySound, &D::Next},
        {C::DynamicStopSound, &D::Next},
        {C::DynamicFadeIn, &D::FadeInUpdate},
        {C::DynamicFadeOut, &D::FadeOutUpdate},
        {C::DynamicWait, &D::WaitUpdate},
    };
}

void DynamicSceneCtrl::RegisterCommands(Ref<LineScenarioManager> owner, std::vector<ScenarioDto> scenarios,
                                        int currentCommandIndex, int endCommandIndex) {
    Component::Owner().SetActive(true);
    ComponentEx::SetActive(_backGround, true);
    _owner = std::move(owner);
    _isFinished = false;
    _scenarios = std::move(scenarios);
    _currentCommandIndex = currentCommandIndex;
    _startCommandIndex = currentCommandIndex;
    _endCommandIndex = endCommandIndex;
    _isDynamicActive = true;
    BuildCommandTables();
    _dynamicScenarioFSM = std::make_unique<StateMachine<DynamicSceneState>>(Ref<Component>(this));
    _dynamicScenarioFSM->AddState(DynamicSceneState::ExecCommand, Bind(this, &DynamicSceneCtrl::StartStep),
                                  Bind(this, &DynamicSceneCtrl::UpdateStep));
    _dynamicScenarioFSM->AddState(DynamicSceneState::End, Bind(this, &DynamicSceneCtrl::EndStep));
    // Comes last because StartStep, which belongs to this state, needs the story, the rows, the
    // index and the tables set above.
    _dynamicScenarioFSM->ChangeState(DynamicSceneState::ExecCommand);
}

void DynamicSceneCtrl::ScenarioUpdate(float t) {
    if (_isDynamicActive && _dynamicScenarioFSM) {
        // Row actions take no arguments, so the frame's time is left here for them before the
        // update runs them.
        _frameTime = t;
        _dynamicScenarioFSM->Update(t);
    }
}

void DynamicSceneCtrl::NextCommand() {
    if (Story()._isStop) {
        return;
    }
    // The end index is the last row that plays, not one past it. With a range from 4 to 6, the
    // calls at 4 and 5 move on, and the call at 6 ends the scene.
    if (_currentCommandIndex >= _endCommandIndex) {
        _dynamicScenarioFSM->ChangeState(DynamicSceneState::End);
        return;
    }
    ++_currentCommandIndex;
    _dynamicScenarioFSM->ChangeState(DynamicSceneState::ExecCommand);
    if (_nextAnchorAnim) {
        // A trigger that was set but not yet used stays pending, so the other two are cleared
        // first; otherwise one of them could still fire after Off.
        _nextAnchorAnim->ResetTrigger(Story()._nextAnchorOn);
        _nextAnchorAnim->ResetTrigger(Story()._nextAnchorCutIn);
        _nextAnchorAnim->SetTrigger(Story()._nextAnchorOff);
    }
}

void DynamicSceneCtrl::PlayVoice(const std::string& voiceId) const {
    if (!voiceId.empty()) {
        ScenarioVoiceController::Instance()->Play(voiceId);
    }
}

// A missing reference costs only the row that needed it: the error is logged and the scene goes on
// with the next row. Exceptions of other types pass through.
void DynamicSceneCtrl::RunGuarded(CommandAction action) {
    try {
        (this->*action)();
    } catch (const NullReference& missing) {
        Log::Error("Dynamic scene row {}: {}", Current().SequenceId, missing.what());
        NextCommand();
    }
}

void DynamicSceneCtrl::StartStep() {
    if (Story()._isStop) {
        return;
    }
    ++_rowSerial;
    // The action may move on before it returns, and the next row's StartStep then runs inside this
    // one and raises the number.
    const int serial = _rowSerial;
    Story()._autoTime = 0;
    const ScenarioDto& row = Current();
    if (const auto action = _startCommands.find(row.Command); action != _startCommands.end()) {
        RunGuarded(action->second);
    } else {
        // The row's voice still plays, and as the update table lacks the command too, UpdateStep
        // goes on to the next row.
        Log::Warning("Dynamic scene row {}: {} has no action here", row.SequenceId, EnumToString(row.Command));
    }
    // If this row took number 7 and its action moved on, the next row has taken 8 and started its
    // own voice. Current() is that next row by now, so without the comparison its voice would
    // start twice. The second test covers an action that ended the scene.
    if (serial == _rowSerial && _isDynamicActive) {
        PlayVoice(Current().Voice);
    }
}

void DynamicSceneCtrl::UpdateStep() {
    // Behind the backlog or a skip question the scene holds still, as the story's own rows do: no tap or timer
    // reaches the row.
    if (Story()._isStop) {
        return;
    }
    if (const auto action = _updateCommands.find(Current().Command); action != _updateCommands.end()) {
        RunGuarded(action->second);
    } else {
        NextCommand();
    }
}

void DynamicSceneCtrl::EndStep() {
    // From here on ScenarioUpdate does nothing, and a StartStep whose action led here plays no
    // voice.
    _isDynamicActive = false;
    RemoveCharacter();
    DestroyChildren(_characterAnchor);
    DestroyChildren(_textAnchor);
    _currentBalloonController = nullptr;
    _isFinished = true;
    ComponentEx::SetActive(_backGround, false);
    Component::Owner().SetActive(false);
}

bool DynamicSceneCtrl::TakeTap() const {
    return Story().TakeTap();
}

} // namespace Tamsel
