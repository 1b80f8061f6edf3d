#pragma once

#include "Prelude.h"
#include "story/book/ScenarioDto.h"
#include "util/flow/StateMachine.h"

#include <map>

namespace Engine {
class Animator;
class Image;
class Skeleton;
class Text;
} // namespace Engine

namespace Tamsel {

class LineBalloonController;
class LineScenarioManager;
class ScenarioLogController;
namespace Title {
class TouchController;
}
class UIFade;

ENUM(DynamicSceneState, int32_t, ExecCommand, End);

/// Plays the rows of a story from a StartDynamicScene row through the next StopDynamicScene row on a layer of its own:
/// one animated figure, a background, a line balloon and a place name, effects, sounds, fades and waits. The story
/// player hands the rows over, waits until IsFinished, and goes on after them.
class DynamicSceneCtrl : public Component {
    DESCRIBED(DynamicSceneCtrl, Component);

public:
    static constexpr float AUTO_TIME = 1.2f;
    static constexpr float AUTO_FAST_TIME = 0.8f;

    void RegisterCommands(Ref<LineScenarioManager> owner, std::vector<ScenarioDto> scenarios, int currentCommandIndex,
                          int endCommandIndex);
    void ScenarioUpdate(float t);
    bool IsFinished() const { return _isFinished; }
    void NextCommand();
    void PlayVoice(const std::string& voiceId) const;

private:
    using CommandAction = void (DynamicSceneCtrl::*)();

    void BuildCommandTables();
    void StartStep();
    void UpdateStep();
    void EndStep();
    void RunGuarded(CommandAction action);
    const ScenarioDto& Current() const { return _scenarios.at(_currentCommandIndex - _startCommandIndex); }
    LineScenarioManager& Story() const;
    bool TakeTap() const;
    void RemoveCharacter();

    void CharacterOnStart();
    void CharacterOnUpdate();
    void CharacterOffStart();
    void CharacterMotionStart();
    void CharacterAnimatorStart();
    void LineStart();
    void LineUpdate();
    void ResetLineStart();
    void PlaceNameStart();
    void BgStart();
    void PlayEffectStart();
    void EffectUpdate();
    void StopEffectStart();
    void PlaySoundStart();
    void StopSoundStart();
    void FadeInStart();
    void FadeInUpdate();
    void FadeOutStart();
    void FadeOutUpdate();
    void WaitStart();
    void WaitUpdate();
    void Next() { NextCommand(); }
    void Nothing() {}

    Ref<LineBalloonController> _balloonPrefab;
    Ref<ScenarioLogController> _logControllerPrafab;
    Ref<Node> _characterAnchor;
    Ref<Animator> _characterAnimator;
    std::string _characterSortingLayer;
    int _characerOrderInLayer = 0;
    Ref<Node> _textAnchor;
    Ref<Animator> _nextAnchorAnim;
    Ref<Node> _logParentRectTransform;
    Ref<Image> _backGround;
    Ref<Text> _placeName;
    Ref<Node> _effectParentRectTransform;
    Ref<Title::TouchController> _touchController;
    Ref<UIFade> _fade;

    Ref<LineScenarioManager> _owner;
    std::vector<ScenarioDto> _scenarios;
    std::unique_ptr<StateMachine<DynamicSceneState>> _dynamicScenarioFSM;
    std::map<ScenarioCommand, CommandAction> _startCommands;
    std::map<ScenarioCommand, CommandAction> _updateCommands;
    int _currentCommandIndex = 0;
    int _startCommandIndex = 0;
    int _endCommandIndex = 0;
    bool _isDynamicActive = false;
    Ref<Skeleton> _dynamicCharacter;
    std::string _dynamicCharacterName;
    Ref<LineBalloonController> _currentBalloonController;
    float _waitTime = 0;
    bool _isFinished = false;
    /// Counts the rows started, so that a load that arrives after its row has passed changes nothing.
    int _rowSerial = 0;
    /// The figure of the current row has come, or has been given up.
    bool _characterSettled = false;
    float _frameTime = 0;
};

} // namespace Tamsel
