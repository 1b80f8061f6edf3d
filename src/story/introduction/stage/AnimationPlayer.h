#pragma once

#include "Prelude.h"
#include "engine/reflect/Enum.h"

#include <vector>

namespace Engine {
class Animator;
class SortingGroup;
} // namespace Engine

namespace Tamsel::Introduct {

/// Which way a stage character looks.
ENUM(Direction, int32_t, Left, Right);

/// The animator layers of a stage character's body.
ENUM(Layer, int32_t, Motion, Face);

/// Drives a stage character's body: its motions on one layer, its faces on the other, its facing and its drawing order.
/// A motion that does not loop reports its end once it has played through.
class AnimationPlayer final : public Component {
    DESCRIBED(AnimationPlayer, Component);

public:
    static constexpr const char* MotionName_Idle = "Idle";
    static constexpr const char* MotionName_Run = "Run";

    void Init(Direction direction, const std::vector<std::string>& optionPartsNames);

    /// Nothing for an empty name or the motion that plays already.
    void SetMotion(const std::string& motionName, Action<> onComplete);
    void SetFace(const std::string& faceName);
    /// Whether SetMotion with this name would report an end: not for an empty name, the motion that plays already, or
    /// a clip that the body lacks.
    bool WillReportEnd(const std::string& motionName) const;
    void SetDirection(Direction direction);
    void SetSortingOrder(int order);

    /// The end of the current motion, from its animation's end.
    void OnMotionEnd(std::string animationName);
    void PlaySe(std::string cueName);

    const std::string& CurrentMotion() const { return _currentMotion; }
    const std::string& CurrentFace() const { return _currentFace; }
    Direction CurrentDirection() const { return _currentDirection; }
    int SortingOrder() const;

private:
    Routine AwaitMotionEnd(std::string motionName);

    Ref<Animator> _animator;
    Ref<SortingGroup> _sortingGroup;
    Action<> _onComplete;
    std::string _currentMotion;
    std::string _currentFace;
    Direction _currentDirection = Direction::Left;
    RoutineHandle _watch;
};

/// Plays the stage's sound effects from animation events.
class AnimationSoundPlayer final : public Component {
    DESCRIBED(AnimationSoundPlayer, Component);

public:
    void PlayIntoroductionSe(std::string cueName);
};

} // namespace Tamsel::Introduct
