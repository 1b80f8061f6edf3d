#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Curve.h"

namespace Engine {

/// Whether an operation also reaches the emitters below the node.
enum class Emitters { WithChildren, OnlyThis };

/// Gives off particles and moves them. A ParticleRenderer beside it shows them.
///
/// Distances are in pixels (see UnitsPerPixel), angles in degrees from the right, times in seconds. Each particle
/// draws its own value from a range, which is a Vec2 of least and most.
class ParticleEmitter final : public Animated {
    DESCRIBED(ParticleEmitter, Animated);

public:
    struct Particle {
        /// From `origin`.
        Vec2 position;
        Vec2 velocity;

        /// Where the emitter was, in the world, when it gave this one off.
        Vec3 origin;
        float size;
        float rotation;
        float spin;
        float age;
        float lifetime;
        Color color;
    };

    /// Starts a round of emission, unless one is under way. Living particles stay.
    void Play(Emitters which = Emitters::WithChildren);

    /// Ends the emission; living particles run out.
    void Stop(Emitters which = Emitters::WithChildren);

    /// Removes the living particles.
    void Clear(Emitters which = Emitters::WithChildren);

    bool IsEmitting() const { return _isEmitting; }

    /// Emitting, or some particles still live. An emitter that is switched off is not alive.
    bool IsAlive(Emitters which = Emitters::WithChildren) const;

    /// Given to the particles that are still to come.
    Color StartColor() const { return _color; }
    void SetStartColor(Color color) { _color = color; }

    const std::vector<Particle>& Particles() const { return _particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    /// Whether particles stay where they were given off when the node moves.
    bool LeavesTrail() const { return _trail; }

    /// Fires once after each Play, when neither it nor an emitter below it is alive any more.
    Event<> Finished;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Animate(float seconds) override;

    std::vector<Ref<ParticleEmitter>> Family(Emitters which) const;
    void Emit(float seconds);
    Particle MakeParticle() const;
    void Move(float seconds);

    // A round: after `_delay`, `_burst` particles at once and `_rate` a second for `_duration`.
    bool _playsOnEnable = true;
    bool _loop = false;
    float _delay = 0;
    float _duration = 0;
    int _burst = 0;
    float _rate = 0;

    // Where they start: anywhere in the rectangle `_area`, and `_radius` away from there in their direction.
    Vec2 _area{0};
    Vec2 _radius{0};
    Vec2 _direction{0, 360};

    Vec2 _lifetime{1};
    Vec2 _speed{0};
    Vec2 _size{32};
    Vec2 _rotation{0};
    Vec2 _spin{0};
    Vec2 _gravity{0};

    /// How fast they slow down: after 1 / `_drag` seconds about a third of the speed is left.
    float _drag = 0;
    bool _trail = false;

    /// Each particle takes one of `_colors`, if there are any, times `_color`.
    Color _color;
    std::vector<Color> _colors;

    // Factors over a particle's life, from 0 to 1.
    Curve _sizeOverLife{{0, 1}};
    Curve _alphaOverLife{{0.6f, 1}, {1, 0}};

    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;
    Vec3 _lastPosition{0};
    bool _isEmitting = false;
    bool _burstIsDue = false;
    bool _owesFinish = false;
};

} // namespace Engine
