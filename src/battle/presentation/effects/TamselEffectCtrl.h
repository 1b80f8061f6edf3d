#pragma once

#include "Prelude.h"
#include "engine/animation/Curve.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "util/playback/BishamonCtrl.h"
#include "util/playback/EffectHitNotifier.h"
#include "util/playback/PlayModule.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class ParticleEmitter;
} // namespace Engine

namespace Tamsel {
class PrefabSpawnPlayModule;
class PlayMotionModuleCtrlObject;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

/// The link projectile, and the board's missile: flies straight to Dest, plays its hit and goes back to its pool.
class TamselEffectCtrl final : public Component {
    DESCRIBED(TamselEffectCtrl, Component);

public:
    /// Tints it through its animator's "Color" state; without an animator it keeps its own colour.
    void SetElement(Tamsel::Element element);
    void SetColor(Color color);
    void Shot(float time);

    Vec3 Dest{-3.3f, -4.8f, 0};
    /// Runs once on arrival and is then cleared.
    Action<> OnReachTarget;

private:
    void Reach();

    Ref<PlayModuleCtrlObjectBase> _hitEffect;
    std::vector<Ref<ParticleEmitter>> _particles;
};

/// Flies what its spawner has made in its place from here to a target along a curve: the shot motion on the way, the
/// hit motion at the end. Target and play request may come in either order; the flight starts once both have.
class MissileEffectCtrl final : public PlayModuleCtrlObjectBase, public IEffectHitNotifier {
    DESCRIBED(MissileEffectCtrl, PlayModuleCtrlObjectBase);

public:
    void SetTarget(Vec3 target);
    const std::optional<Vec3>& Target() const { return _target; }

    bool IsPlaying() const override { return static_cast<bool>(MainThread); }
    void Play(float delay = 0) override;

    const Action<>& OnHit() const override { return _onHit; }
    void SetOnHit(Action<> onHit) override { _onHit = std::move(onHit); }

    /// What the spawner on this node has made, and its motion module.
    Ref<Node> Entity() const;
    Ref<PlayMotionModuleCtrlObject> Player() const;

    RoutineHandle MainThread;

protected:
    void WhenDisabled() override;

private:
    void StartFlight();
    Routine Flight();
    void Finish();

    float _duration = 1;
    std::string _shotAnimationName = "Shot";
    std::string _hitAnimationName = "Hit";
    Curve _yVectorCurve{{0, 0}, {1, 1}};
    std::optional<Vec3> _target;
    Action<> _onHit;
    bool _play = false;
    bool _finished = false;
    Subscription _flight;
};

/// What an enemy attack effect is told of its attack.
struct EnemyAttackInfo {};

/// An effect of an enemy attack: reports the moment its damage lands, and its end.
class EnemyAttackEffectBase : public Component {
    DESCRIBED(EnemyAttackEffectBase, Component);

public:
    virtual void Init(const EnemyAttackInfo& status) { Status = status; }
    virtual void Play() = 0;

    EnemyAttackInfo Status;
    Action<EnemyAttackEffectBase*> OnDamageTiming;
    Action<EnemyAttackEffectBase*> OnFinish;

protected:
    void WhenDestroyed() override;
};

/// An enemy's missile: the flight of MissileEffectCtrl, told by an enemy attack.
class EnemyAttackMissileEffect final : public EnemyAttackEffectBase {
    DESCRIBED(EnemyAttackMissileEffect, EnemyAttackEffectBase);

public:
    void Init(const EnemyAttackInfo& status) override;
    void Play() override;

    Vec3 Target{0};
    bool IsPlaying = false;

private:
    Ref<PlayMotionModuleCtrlObject> Player() const;
    void Arrive();

    Ref<PrefabSpawnPlayModule> _playModule;
    float _duration = 1;
    std::string _shotAnimationName = "Shot";
    std::string _hitAnimationName = "Hit";
    Curve _yVectorCurve{{0, 0}, {1, 1}};
    Subscription _flight;
};

/// An enemy's missile as a part of an effect that a skill fires at a unit: it flies once it has both its target and
/// its play request, in either order; the missile's damage moment is its hit, and the missile's end its own end.
/// Without a missile or a visual to fly, it hits and ends in the next frame.
class EnemyAttackMissilePart final : public PlayModuleCtrlObjectBase, public IEffectHitNotifier {
    DESCRIBED(EnemyAttackMissilePart, PlayModuleCtrlObjectBase);

public:
    void SetTarget(Vec3 target);

    bool IsPlaying() const override { return _playing; }
    void Play(float delay = 0) override;

    const Action<>& OnHit() const override { return _onHit; }
    void SetOnHit(Action<> onHit) override { _onHit = std::move(onHit); }

protected:
    void WhenDisabled() override;

private:
    void Fly();
    void LandLater();
    void Hit();
    void End();

    Ref<EnemyAttackMissileEffect> _missile;
    std::optional<Vec3> _target;
    Action<> _onHit;
    bool _play = false;
    bool _playing = false;
    Subscription _late;
};

/// The party's attack effect: raises named events at fixed times after its start; the damage follows "Hit".
class PlayerAttackEffectCtrl final : public BishamonCtrl {
    DESCRIBED(PlayerAttackEffectCtrl, BishamonCtrl);

public:
    struct EventSetting {
        std::string Key;
        float Sec = 0;

        RECORD(EventSetting, Key, Sec);
    };

    std::vector<EventSetting> Events{{"Hit", 0.2f}};
    Action<const std::string&> OnEventCallBack;

    int SequenceId() const { return _sequenceID; }

    /// Without an effect to show, its events still come in order a frame later, and then its end.
    void Play(float delay = 0) override;
    bool IsPlaying() const override { return BishamonCtrl::IsPlaying() || _standIn; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void PlayBishamon() override;

private:
    void RaiseAll();

    std::string _cueSheetName;
    bool _standIn = false;
    Subscription _standInEnd;
    int _sequenceID = 0;
    float _timeCounter = 0;
};

} // namespace Tamsel::Battle::Presentation
