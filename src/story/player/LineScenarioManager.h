#pragma once

#include "Prelude.h"
#include "framework/assets/PrefabController.h"
#include "masterdata/quest/LineScenarioParamArguments.h"
#include "story/book/ScenarioDto.h"
#include "util/flow/StateMachine.h"
#include "util/input/EventTriggerCtrl.h"

#include <map>

namespace Engine {
class Animator;
class Button;
class CanvasScaler;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel {

class AnimatorCtrl;
class CutInBalloonController;
class CutSceneCtrl;
class DynamicSceneCtrl;
class DynamicWindowSetting;
class EmotionSetting;
class LineBalloonController;
class LineBalloonSetting;
class ScenarioItemWindow;
class ScenarioLogController;
namespace Title {
class TouchController;
}
class UIFade;

ENUM(AutoState, int32_t, None, Auto, FastAuto, Length);
ENUM(ScenarioState, int32_t, Idle, Load, ExecCommand, NextStep, End);

/// Plays one story: loads its book, preloads what the rows need, and runs the rows one at a time. A row has a start
/// action, run once as it becomes current, and a per-frame action, run until the row moves the player on. Around the
/// rows it keeps what every row shares: the taps and auto mode that end a line, the skip question, the backlog, the
/// voices, the movie layer and the story's end. The story scene calls ScenarioUpdate once a frame after Init.
class LineScenarioManager : public Component {
    DESCRIBED(LineScenarioManager, Component);
    friend class DynamicSceneCtrl;

public:
    static constexpr float AUTO_TIME = 0.8f;
    static constexpr float AUTO_FAST_TIME = 0.2f;

    Routine Init(LineScenarioParamArguments scenarioParamArguments);
    void ScenarioUpdate();

    bool IsScenarioEnd() const { return _isScenarioEnd; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsSkipped() const { return _isSkipped; }
    bool IsStop() const { return _isStop; }
    const std::shared_ptr<const RefQuestMaster>& Quest() const { return _quest; }
    void SetQuest(std::shared_ptr<const RefQuestMaster> quest) { _quest = std::move(quest); }
    const std::vector<ScenarioCharacterDto>& Characters() const { return _characters; }
    Tamsel::AutoState AutoState() const { return _autoState; }
    void SetAutoState(Tamsel::AutoState state) { _autoState = state; }
    int CurrentCommandIndex() const { return _currentCommandIndex; }

    void SkipConfirmation();
    void OnSkip(bool isSkip);
    void DispLog(bool isDisp);
    /// The backlog's window, shown while the backlog is open; null without one.
    Ref<Node> LogWindow() const;
    void SkipMovie();
    void OnMovieRotateButton();
    /// Moves the auto mode on, as the scene's auto button does.
    void AutoSkip();
    /// Bound to the upper controls, so that their tap does not also move the story on.
    void OnValueChange() { _isUpperUITap = true; }

    /// The row at this index runs next, once the current row's per-frame action sees it.
    void SetForceChangeCurrentCommandIndex(int index);

    template <class T> static Ref<T> InstantiateWrapper(const Ref<T>& prefab, const Ref<Node>& parent) {
        return prefab ? Instantiate(prefab, parent) : Ref<T>();
    }
    static void DestroyWarrapper(const Ref<Node>& node);

private:
    using CommandAction = void (LineScenarioManager::*)();

    void WhenCreated() override;

    // The player's own steps.
    void BuildCommandTables();
    void LoadStep();
    void ExecCommandStart();
    void ExecCommandUpdate();
    void EndStep();
    void NextCommand();
    /// Moves on from a row whose asset could not be had; while the player is halted, once the halt ends.
    void GiveUpRow();
    void SkipCommand(int count);
    void RunGuarded(CommandAction action);
    void PlayVoice(const std::string& voice) const;
    void ShowUpperButtons(bool forMovie);
    void ResetNextAnchor(const std::string& shown);
    bool TakeForcedJump();
    /// A release of the touch in this frame that no upper control took.
    bool TakeTap();
    float AutoThreshold() const;
    void SetUpperIconsActive(bool active);
    Routine OpenLog();
    void ClearStopNextFrame();
    void OnSkipMovie(bool isSkip);
    const ScenarioDto& Current() const { return _scenarios.at(_currentCommandIndex); }

    // Lines, cut-ins, cut scenes and items.
    void LineOnStart();
    void LineOnUpdate();
    void LineCutInStart();
    void LineCutInUpdate();
    void ResetLineStart();
    void DynamicCutSceneStart();
    void DynamicCutSceneUpdate();
    void ItemInStart();
    void ItemInUpdate();
    void TalkingRowUpdate(bool isCutIn);
    void CompleteTalkingRow(bool isCutIn);
    /// Applies the row's balloon style and says whether it is in the machines' language.
    bool ApplyBalloonStyle(LineBalloonController& balloon, const std::string& style, bool isCutIn) const;
    Ref<LineBalloonController> BuildLineBalloon(const ScenarioDto& row, const Ref<Node>& icon,
                                                const std::string& shownName);
    Ref<CutInBalloonController> BuildCutIn(const ScenarioDto& row, const Ref<Node>& icon, const std::string& shownName);
    /// Gives the cut-in its face, then its backdrop, and makes it current once they have come or failed, unless the
    /// story has moved on meanwhile.
    void LoadCutInPictures(int serial, const ScenarioDto& row, const Ref<CutInBalloonController>& cutIn,
                           const std::string& face);
    void LoadCutInBackdrop(const ScenarioDto& row, const Ref<CutInBalloonController>& cutIn, Action<> becomeCurrent);
    void AddLog(const std::string& name, const std::string& text, bool isMakinaLang);
    const ScenarioCharacterDto* FindCharacter(const std::string& id) const;
    const ScenarioCharacterDto& RequireCharacter(const std::string& id) const;
    void LeaveItem();
    void FinishCutScene();

    // The stage: dynamic scenes, fades, names, backgrounds, effects, sounds, movies and waits.
    void StartDynamicSceneStart();
    void StartDynamicSceneUpdate();
    int DynamicSceneRowCount() const;
    void FadeInStart();
    void FadeInUpdate();
    void FadeOutStart();
    void FadeOutUpdate();
    void PlaceNameStart();
    void BgStart();
    void BgEffectStart();
    void BgEffectUpdate();
    void PlayEffectStart();
    void PlayEffectUpdate();
    void StopEffectStart();
    void StopEffectUpdate();
    void SoundPlayStart();
    void SoundStopStart();
    void MovieStart();
    void MovieUpdate();
    Routine StartMovie(std::string path);
    void EndMovie();
    void WaitStart();
    void WaitUpdate();
    void Next() { NextCommand(); }
    void Nothing() {}

    // Set in the scene.
    Ref<LineBalloonController> _leftBalloonPrefab;
    Ref<LineBalloonController> _rightBalloonPrefab;
    Ref<LineBalloonController> _centerBalloonPrefab;
    Ref<LineBalloonController> _leftLineCutInPrefab;
    Ref<LineBalloonController> _rightLineCutInPrefab;
    Ref<LineBalloonController> _centerLineCutInPrefab;
    Ref<ScenarioItemWindow> _itemPrefab;
    Ref<ScenarioLogController> _logControllerPrafab;
    std::shared_ptr<const EmotionSetting> _emotionSetting;
    std::shared_ptr<const LineBalloonSetting> _lineBalloonSetting;
    std::shared_ptr<const LineBalloonSetting> _lineBalloonMakinaSetting;
    std::shared_ptr<const LineBalloonSetting> _lineBalloonDynamicSetting;
    std::shared_ptr<const LineBalloonSetting> _lineBalloonDynamicMakinaSetting;
    std::shared_ptr<const DynamicWindowSetting> _dynamicWindowSetting;
    Ref<Node> _textParentTransform;
    Ref<Node> _cutSceneParentTransform;
    Ref<DynamicSceneCtrl> _dynamicSceneCtrl;
    Ref<Node> _logParentRectTransform;
    Ref<Image> _backGround;
    Ref<Text> _placeName;
    Ref<AnimatorCtrl> _bgEffectAnimatorCtrl;
    Ref<Animator> _bgMaskAnimator;
    Ref<Node> _effectParentRectTransform;
    Ref<Image> _scrollView;
    Ref<Button> _skipButton;
    Ref<Button> _autoButton;
    Ref<Button> _logButton;
    Ref<Node> _skipIconTransform;
    Ref<Node> _skipTextTransform;
    Ref<Node> _autoOffIconTransform;
    Ref<Node> _autoOnIconTransform;
    Ref<Node> _autoOnFastIconTransform;
    Ref<Node> _autoOffTextTransform;
    Ref<Node> _autoOnTextTransform;
    Ref<Node> _autoOnFastTextTransform;
    Ref<Animator> _nextAnchorAnim;
    Ref<Title::TouchController> _touchController;
    Ref<CanvasScaler> _movieCanvasScaler;
    Ref<Node> _movieAnchor;
    Ref<Image> _movieBackGround;
    PrefabController _moviePrefab;
    Ref<Button> _rotateMovieButton;
    Ref<Button> _movieSkipButton;
    Ref<Node> _movieSkipAnchor;
    Ref<Image> _SkipMaskWindow;
    Ref<UIFade> _fade;

    // Names that the templates' animators know.
    std::string _bgMaskOn = "On";
    std::string _bgMaskOff = "Off";
    std::string _nextAnchorOn = "On";
    std::string _nextAnchorOff = "Off";
    std::string _nextAnchorCutIn = "CutIn";
    std::string _itemOutAnimation = "Out";
    std::string _effectOutAnimation = "End";
    Vec2 _iPhone6SResolution{750, 1334};
    Vec2 _iPhone6SResolutionLandscapeMovie{750, 422};

    std::vector<ScenarioDto> _scenarios;
    std::vector<ScenarioCharacterDto> _characters;
    std::shared_ptr<const RefQuestMaster> _quest;
    int _storyId = 0;
    int _currentCommandIndex = 0;
    int _forceChangeCurrentCommandIndex = 0;
    bool _forceSkipCommand = false;
    Ref<LineBalloonController> _currentBalloonController;
    Ref<ScenarioItemWindow> _currentItemWindow;
    Ref<Animator> _currentItemAnim;
    Ref<Animator> _currentEffectAnim;
    Ref<CutSceneCtrl> _currentCutScene;
    std::vector<Ref<Node>> _playEffectList;
    std::shared_ptr<const Sprite> _currentBgSprite;
    float _waitTime = 0;
    bool _skippableWait = false;
    bool _isEffectPlaying = false;
    bool _moviePortrait = true;
    bool _isMovieSkip = false;
    Vec2 _movieSize{};
    Subscription _tween;
    bool _isInitialized = false;
    bool _isScenarioEnd = false;
    bool _isStop = false;
    bool _isSkipped = false;
    Tamsel::AutoState _autoState = AutoState::None;
    float _autoTime = 0;
    bool _isUpperUITap = false;
    std::unique_ptr<StateMachine<ScenarioState>> scenarioFSM;
    std::map<ScenarioCommand, CommandAction> _startExecCommands;
    std::map<ScenarioCommand, CommandAction> _updateExecCommands;
    EventTriggerCtrl _eventTriggerCtrl;
    /// Counts the rows started, so that an answer that arrives for a row that has passed changes nothing.
    int _rowSerial = 0;
    /// A row whose start came while the player was halted; it starts once the halt ends.
    bool _startPending = false;
    /// The current row gave up while the player was halted, and moves on as soon as it may.
    bool _rowGivenUp = false;
    /// The item row's window has come, or has been given up.
    bool _itemReady = false;
};

} // namespace Tamsel
