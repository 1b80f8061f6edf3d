#pragma once

#include "Prelude.h"

#include <memory>

namespace Tamsel::Battle::Combat {

class EfficacyTagNode;
class SkillEffectManager;
class SkillOwnerUnitParam;

/// An effect that a skill's actions follow: it reports each of its hits and its end.
class ISkillEffectCtrl {
public:
    virtual ~ISkillEffectCtrl() = default;

    Event<> HitFunction;
    Event<> FinishFunction;
};

/// Counts the hits of one bound effect against the steps that a skill's actions have taken, so that the actions of
/// one use can follow the hits of a long effect.
class SkillEffectHitStepController final : public Trackable {
public:
    /// Counts the hits of this effect from now on, and no longer those of the one bound before.
    void Bind(const std::shared_ptr<ISkillEffectCtrl>& effect);

    void IncStep() { ++_setp; }
    void EndStep() { _setp = -1; }

    /// The bound effect has ended, or nothing was bound.
    bool Finished() const { return _setp < 0; }

    /// A hit is waiting to be used, or there is nothing to wait for.
    bool StepOn() const { return _seek < _setp || _setp < 0; }
    bool CheckStep() const { return StepOn(); }

    /// Waits for the next hit, and takes it.
    Routine WaitProgress();

    int Hits() const { return _setp; }
    int Steps() const { return _seek; }

private:
    int _setp = -1;
    int _seek = -1;
    std::weak_ptr<ISkillEffectCtrl> _owner;
    Subscription _hit;
    Subscription _finish;
};

/// What one action of a skill does in one use.
class ISkillActionBehavior : public Trackable {
public:
    virtual ~ISkillActionBehavior() = default;
    virtual Routine Action(std::shared_ptr<SkillEffectManager> effects,
                           std::shared_ptr<SkillEffectHitStepController> step) = 0;
};

/// One action of a skill, as its rows describe it.
class ISkillActionData {
public:
    virtual ~ISkillActionData() = default;
    virtual std::shared_ptr<EfficacyTagNode> Tag() const = 0;
    virtual std::shared_ptr<ISkillActionBehavior> MakeBehavior(std::shared_ptr<SkillOwnerUnitParam> owner) const = 0;
};

} // namespace Tamsel::Battle::Combat
