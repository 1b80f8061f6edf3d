/*
 * Runs the projectiles and the party's attack effect: a projectile flies to a point, reports its
 * hit, plays a hit animation and then ends. MissileEffectCtrl waits in a routine until it has both
 * a target and a Play, in either order. EnemyAttackMissilePart wraps an EnemyAttackMissileEffect
 * and turns its callbacks into a part's hit and end. PlayerAttackEffectCtrl raises keyed events as
 * its clock passes their times. The missile and the part drop their pending state when disabled,
 * so the next use starts afresh.
 */
#include "battle/presentation/effects/TamselEffectCtrl.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/effects/Effect.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "sound/BishamonSEManager.h"
#include "sound/SeManager.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabSpawnObject.h"
#include "util/pooling/PrefabSpawnPlayModule.h"

#include <algorithm>

namespace Tamsel::Battle::Presentation {

DESCRIBE(TamselEffectCtrl) {
    FIELDS(Dest);
    OPTIONAL_FIELDS(_hitEffect, _particles);
}

DESCRIBE(MissileEffectCtrl) {
    FIELDS(_duration, _shotAnimationName, _hitAnimationName, _yVectorCurve);
}

DESCRIBE(EnemyAttackEffectBase) {}

DESCRIBE(EnemyAttackMissileEffect) {
    FIELDS(_playModule, _duration, _shotAnimationName, _hitAnimationName, _yVectorCurve);
}

DESCRIBE(EnemyAttackMissilePart) {
    OPTIONAL_FIELDS(_missile);
}

DESCRIBE(PlayerAttackEffectCtrl) {
    FIELDS(Events, _cueSheetName);
}

namespace {

void PlayHitSound() {
    if (const Ref<SeManager> se = SeManager::Instance()) {
        se->PlayCommon(SoundAssets::SE::SE006, 0);
    }
}

} // namespace

// The link projectile

void TamselEffectCtrl::SetElement(Tamsel::Element element) {
    if (const Ref<AnimatorCtrl> animator = GetComponent<AnimatorCtrl>()) {
        // The value is set before the state is played, so that the state starts with the new
        // element.
        animator->SetValue("Element", static_cast<int>(element));
        animator->Play("Color", 1, 0);
    }
}

void TamselEffectCtrl::SetColor(Color color) {
    for (const Ref<ParticleEmitter>& particle : _particles) {
        if (particle) {
            particle->SetStartColor(color);
        }
    }
}

void TamselEffectCtrl::Shot(float time) {
    // Dest has to be set before this call, as it is handed to the tween here.
    Tween::Position(Ref<Node>(&Owner()), Dest, time, {.ease = Ease::InOutQuad, .onComplete = [this] { Reach(); }});
    if (const Ref<SeManager> se = SeManager::Instance()) {
        se->PlayCommon(SoundAssets::SE::SE027, 0);
    }
}

void TamselEffectCtrl::Reach() {
    // The handler is taken out before it runs, so it is called once, and a new one set from inside
    // it is kept.
    if (Action<> reach = std::exchange(OnReachTarget, nullptr)) {
        reach();
    }
    const Ref<Node> self(&Owner());
    if (!_hitEffect) {
        PrefabPoolNode::Despawn(self);
        return;
    }
    _hitEffect->Play(0);
    // If nothing is playing after Play, there is no end to wait for, so the node goes back to the
    // pool at once.
    if (!_hitEffect->IsPlaying()) {
        PrefabPoolNode::Despawn(self);
        return;
    }
    _hitEffect->OnAnimationEnd().Add([self] { PrefabPoolNode::Despawn(self); });
}

// The missile

Ref<Node> MissileEffectCtrl::Entity() const {
    const Ref<PrefabSpawnObject> spawner = GetComponent<PrefabSpawnObject>();
    return spawner ? spawner->Entity() : nullptr;
}

Ref<PlayMotionModuleCtrlObject> MissileEffectCtrl::Player() const {
    return PlayModuleCtrlUtil::GetOrAddCtrlObjectComponent(Entity());
}

void MissileEffectCtrl::SetTarget(Vec3 target) {
    _target = target;
    StartFlight();
}

void MissileEffectCtrl::Play(float /*delay*/) {
    // Without a visual the flight still runs, so that its hit is reported and it ends.
    _play = true;
    StartFlight();
}

void MissileEffectCtrl::StartFlight() {
    // SetTarget and Play both come here, and the first starts the routine; MainThread keeps the
    // second from starting another. On an inactive node nothing starts, and a later call has to
    // try again.
    if (!MainThread && Owner().ActiveInHierarchy()) {
        MainThread = RoutineHandle(StartRoutine(Flight()));
    }
}

Routine MissileEffectCtrl::Flight() {
    while (!_target) {
        co_await NextFrame();
    }
    while (!_play) {
        co_await NextFrame();
    }
    if (PlaySpeed() <= 0) {
        // The speed is a divisor below, so zero or less becomes 1. A _duration of 0.5 at speed 2
        // gives a flight of 0.25 seconds.
        SetPlaySpeed(1);
    }
    const float flightTime = _duration / PlaySpeed();
    const Ref<PlayMotionModuleCtrlObject> player = Player();
    _finished = false;
    // With no player there is no flight: the hit is reported at once and the routine runs on to
    // Finish.
    if (!player) {
        if (_onHit) {
            _onHit();
        }
        _finished = true;
    } else {
        if (const Ref<Node> entity = Entity()) {
            entity->SetActive(true);
        }
        // Fits a shot animation of one second to the flight: 0.25 seconds need speed 4.
        player->SetPlaySpeed(flightTime > 0 ? 1 / flightTime : 1);
        player->Play(_shotAnimationName);
        const Vec3 start = Owner().Position();
        const Vec3 target = *_target;
        const Vec3 offset = target - start;
        const Ref<Node> self(&Owner());
        // The curve scales the whole offset, so the path is a straight line and only the progress
        // along it bends. With an offset of (4, 2, 0) and a curve value of 0.5 the missile is at
        // start plus (2, 1, 0).
        _flight = Tween::Value(
            self, 0.0f, 1.0f, flightTime,
            [this, start, offset](float t) { Owner().SetPosition(start + offset * _yVectorCurve.Evaluate(t)); },
            {.onComplete = [this, target, player] {
                if (_onHit) {
                    _onHit();
                }
                // The curve needn't end at exactly 1, so the missile is put on the target itself
                // before the hit plays.
                Owner().SetPosition(target);
                player->SetPlaySpeed(PlaySpeed());
                player->Play(_hitAnimationName);
                PlayHitSound();
                // A hit animation that isn't playing has no end to listen for, so the flight is
                // finished here.
                if (!player->IsPlaying()) {
                    _finished = true;
                    FireAnimationEndOnce();
                    return;
                }
                player->OnAnimationEnd().Add([this] {
                    _finished = true;
                    FireAnimationEndOnce();
                });
            }});
    }
    // Keeps the routine, and with it MainThread, alive until the callbacks above set _finished, so
    // no second flight can start meanwhile.
    while (!_finished) {
        co_await NextFrame();
    }
    if (player) {
        // Takes back the speed set for this flight, so it doesn't carry over to the player's next
        // use.
        player->SetPlaySpeed(1);
    }
    Finish();
}

void MissileEffectCtrl::Finish() {
    // The request and the routine handle are cleared before the end is signalled, so a listener
    // called from here can fire the missile again.
    _play = false;
    _target.reset();
    MainThread = nullptr;
    FireAnimationEndOnce();
}

void MissileEffectCtrl::WhenDisabled() {
    // Tween and routine are stopped together: the routine alone would wait for a _finished that
    // nobody sets any more.
    _flight.Dispose();
    MainThread.Stop();
    MainThread = nullptr;
    _play = false;
    _target.reset();
}

// The enemy's missile

void EnemyAttackEffectBase::WhenDestroyed() {
    OnDamageTiming = nullptr;
    OnFinish = nullptr;
}

void EnemyAttackMissileEffect::Init(const EnemyAttackInfo& status) {
    EnemyAttackEffectBase::Init(status);
    // Lets Play start again after a flight that never reached its end, as Play refuses while this
    // is true.
    IsPlaying = false;
}

Ref<PlayMotionModuleCtrlObject> EnemyAttackMissileEffect::Player() const {
    if (!_playModule) {
        return nullptr;
    }
    return dynamic_cast<PlayMotionModuleCtrlObject*>(_playModule->RefCtrl().Get());
}

void EnemyAttackMissileEffect::Play() {
    const Ref<PlayMotionModuleCtrlObject> player = Player();
    // Callers can tell a refused start by IsPlaying still being false after Play, which is what
    // EnemyAttackMissilePart::Fly checks.
    if (IsPlaying || !player) {
        return;
    }
    IsPlaying = true;
    player->SetPlaySpeed(_duration > 0 ? 1 / _duration : 1);
    player->Play(_shotAnimationName);
    const Vec3 start = Owner().Position();
    // Fixed at launch: a Target changed in flight doesn't bend the path, but Arrive puts the
    // missile on the new one.
    const Vec3 offset = Target - start;
    _flight = Tween::Value(
        Ref<Node>(&Owner()), 0.0f, 1.0f, _duration,
        [this, start, offset](float t) { Owner().SetPosition(start + offset * _yVectorCurve.Evaluate(t)); },
        {.onComplete = [this] { Arrive(); }});
    Owner().SetActive(true);
}

void EnemyAttackMissileEffect::Arrive() {
    Owner().SetPosition(Target);
    // Damage is reported on arrival, before the hit animation, and once per handler.
    if (auto timing = std::exchange(OnDamageTiming, nullptr)) {
        timing(this);
    }
    const Ref<PlayMotionModuleCtrlObject> player = Player();
    // Shared by the three ways out below. IsPlaying is cleared before the handler runs, so the
    // handler may start the next flight.
    auto finish = [this] {
        IsPlaying = false;
        if (auto done = std::exchange(OnFinish, nullptr)) {
            done(this);
        }
    };
    if (!player) {
        finish();
        return;
    }
    player->SetPlaySpeed(1);
    player->Play(_hitAnimationName);
    PlayHitSound();
    if (!player->IsPlaying()) {
        finish();
        return;
    }
    player->OnAnimationEnd().Add([player, finish] {
        // This empties the player's whole list, handlers added by others included.
        player->OnAnimationEnd().Clear();
        finish();
    });
}

// The enemy's missile as a part

void EnemyAttackMissilePart::SetTarget(Vec3 target) {
    _target = target;
    Fly();
}

void EnemyAttackMissilePart::Play(float) {
    _play = true;
    // Stays true until End or until the part is disabled, so the wait for a target counts as
    // playing too.
    _playing = true;
    Fly();
}

void EnemyAttackMissilePart::Fly() {
    if (!_play || !_target) {
        return;
    }
    // Target and request are used up here, so another flight needs both a new SetTarget and a new
    // Play.
    const Vec3 target = *std::exchange(_target, std::nullopt);
    _play = false;
    if (!_missile) {
        LandLater();
        return;
    }
    // Init comes before Play because it resets IsPlaying, without which a missile cut short
    // earlier would refuse to start.
    _missile->Init({});
    _missile->Target = target;
    _missile->OnDamageTiming = Bind(this, [this](EnemyAttackEffectBase*) { Hit(); });
    _missile->OnFinish = Bind(this, [this](EnemyAttackEffectBase*) { End(); });
    _missile->Play();
    // The missile didn't start, so its handlers are taken off and the landing is reported by
    // LandLater instead.
    if (!_missile->IsPlaying) {
        _missile->OnDamageTiming = nullptr;
        _missile->OnFinish = nullptr;
        LandLater();
    }
}

void EnemyAttackMissilePart::LandLater() {
    // Nothing flies: it lands in the next frame, once whoever fired it has attached its handlers.
    _late = AfterFrames(1, Bind(this,
                                [this] {
                                    _late.Dispose();
                                    Hit();
                                    End();
                                }))
                .UntilDestroyed(*this);
}

void EnemyAttackMissilePart::Hit() {
    if (_onHit) {
        _onHit();
    }
}

void EnemyAttackMissilePart::End() {
    // Cleared first, so that listeners to the end find the part no longer playing.
    _playing = false;
    FireAnimationEndOnce();
}

void EnemyAttackMissilePart::WhenDisabled() {
    // Cancels a landing still due, which would otherwise report a hit from a disabled part. The
    // missile's handlers go for the same reason.
    _late.Dispose();
    _play = false;
    _playing = false;
    _target.reset();
    _onHit = nullptr;
    if (_missile) {
        _missile->OnDamageTiming = nullptr;
        _missile->OnFinish = nullptr;
    }
}

// The party's attack effect

void PlayerAttackEffectCtrl::WhenCreated() {
    BishamonCtrl::WhenCreated();
    // EachFrame walks the events from the front and stops at the first that isn't due, so they
    // must be in order of time. The stable sort keeps events of equal time in their given order.
    std::ranges::stable_sort(Events, {}, &EventSetting::Sec);
}

void PlayerAttackEffectCtrl::WhenDestroyed() {
    OnEventCallBack = nullptr;
    BishamonCtrl::WhenDestroyed();
}

void PlayerAttackEffectCtrl::Play(float delay) {
    // Without a Bishamon object the events still have to reach the caller, so they are all raised
    // one frame later, which leaves time to attach handlers.
    if (BishamonObject()) {
        BishamonCtrl::Play(delay);
        return;
    }
    Owner().SetActive(true);
    _standIn = true;
    _standInEnd = UntilDestroyed(AfterFrames(1, [this] { RaiseAll(); }));
}

void PlayerAttackEffectCtrl::RaiseAll() {
    _standIn = false;
    // The times are ignored here: the events come in one go, in sorted order, and then the end.
    for (const EventSetting& event : Events) {
        if (OnEventCallBack) {
            OnEventCallBack(event.Key);
        }
    }
    FireAnimationEndOnce();
}

void PlayerAttackEffectCtrl::PlayBishamon() {
    // Index and clock go back to zero together; with the old index, a replay would skip the events
    // already raised.
    _sequenceID = 0;
    _timeCounter = 0;
    BishamonCtrl::PlayBishamon();
}

void PlayerAttackEffectCtrl::EachFrame() {
    _timeCounter += Time::Delta();
    if (IsPlaying()) {
        // A loop, so that a long frame misses nothing: if the clock jumps from 0.09 to 0.13,
        // events at 0.10 and 0.12 are both raised.
        while (_sequenceID < static_cast<int>(Events.size()) && Events[_sequenceID].Sec <= _timeCounter) {
            // The key is copied and the index moved on before the callback, so a callback that
            // restarts the effect keeps its index of zero and the key stays valid.
            const std::string key = Events[_sequenceID].Key;
            ++_sequenceID;
            if (OnEventCallBack) {
                OnEventCallBack(key);
            }
            // The hit sound doesn't depend on a callback being set, only on the key and a cue
            // sheet name.
            if (key == "Hit") {
                if (const auto se = BishamonSEManager::Instance(); se && !_cueSheetName.empty()) {
                    se->Play(_cueSheetName);
                }
            }
        }
    }
    // The base's step comes last, so events due in this frame are raised before it.
    BishamonCtrl::EachFrame();
}

} // namespace Tamsel::Battle::Presentation
