#pragma once

#include "Prelude.h"
#include "battle/presentation/effects/PopNumberTextCtrl.h"
#include "util/playback/AnimatorCtrl.h"

#include <optional>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Battle::Presentation {

/// A number that rolls toward its new total within a given time, and pops whenever the whole number it shows changes.
class BattleUIAttackCounter final : public AnimatorCtrl {
    DESCRIBED(BattleUIAttackCounter, AnimatorCtrl);

public:
    /// Rolls toward count; a new total never shortens the roll that runs.
    void AttackCount(int count, float time);
    /// Shows count at once.
    void SetCount(int count);
    void Clear();

    int Target() const { return _dstCount; }
    float Shown() const { return _viewCount; }
    bool Rolling() const { return static_cast<bool>(_coroutine); }

private:
    Routine Roll();
    void SetDisplayNumber(int num);
    PopNumberTextCtrl& Writer();

    Ref<Text> _counterText;
    std::optional<PopNumberTextCtrl> _popTextCtrl;
    int _dstCount = 0;
    float _viewCount = 0;
    float _time = 0;
    RoutineHandle _coroutine;
};

/// A count-down in sprite digits that plays in and out.
class BattleUIUpperAttackCountDown final : public AnimatorCtrl {
    DESCRIBED(BattleUIUpperAttackCountDown, AnimatorCtrl);

public:
    void SetCount(int count);
    void PlayIn() { Play("In"); }
    void PlayOut() { Play("Out"); }

private:
    Ref<Text> _counter;
};

/// A panel that only plays.
class BattleUIDamagePanel final : public AnimatorCtrl {
    DESCRIBED(BattleUIDamagePanel, AnimatorCtrl);
};

} // namespace Tamsel::Battle::Presentation
