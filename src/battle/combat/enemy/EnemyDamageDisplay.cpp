/*
 * Books damage to enemies on the score and pops its number, in two ways. One controller does both
 * at once for each hit; the other gathers the hits on an enemy and lets them drain in portions,
 * with one DamageThread per enemy. The score gets the plain damage, while the number is scaled on
 * a copy of the attack info. Shared counters track the pops still playing, and Busy reads them
 * together with the running drains.
 */
#include "battle/combat/enemy/EnemyDamageDisplay.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/PartyDamagedPopEffect.h"
#include "engine/core/Time.h"
#include "util/camera/CameraCtrl.h"

#include <cmath>

namespace Tamsel::Battle::Combat {
namespace {

EnemysScoreCtrl* ScoreTable() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager && manager->Score() ? &manager->Score()->EnemysScore() : nullptr;
}

/// The number shown: in a raid's break the damage times the enemy's break gain; the HP lost stays unscaled.
void ScaleForBreak(BattleAttackInfo& atk, const EnemyMonster& target) {
    // With a damage of 100 and a gain of 1.5 the number reads 150. The argument is changed in
    // place, so callers pass a copy made after or apart from booking.
    if (atk.BlakeGain()) {
        atk.Damage = static_cast<int>(static_cast<float>(atk.Damage) * target.BlakeGain());
    }
}

/// Pops the number over the enemy; the counter falls again when the pop ends.
void PopNumber(const std::shared_ptr<EnemyMonster>& target, const BattleAttackInfo& atk,
               const std::shared_ptr<int>& counter) {
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    const Ref<Presentation::PartyDamagedPopEffect> pop =
        effects ? effects->Common().PopSingleDamage(target, atk) : nullptr;
    if (!pop || !pop->IsPlaying()) {
        // A pop that could not play is not waited for.
        return;
    }
    ++*counter;
    // Makes the counter fall once per pop, even if the end event is raised again. The callback
    // shares ownership of the counter, so a pop may outlast the controller that started it.
    auto counted = std::make_shared<bool>(true);
    pop->OnAnimationEnd().Add([counter, counted] {
        if (std::exchange(*counted, false)) {
            --*counter;
        }
    });
}

} // namespace

void EnemyDamageShingleDisplayCtrl::AddDamage(const std::shared_ptr<EnemyMonster>& target,
                                              const BattleAttackInfo& atk) {
    EnemysScoreCtrl* scores = ScoreTable();
    if (scores == nullptr || !target) {
        return;
    }
    scores->ApplyDamage(target, atk.Damage);
    // Invalidated, absorbed or zero damage does not shake the camera, yet its number still pops.
    // The manager needs no check here, since ScoreTable has just found it.
    if (!atk.Has(AttackAddition::Invalided) && !atk.Has(AttackAddition::Absorbed) && atk.Damage > 0) {
        if (const Ref<CameraCtrl> camera = BattleManager::Instance()->MainCamera()) {
            camera->Shake();
        }
    }
    BattleAttackInfo shown = atk;
    ScaleForBreak(shown, *target);
    PopNumber(target, shown, Counter);
}

bool EnemyDamageActDisplayCtrl::Busy() const {
    for (const auto& [enemy, thread] : _threads) {
        if (thread->thread || *thread->eff > 0) {
            return true;
        }
    }
    return false;
}

void EnemyDamageActDisplayCtrl::AddDamage(const std::shared_ptr<EnemyMonster>& target, const BattleAttackInfo& atk) {
    EnemysScoreCtrl* scores = ScoreTable();
    if (scores == nullptr || !target) {
        return;
    }
    // With no owner to run a routine, the whole damage is booked and shown at once. The counter is
    // a throwaway, so Busy does not see this pop.
    if (!Owner) {
        scores->ApplyDamage(target, atk.Damage);
        BattleAttackInfo shown = atk;
        ScaleForBreak(shown, *target);
        PopNumber(target, shown, std::make_shared<int>(0));
        return;
    }
    std::shared_ptr<DamageThread>& thread = _threads[target];
    if (!thread) {
        thread = std::make_shared<DamageThread>();
        thread->target = target;
        thread->span = Span;
    }
    // A further hit stretches the drain back to at least Sec from now.
    thread->time = std::max(thread->time, Sec);
    // A hit during a drain only adds to the remainder; its numbers go on using the other attack
    // data of the hit that started the drain.
    if (thread->thread) {
        thread->remain += atk.Damage;
        return;
    }
    thread->atk = std::make_shared<BattleAttackInfo>(atk);
    thread->remain = atk.Damage;
    thread->thread = Owner->StartRoutine(Holding(thread, thread->Draining()));
}

void EnemyDamageActDisplayCtrl::Dispose() {
    for (const auto& [enemy, thread] : _threads) {
        thread->Dispose();
    }
    _threads.clear();
}

Routine EnemyDamageActDisplayCtrl::DamageThread::Draining() {
    // Starts at a full span, so that the first portion comes without a wait.
    float clock = span;
    while (true) {
        if (!(time > 0) || remain == 0) {
            Dispose();
            co_return;
        }
        if (clock >= span) {
            // The remainder is split over the whole spans left. With 1 second, a span of 0.25 and
            // 100 damage, the first portion is 100 / 4 = 25, and at 0.75 seconds left it is 75 / 3
            // = 25 again. With one span or less left the whole remainder goes, which also picks up
            // what rounding left behind: 100 over three spans gives 33, 33 and 34.
            const int intervals = span > 0 ? static_cast<int>(std::floor(time / span)) : 1;
            const int portion =
                intervals > 1 ? static_cast<int>(std::floor(static_cast<float>(remain) / static_cast<float>(intervals)))
                              : remain;
            atk->Damage = portion;
            remain -= portion;
            PopDamage();
        }
        co_await NextFrame();
        const float delta = Time::Delta();
        // Keeps the time by which the clock overshot the span, so that uneven frames do not slow
        // the pace.
        clock = (span > 0 ? std::fmod(clock, span) : 0.0f) + delta;
        time -= delta;
    }
}

void EnemyDamageActDisplayCtrl::DamageThread::PopDamage() {
    EnemysScoreCtrl* scores = ScoreTable();
    // A portion rounded down to 0 is neither booked nor shown; it is still in the remainder and
    // comes with a later one.
    if (!atk || atk->Damage <= 0 || scores == nullptr) {
        return;
    }
    scores->ApplyDamage(target, atk->Damage);
    BattleAttackInfo shown = *atk;
    ScaleForBreak(shown, *target);
    PopNumber(target, shown, eff);
}

// Books and pops what is left in one go, so that ending a drain early loses no damage. Calling it
// twice does no harm: the remainder is then 0, which PopDamage ignores and which also ends
// Draining.
void EnemyDamageActDisplayCtrl::DamageThread::Dispose() {
    if (atk) {
        atk->Damage = remain;
        PopDamage();
    }
    remain = 0;
    thread = {};
}

} // namespace Tamsel::Battle::Combat
