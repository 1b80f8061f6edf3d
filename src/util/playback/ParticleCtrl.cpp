/*
 * Plays a particle emitter through a routine that waits out the delay, starts the emitter, waits
 * until its particles are gone, then switches the node off and calls the end handlers. A small
 * companion component passes the emitter's finish on as a callback.
 */
#include "util/playback/ParticleCtrl.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(ParticleCtrl) {
    // The play modules give an emitter one.
    type.AddedByCode();
    OPTIONAL_FIELDS(_refParticle);
}

Ref<ParticleEmitter> ParticleCtrl::RefParticle() const {
    return _refParticle ? _refParticle : GetComponent<ParticleEmitter>();
}

void ParticleCtrl::SetColor(Color color) {
    if (const auto particle = RefParticle()) {
        particle->SetStartColor(color);
    }
}

void ParticleCtrl::Play(float delay) {
    Owner().SetActive(true);
    Clear();
    _thread = StartRoutine(ProcPlay(delay));
}

Routine ParticleCtrl::ProcPlay(float delay) {
    co_await Seconds(delay);
    if (const auto particle = RefParticle()) {
        particle->Play();
        // The reference is tested on each check, so the wait also ends when the emitter is
        // destroyed meanwhile.
        co_await While([&] { return particle && particle->IsAlive(); });
    }
    if (const auto particle = RefParticle()) {
        particle->Stop();
    }
    // Cleared before the handlers run: one that calls Play again keeps its new routine and its
    // active node.
    _thread = nullptr;
    Owner().SetActive(false);
    FireAnimationEndOnce();
}

void ParticleCtrl::Clear() {
    if (const auto particle = RefParticle()) {
        particle->Stop();
        particle->Clear();
    }
}

DESCRIBE(ParticleSystemController) {}

void ParticleSystemController::WhenCreated() {
    if (const auto particle = GetComponent<ParticleEmitter>()) {
        particle->Finished.Add(this, [this] { OnParticleStop(); });
    }
}

} // namespace Tamsel
