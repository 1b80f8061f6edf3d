/*
 * Gives off particles, ages and moves them, and reports when a round has run out. Play and Stop
 * only set state; the work happens in Animate, which moves the living particles and then lets Emit
 * add new ones. Emit turns elapsed time into a number of particles through the debt in `_owed`,
 * and MakeParticle draws their values. `_owesFinish` remembers that a Play still has its Finished
 * event to come.
 */
#include "engine/effects/ParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/effects/Effect.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Readying.h"

namespace Engine {
namespace {

constexpr int MostParticles = 1000;

float Within(Vec2 range) {
    return Math::Lerp(range.x, range.y, Random::Value());
}

} // namespace

DESCRIBE(ParticleEmitter) {
    FIELDS(_playsOnEnable, _loop, _delay, _duration, _burst, _rate, _area, _radius, _direction, _lifetime, _speed,
           _size, _rotation, _spin, _gravity, _drag, _trail, _color, _colors, _sizeOverLife, _alphaOverLife);
    METHODS(Play, Stop);
}

// An emitter that is already emitting is left as it is, so a second call neither restarts its time
// nor repeats its burst. Time starts at minus the delay, and emission begins once it reaches 0.
void ParticleEmitter::Play(Emitters which) {
    for (const Ref<ParticleEmitter>& emitter : Family(which)) {
        if (!std::exchange(emitter->_isEmitting, true)) {
            emitter->_time = -emitter->_delay;
            emitter->_owed = 0;
            emitter->_lastPosition = emitter->Owner().Position();
            emitter->_burstIsDue = true;
            emitter->_owesFinish = true;
        }
    }
}

void ParticleEmitter::Stop(Emitters which) {
    for (const Ref<ParticleEmitter>& emitter : Family(which)) {
        emitter->_isEmitting = false;
    }
}

void ParticleEmitter::Clear(Emitters which) {
    for (const Ref<ParticleEmitter>& emitter : Family(which)) {
        emitter->_particles.clear();
    }
}

bool ParticleEmitter::IsAlive(Emitters which) const {
    if (IsActiveAndEnabled() && (_isEmitting || !_particles.empty())) {
        return true;
    }
    // The family is asked with OnlyThis, since it already holds the emitters below and need not be
    // searched again from each of them.
    return which == Emitters::WithChildren &&
           std::ranges::any_of(Family(which), [](const auto& emitter) { return emitter->IsAlive(Emitters::OnlyThis); });
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    return particle.size * _sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float alpha = _alphaOverLife.Evaluate(particle.age / particle.lifetime);
    return particle.color.WithAlpha(particle.color.a * Math::Clamp01(alpha));
}

void ParticleEmitter::WhenEnabled() {
    Animated::WhenEnabled();
    if (_playsOnEnable && !Owner().GetComponentInParent<Effect>()) {
        Play(Emitters::OnlyThis);
    }
}

void ParticleEmitter::WhenDisabled() {
    _particles.clear();
    _isEmitting = false;
    _owesFinish = false;
}

void ParticleEmitter::Animate(float seconds) {
    // What is readied is not on the screen yet: it emits nothing, and takes nothing from the random source that the
    // game draws on meanwhile.
    if (Readying::Any() && Readying::IsWithin(Owner())) {
        return;
    }
    // New particles come after the move, so they are first shown at age 0, where they were given
    // off.
    Move(seconds);
    if (_isEmitting) {
        Emit(seconds);
    }
    if (_owesFinish && !IsAlive()) {
        // Cleared before the event, so that a handler that calls Play can set it again for the new
        // round.
        _owesFinish = false;
        Finished();
    }
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::Family(Emitters which) const {
    if (which == Emitters::WithChildren) {
        return Owner().GetComponentsInChildren<ParticleEmitter>();
    }
    return {const_cast<ParticleEmitter*>(this)};
}

void ParticleEmitter::Emit(float seconds) {
    // Whoever starts an emitter often places it straight afterwards, and that jump leaves no trail.
    const Vec3 position = Owner().Position();
    const Vec3 lastPosition = _burstIsDue ? position : _lastPosition;
    _lastPosition = position;

    const float before = std::exchange(_time, _time + seconds);
    if (_time < 0) {
        return;
    }
    // Counts only the part of this step after the delay and, without looping, before the end of
    // the round. With a duration of 1 and a step from 0.9 to 1.1, a single round counts 0.1
    // seconds and a looping one 0.2.
    _owed += _rate * std::max(0.0f, (_loop ? _time : std::min(_time, _duration)) - std::max(before, 0.0f));
    _owed += std::exchange(_burstIsDue, false) ? static_cast<float>(_burst) : 0;
    // The fraction is carried over: at 10 a second, steps of 0.25 seconds give 2 particles, then
    // 3.
    const float whole = std::floor(_owed);
    _owed -= whole;

    // Particles beyond the limit are dropped and not made up later, as they have already left
    // `_owed`.
    const int count = std::min(Math::ToInt(whole), MostParticles - static_cast<int>(_particles.size()));
    for (int index = 1; index <= count; ++index) {
        Particle& particle = _particles.emplace_back(MakeParticle());
        // Spreads them evenly along the way since the last step: of two, one starts at its middle
        // and one at its end.
        particle.origin = Math::Lerp(lastPosition, position, static_cast<float>(index) / static_cast<float>(count));
    }
    if (_time >= _duration) {
        _isEmitting = _loop;
        _burstIsDue = _burst > 0 && _duration > 0;
        // Keeps what ran over, so 1.1 of a duration of 1 goes on at 0.1. A looping round has
        // counted that overrun above and does not count it again.
        _time = _duration > 0 ? std::fmod(_time, _duration) : 0;
    }
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle() const {
    const float angle = Within(_direction) * Math::DegreesToRadians;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const Vec2 spot{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    // One direction serves both the offset and the velocity. The lifetime is kept above 0 because
    // SizeOf and ColorOf divide by it.
    return {
        .position = spot * _area + direction * Within(_radius),
        .velocity = direction * Within(_speed),
        .size = Within(_size),
        .rotation = Within(_rotation),
        .spin = Within(_spin),
        .lifetime = std::max(Within(_lifetime), std::numeric_limits<float>::min()),
        .color = _colors.empty() ? _color : _color * _colors[Random::Range(0, static_cast<int>(_colors.size()))],
    };
}

void ParticleEmitter::Move(float seconds) {
    // The exponential makes drag independent of the step length: two steps of half a second keep
    // the same share of speed as one of a second.
    const float speedKept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.position += particle.velocity * seconds;
        particle.velocity = particle.velocity * speedKept + _gravity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace Engine
