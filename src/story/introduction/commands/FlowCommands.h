#pragma once

#include "story/introduction/characters/CharacterEx.h"
#include "story/introduction/script/Command.h"
#include "story/introduction/stage/AnimationPlayer.h"
#include "util/flow/StateMachine.h"

#include <optional>

namespace Tamsel::Introduct {

class PanelIcon;
class TouchableObject;

/// Measures the download, shows both sizes and waits for the player's OK.
class DownloadConfirmCommand final : public Command {
public:
    Introduct::Character Character = Character::Velisse;
    std::string Text;

    bool NeedsWait() const override { return true; }
    void Run() override;
    bool IsEnd() const override { return _finished; }
    void Update() override;
    void Dispose() override;

protected:
    void BindArgs(ArgBinder& args) override;

private:
    Routine Confirm();

    bool _finished = false;
};

/// Starts the download and lets the script go on while it runs.
class DownloadStartCommand final : public Command {
public:
    void Run() override { StartAssetsDownload(); }

private:
    void StartAssetsDownload();
    static void OnDownloadedAssets();
};

/// The section in which the player walks the main character by swiping and taps signs for their explanations. It
/// ends only by the skip button.
class FreeMoveCommand final : public Command {
public:
    NESTED_ENUM(State, int32_t, None, Move, Explain, Exit);

    static constexpr float moveThreshold = 10.0f;
    static constexpr float moveSpeed = 0.25f;

    bool NeedsWait() const override { return true; }
    void Run() override;
    void Update() override;
    bool IsEnd() const override { return _isExit; }
    void Dispose() override;

    State CurrentState() const { return _stateMachine ? _stateMachine->CurrentState() : State::None; }
    float Velocity() const { return _velocity; }

    using Command::OnTap;

    /// The stage's tap, while walking.
    void OnTap(const Ref<TouchableObject>& tapped, Vec3 worldPoint);

private:
    void EnterMove();
    void ExitMove();
    void EnterExplain();
    void ExitExplain();
    void MoveRule();
    void RemoveTapHandler();

    std::shared_ptr<StateMachine<State>> _stateMachine;
    Ref<PanelIcon> _panelIcon;
    bool _isExit = false;
    Vec2 _beginPosition{0};
    Vec2 _currentPosition{0};
    Vec2 _previousPosition{0};
    /// The finger was read on the stage in the frame before.
    bool _hasPrevious = false;
    float _velocity = 0;
    Direction _prevDirection = Direction::Left;
    Subscription _tap;
};

class PanelShowAllCommand final : public Command {
public:
    void Run() override;
};

class PanelHideAllCommand final : public Command {
public:
    void Run() override;
};

/// Brings the robots to rest and the camera onto the main character before the draw.
class GachaPrepareCommand final : public Command {
public:
    bool NeedsWait() const override { return true; }
    void Run() override;
    bool IsEnd() const override { return _finished; }

private:
    Routine Prepare();

    bool _finished = false;
};

} // namespace Tamsel::Introduct
