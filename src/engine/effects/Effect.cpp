/*
 * Plays the emitters and animators below a node as one timed effect. Start begins a round, and
 * Animate then repeats it or lets it run out. A forced Stop clears the particles and hides the
 * children, while a gentle one waits in RunningOut until no emitter is alive.
 */
#include "engine/effects/Effect.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/reflect/Describe.h"

namespace Engine {
namespace {

std::vector<Ref<ParticleEmitter>> EmittersOf(const Effect& effect) {
    return effect.Owner().GetComponentsInChildren<ParticleEmitter>();
}

} // namespace

DESCRIBE(Effect) {
    FIELDS(_duration, _loop, _autoRun);
    METHODS(Start);
}

DESCRIBE(EffectCamera) {
    FIELDS(_drawsEffects);
}

void Effect::Start() {
    // Clears what an earlier run left, so starting a running effect begins it afresh.
    Reset();
    _stage = Stage::Running;
    ShowChildren(true);
    BeginRound();
}

void Effect::Stop(bool force) {
    for (const Ref<ParticleEmitter>& emitter : EmittersOf(*this)) {
        emitter->Stop(Emitters::OnlyThis);
        if (force) {
            emitter->Clear(Emitters::OnlyThis);
        }
    }
    if (force) {
        _stage = Stage::Finished;
        ShowChildren(false);
    } else if (_stage == Stage::Running) {
        _stage = Stage::RunningOut;
    }
}

void Effect::Reset() {
    Stop(true);
    // Idle rather than Finished, which WhenDisabled tells apart: it leaves an idle effect as it
    // is.
    _stage = Stage::Idle;
}

void Effect::WhenEnabled() {
    Animated::WhenEnabled();
    // A stage still Running here means that Start was called while disabled, since WhenDisabled
    // would have ended an earlier run.
    if (_autoRun || _stage == Stage::Running) {
        Start();
    } else {
        ShowChildren(false);
    }
}

void Effect::WhenDisabled() {
    if (_stage != Stage::Idle) {
        _stage = Stage::Finished;
    }
}

void Effect::Animate(float seconds) {
    // Tested before the time is added, so a duration of 1 in steps of 0.5 ends on the third call.
    if (_stage == Stage::Running && _time >= _duration) {
        _loop ? BeginRound() : Stop(false);
    }
    _time += seconds;
    const auto isAlive = [](const Ref<ParticleEmitter>& emitter) { return emitter->IsAlive(Emitters::OnlyThis); };
    if (_stage == Stage::RunningOut && std::ranges::none_of(EmittersOf(*this), isAlive)) {
        Stop(true);
    }
}

void Effect::ShowChildren(bool shown) {
    for (const Ref<Node>& child : Owner().Children()) {
        child->SetActive(shown);
    }
}

void Effect::BeginRound() {
    _time = 0;
    for (const Ref<ParticleEmitter>& emitter : EmittersOf(*this)) {
        emitter->Play(Emitters::OnlyThis);
    }
    for (const Ref<Animator>& animator : Owner().GetComponentsInChildren<Animator>()) {
        // Looping states carry on unbroken from round to round; the others have to be restarted to
        // play again.
        if (!animator->CurrentState().loop) {
            animator->Restart();
        }
    }
}

} // namespace Engine
