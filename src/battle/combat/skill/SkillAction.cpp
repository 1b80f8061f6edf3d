/*
 * Lets a skill's actions wait on the reported hits of one bound effect, with two counters.
 */
#include "battle/combat/skill/SkillAction.h"

namespace Tamsel::Battle::Combat {

void SkillEffectHitStepController::Bind(const std::shared_ptr<ISkillEffectCtrl>& effect) {
    _hit.Dispose();
    _finish.Dispose();
    _owner = effect;
    _setp = 0;
    _seek = 0;
    if (!effect) {
        return;
    }
    _hit = effect->HitFunction.Add(this, [this] { IncStep(); });
    _finish = effect->FinishFunction.Add(this, [this] { EndStep(); });
}

Routine SkillEffectHitStepController::WaitProgress() {
    if (!StepOn()) {
        co_await Until([this] { return StepOn(); });
    }
    // Two early hits let two waits pass at once; a third waits for another hit.
    ++_seek;
}

} // namespace Tamsel::Battle::Combat
