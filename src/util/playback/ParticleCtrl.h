#pragma once

#include "util/playback/PlayModule.h"

namespace Engine {
class ParticleEmitter;
}

namespace Tamsel {

/// Plays an emitter with those below it, and deactivates its node and calls back when the last particle is gone.
/// Delays are in seconds; even 0 takes a frame.
class ParticleCtrl : public PlayModuleCtrlObjectBase {
    DESCRIBED(ParticleCtrl, PlayModuleCtrlObjectBase);

public:
    /// The one on this node unless another is set.
    Ref<ParticleEmitter> RefParticle() const;
    void SetRefParticle(Ref<ParticleEmitter> particle) { _refParticle = std::move(particle); }
    void SetColor(Color color);

    bool IsPlaying() const override { return static_cast<bool>(_thread); }
    void Play(float delay = 0) override;

protected:
    void WhenDisabled() override { Clear(); }

private:
    Routine ProcPlay(float delay);
    void Clear();

    Ref<ParticleEmitter> _refParticle;
    RoutineHandle _thread;
};

/// Reports when the emitter of its node has run out.
class ParticleSystemController : public Component {
    DESCRIBED(ParticleSystemController, Component);

public:
    Action<> OnParticleStop;

private:
    void WhenCreated() override;
};

} // namespace Tamsel
