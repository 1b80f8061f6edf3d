#pragma once

// The kinds of node that a battle script may hold. Their stored fields keep the names under which scripts save them.

#include "battle/core/events/BattleEventSequenceCtrl.h"
#include "battle/core/resources/BattleResources.h"

namespace Tamsel::Battle {

/// Where the talk balloon stands.
ENUM(BalloonPosition, int32_t, Top, Center, Bottom);

// Acting at once

/// Sets the runner's sequence lock: true holds the turn flow at its next moment, false lets it go on.
class BattleEventSequenceLockSequence final : public BattleEventSequenceNode {
public:
    void EnterSquence() override;
    bool _lock = false;
    DERIVED_RECORD(BattleEventSequenceLockSequence, BattleEventSequenceNode, _lock);
};

/// Ends the battle; its result waits while the lock holds.
class BattleEventFinishBattleSequence final : public BattleEventSequenceNode {
public:
    void EnterSquence() override;
    DERIVED_RECORD(BattleEventFinishBattleSequence, BattleEventSequenceNode);
};

/// Leaves through "Full" when the fever gauge is full, else "Idle".
class BattleEventFeverCheckSequence final : public BattleEventSequenceNode {
public:
    void EnterSquence() override;
    DERIVED_RECORD(BattleEventFeverCheckSequence, BattleEventSequenceNode);

private:
    void InitializeNode() override;
};

/// Queues forced colours for the panels that the board makes next.
class BattleEventStackPanelsSequence final : public BattleEventSequenceNode {
public:
    void EnterSquence() override;
    std::string panels;
    DERIVED_RECORD(BattleEventStackPanelsSequence, BattleEventSequenceNode, panels);
};

/// Frames a UI object without waiting.
class BattleEventStackUIFocusSequence final : public BattleEventSequenceNode {
public:
    void EnterSquence() override;
    std::string UITag = "Tutorial";
    std::string UIName;
    bool DispFocusFrame = false;
    DERIVED_RECORD(BattleEventStackUIFocusSequence, BattleEventSequenceNode, UITag, UIName, DispFocusFrame);
};

class BattleEventStackUIUnfocusSequence final : public BattleEventSequenceNode {
public:
    void EnterSquence() override;
    DERIVED_RECORD(BattleEventStackUIUnfocusSequence, BattleEventSequenceNode);
};

/// Switches the focused enemy to the living one at that position, or clears the focus.
class BattleEventEnemyFocusSequence final : public BattleEventSequenceNode {
public:
    void EnterSquence() override;
    int EnemyPosition = 0;
    DERIVED_RECORD(BattleEventEnemyFocusSequence, BattleEventSequenceNode, EnemyPosition);
};

/// Opens or closes the detail window of the member at that rotation position.
class BattleEventMemberDetailDispSequence final : public BattleEventSequenceNode {
public:
    void EnterSquence() override;
    int MemberPossition = 0;
    bool ON = false;
    DERIVED_RECORD(BattleEventMemberDetailDispSequence, BattleEventSequenceNode, MemberPossition, ON);
};

// Waiting for a moment of the battle

/// The moment waits: each joins one of the runner's callbacks and goes on once it is raised.
class BattleEventMomentWait : public BattleEventWaitSequence {
public:
    void EnterSquence() override;
    DERIVED_RECORD(BattleEventMomentWait, BattleEventWaitSequence);

protected:
    virtual Event<>* Moment() const = 0;
    virtual void OnResult();
    bool Busy() const override { return !result; }
    void Leave();

    bool result = false;

private:
    Subscription _joined;
};

class BattleEventWaitRoundStartSequence final : public BattleEventMomentWait {
public:
    DERIVED_RECORD(BattleEventWaitRoundStartSequence, BattleEventMomentWait);

private:
    Event<>* Moment() const override;
};

class BattleEventWaitRoundEndWaitSequence final : public BattleEventMomentWait {
public:
    DERIVED_RECORD(BattleEventWaitRoundEndWaitSequence, BattleEventMomentWait);

private:
    Event<>* Moment() const override;
};

/// Released by a new tap, and by a fever.
class BattleEventWaitNextTapSequence final : public BattleEventMomentWait {
public:
    DERIVED_RECORD(BattleEventWaitNextTapSequence, BattleEventMomentWait);

private:
    Event<>* Moment() const override;
};

class BattleEventWaitEnemyActionSequence final : public BattleEventMomentWait {
public:
    DERIVED_RECORD(BattleEventWaitEnemyActionSequence, BattleEventMomentWait);

private:
    Event<>* Moment() const override;
};

class BattleEventWaitWinSequence final : public BattleEventMomentWait {
public:
    DERIVED_RECORD(BattleEventWaitWinSequence, BattleEventMomentWait);

private:
    Event<>* Moment() const override;
};

/// Waits for the end of an act and then holds the turn flow until the script lets it go.
class BattleEventWaitEndActSequence final : public BattleEventMomentWait {
public:
    DERIVED_RECORD(BattleEventWaitEndActSequence, BattleEventMomentWait);

private:
    Event<>* Moment() const override;
    void OnResult() override;
};

/// Waits for the first turn of a later wave, or of the final wave.
class BattleEventWaitWaveStartSequence final : public BattleEventMomentWait {
public:
    void EnterSquence() override;
    bool DinalWaveOnly = false;
    DERIVED_RECORD(BattleEventWaitWaveStartSequence, BattleEventMomentWait, DinalWaveOnly);

private:
    Event<>* Moment() const override;
    void OnResult() override;

    int current = 0;
};

/// Leaves through "タップ開始" when a tap opens first, "ラウンド終了" when the turn ends first.
class BattleEventWaitTapOrRoundEndWaitSequence final : public SingleThreadSequenceNode {
public:
    void EnterSquence() override;
    DERIVED_RECORD(BattleEventWaitTapOrRoundEndWaitSequence, SingleThreadSequenceNode);

protected:
    Ref<Component> Parent() const override;
    void InitializeNode() override;
    Routine MainThread() override;

private:
    void Drop();

    int result = 0;
    Subscription _roundEnd;
    Subscription _nextTap;
};

// Routines

/// Waits seconds of battle time.
class BattleEventWaitForSecondsSequence final : public BattleEventSingleThreadSequence {
public:
    float seconds = 0.5f;
    DERIVED_RECORD(BattleEventWaitForSecondsSequence, BattleEventSingleThreadSequence, seconds);

private:
    Routine MainThread() override;
};

class BattleEventEnableFeverSequence final : public BattleEventSingleThreadSequence {
public:
    DERIVED_RECORD(BattleEventEnableFeverSequence, BattleEventSingleThreadSequence);

private:
    Routine MainThread() override;
};

/// Fills the skill gauge of the member at that rotation position.
class BattleEventEnableSkillSequence final : public BattleEventSingleThreadSequence {
public:
    int MemberPossition = 0;
    DERIVED_RECORD(BattleEventEnableSkillSequence, BattleEventSingleThreadSequence, MemberPossition);

private:
    Routine MainThread() override;
};

class BattleEventEnableEventUI final : public BattleEventSingleThreadSequence {
public:
    bool on = false;
    DERIVED_RECORD(BattleEventEnableEventUI, BattleEventSingleThreadSequence, on);

private:
    Routine MainThread() override;
};

/// Waits for a tap on the balloon.
class BattleEventWaitTapSequence final : public BattleEventSingleThreadSequence {
public:
    DERIVED_RECORD(BattleEventWaitTapSequence, BattleEventSingleThreadSequence);

private:
    Routine MainThread() override;
};

class BattleEventWaitUITapSequence final : public BattleEventSingleThreadSequence {
public:
    std::string UITag = "Tutorial";
    std::string UIName;
    DERIVED_RECORD(BattleEventWaitUITapSequence, BattleEventSingleThreadSequence, UITag, UIName);

private:
    Routine MainThread() override;
};

/// Opens the talk balloon with a line.
class BattleEventDispBalloonSequence final : public BattleEventSingleThreadSequence {
public:
    int charaId = 0;
    int dressId = 0;
    std::string overrideName;
    BalloonPosition anchor = BalloonPosition::Top;
    std::string message;
    DERIVED_RECORD(BattleEventDispBalloonSequence, BattleEventSingleThreadSequence, charaId, dressId, overrideName,
                   anchor, message);

private:
    Routine MainThread() override;
};

class BattleEventWaitBalloonSkipEnableSequence final : public BattleEventSingleThreadSequence {
public:
    float delay = 0;
    DERIVED_RECORD(BattleEventWaitBalloonSkipEnableSequence, BattleEventSingleThreadSequence, delay);

private:
    Routine MainThread() override;
};

class BattleEventWaitBalloonMsgCompleteSequence final : public BattleEventSingleThreadSequence {
public:
    float delay = 0;
    DERIVED_RECORD(BattleEventWaitBalloonMsgCompleteSequence, BattleEventSingleThreadSequence, delay);

private:
    Routine MainThread() override;
};

class BattleEventWaitBalloonTapCloseSequence final : public BattleEventSingleThreadSequence {
public:
    float delay = 0;
    DERIVED_RECORD(BattleEventWaitBalloonTapCloseSequence, BattleEventSingleThreadSequence, delay);

private:
    Routine MainThread() override;
};

/// Shows a system message; a negative time is the window's own.
class BattleEventMessageSequence final : public BattleEventSingleThreadSequence {
public:
    std::string message;
    float sec = 1;
    DERIVED_RECORD(BattleEventMessageSequence, BattleEventSingleThreadSequence, message, sec);

private:
    Routine MainThread() override;
};

/// Plays an effect object to its end.
class BattleEventEffectShotSequence final : public BattleEventSingleThreadSequence {
public:
    std::string effectPath;
    bool autoDispose = false;
    DERIVED_RECORD(BattleEventEffectShotSequence, BattleEventSingleThreadSequence, effectPath, autoDispose);

private:
    Routine MainThread() override;

    /// The loaded template, on the graph's dispose list while the node holds it.
    struct LoadedEffect {
        std::shared_ptr<ABResData<Node>> holder = std::make_shared<ABResData<Node>>();
        void Dispose() const;
    };

    std::shared_ptr<LoadedEffect> Res = std::make_shared<LoadedEffect>();
};

class BattleEventPlayMovieSequence final : public BattleEventSingleThreadSequence {
public:
    std::string movieName;
    DERIVED_RECORD(BattleEventPlayMovieSequence, BattleEventSingleThreadSequence, movieName);

private:
    Routine MainThread() override;
};

/// Asks a question and leaves through "Yes" or "No".
class BattleEventYNDialogSequence final : public BattleEventSingleThreadSequence {
public:
    std::string title;
    std::string message;
    DERIVED_RECORD(BattleEventYNDialogSequence, BattleEventSingleThreadSequence, title, message);

private:
    void InitializeNode() override;
    Routine MainThread() override;
};

class BattleEventPanelTapSequence final : public BattleEventSingleThreadSequence {
public:
    int x = 0;
    int y = 0;
    DERIVED_RECORD(BattleEventPanelTapSequence, BattleEventSingleThreadSequence, x, y);

private:
    Routine MainThread() override;
};

class BattleEventBoardTapSequence final : public BattleEventSingleThreadSequence {
public:
    DERIVED_RECORD(BattleEventBoardTapSequence, BattleEventSingleThreadSequence);

private:
    Routine MainThread() override;
};

class BattleEventFeverTapSequence final : public BattleEventSingleThreadSequence {
public:
    DERIVED_RECORD(BattleEventFeverTapSequence, BattleEventSingleThreadSequence);

private:
    Routine MainThread() override;
};

class BattleEventPCTapSequence final : public BattleEventSingleThreadSequence {
public:
    DERIVED_RECORD(BattleEventPCTapSequence, BattleEventSingleThreadSequence);

private:
    Routine MainThread() override;
};

/// Opens a tips window and waits until it is closed.
class BattleEventTutorialImageSequence final : public BattleEventSingleThreadSequence {
public:
    std::string tutorial;
    DERIVED_RECORD(BattleEventTutorialImageSequence, BattleEventSingleThreadSequence, tutorial);

private:
    Routine MainThread() override;
};

class BattleEventPCDetailClickSequence final : public BattleEventSingleThreadSequence {
public:
    int MemberPossition = 0;
    DERIVED_RECORD(BattleEventPCDetailClickSequence, BattleEventSingleThreadSequence, MemberPossition);

private:
    Routine MainThread() override;
};

/// Waits for a tap on the marker "enemy{n}focus".
class BattleEventEnemyTapWaitSequence final : public BattleEventSingleThreadSequence {
public:
    int EnemyPosition = 0;
    DERIVED_RECORD(BattleEventEnemyTapWaitSequence, BattleEventSingleThreadSequence, EnemyPosition);

private:
    Routine MainThread() override;
};

} // namespace Tamsel::Battle
