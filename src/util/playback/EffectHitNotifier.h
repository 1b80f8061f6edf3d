#pragma once

#include "Prelude.h"

#include <vector>

namespace Tamsel::Battle::Presentation {

/// What an effect offers to whoever spawned it and must act at its visual hit. The handler is set after the spawn and
/// before the hit; a pooled effect starts each use without one.
class IEffectHitNotifier {
public:
    virtual ~IEffectHitNotifier() = default;

    virtual const Action<>& OnHit() const = 0;
    virtual void SetOnHit(Action<> onHit) = 0;
};

/// Raises nothing by itself: the base of the notifiers, and a template's promise that it can carry a handler.
class EffectHitNotifier : public Component, public IEffectHitNotifier {
    DESCRIBED(EffectHitNotifier, Component);

public:
    const Action<>& OnHit() const override { return _onHit; }
    void SetOnHit(Action<> onHit) override { _onHit = std::move(onHit); }

protected:
    void WhenDestroyed() override { _onHit = nullptr; }

    /// Calls the handler, which stays set.
    void RaiseHit();

    Action<> _onHit;
};

/// Raises the hit at every key of the effect's animation that calls OnReceveHit.
class EffectHitAnimationKeyNotifier final : public EffectHitNotifier {
    DESCRIBED(EffectHitAnimationKeyNotifier, EffectHitNotifier);

public:
    void OnReceveHit() { RaiseHit(); }

protected:
    void WhenDisabled() override { _onHit = nullptr; }
};

/// Raises the hit once, HitSecond after the object is switched on.
class EffectHitSecNotifier final : public EffectHitNotifier {
    DESCRIBED(EffectHitSecNotifier, EffectHitNotifier);

public:
    float HitSecond() const { return _hitSecond; }
    void SetHitSecond(float seconds) { _hitSecond = seconds; }
    bool Counting() const { return static_cast<bool>(_thread); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Routine Count();

    float _hitSecond = 0.1f;
    RoutineHandle _thread;
};

/// Raises the hit once for each of its times after the object is switched on, at most once a frame.
class EffectHitsSecNotifier final : public EffectHitNotifier {
    DESCRIBED(EffectHitsSecNotifier, EffectHitNotifier);

public:
    const std::vector<float>& HitSeconds() const { return _hitSeconds; }
    void SetHitSeconds(std::vector<float> seconds) { _hitSeconds = std::move(seconds); }
    bool Counting() const { return static_cast<bool>(_thread); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Routine Count();

    std::vector<float> _hitSeconds;
    RoutineHandle _thread;
};

} // namespace Tamsel::Battle::Presentation
