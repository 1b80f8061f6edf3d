#pragma once

#include "engine/animation/Animated.h"

namespace Engine {

/// A composed effect: the nodes below it, with their emitters, pictures and animators, shown for a while. Its
/// children are active only while it runs. After its duration the emitters stop, and it finishes with their last
/// particle; a looping effect starts them and the animators again instead.
class Effect final : public Animated {
    DESCRIBED(Effect, Animated);

public:
    /// Runs it from the beginning.
    void Start();

    /// With `force` it vanishes and has finished at once; otherwise its particles run out first.
    void Stop(bool force);

    /// Back to how it was before it first ran: unseen, and not finished.
    void Reset();
    bool HasFinished() const { return _stage == Stage::Finished; }

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Whether it starts whenever it is enabled.
    bool AutoRun() const { return _autoRun; }
    void SetAutoRun(bool autoRun) { _autoRun = autoRun; }

private:
    enum class Stage { Idle, Running, RunningOut, Finished };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void Animate(float seconds) override;

    void ShowChildren(bool shown);
    void BeginRound();

    float _duration = 1;
    bool _loop = false;
    bool _autoRun = true;
    Stage _stage = Stage::Idle;
    float _time = 0;
};

/// Beside a camera: lets the particles of effects be left out of its picture. A camera without one draws them.
class EffectCamera final : public Component {
    DESCRIBED(EffectCamera, Component);

public:
    bool DrawsEffects() const { return _drawsEffects; }
    void SetDrawsEffects(bool draws) { _drawsEffects = draws; }

private:
    bool _drawsEffects = true;
};

} // namespace Engine
