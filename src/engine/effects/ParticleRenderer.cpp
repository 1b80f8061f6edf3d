/*
 * Turns each living particle of the emitter beside it into one sprite in the draw list, converting
 * pixels to the node's units, and decides which cameras see them.
 */
#include "engine/effects/ParticleRenderer.h"

#include "engine/animation/PixelScale.h"
#include "engine/effects/Effect.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

DESCRIBE(ParticleRenderer) {
    FIELDS(_sprite, _additive, _stretch);
}

bool ParticleRenderer::IsSeenBy(const Camera& camera) const {
    const Ref<EffectCamera> choice = camera.GetComponent<EffectCamera>();
    // Only particles below an Effect are left out; others stay visible to such a camera.
    const bool isLeftOut = choice && !choice->DrawsEffects() && Owner().GetComponentInParent<Effect>();
    return !isLeftOut && InlineRenderer::IsSeenBy(camera);
}

void ParticleRenderer::Draw(DrawList& list) {
    const Ref<ParticleEmitter> emitter = GetComponent<ParticleEmitter>();
    if (!emitter || !_sprite || emitter->Particles().empty()) {
        return;
    }
    if (_additive) {
        list.SetAdditive(true);
    }
    const float unit = UnitsPerPixel(Owner());
    // The longer side becomes 1, so a 64 by 32 sprite at size 32 covers 32 by 16 pixels.
    const Vec2 shape = _sprite->Size() / std::max(_sprite->Size().x, _sprite->Size().y);
    for (const ParticleEmitter::Particle& particle : emitter->Particles()) {
        const float streak = glm::length(particle.velocity) * _stretch;
        const float angle = particle.rotation * Math::DegreesToRadians;
        // A streak above 0 means that the velocity has a length; normalizing a zero velocity would
        // divide by 0.
        const Vec2 across = streak > 0 ? glm::normalize(particle.velocity) : Vec2(std::cos(angle), std::sin(angle));
        const Vec2 size = (shape * emitter->SizeOf(particle) + Vec2(streak, 0)) * unit;
        // With a trail the world position is converted anew at each draw, which cancels the node's
        // movement since then; otherwise the particle moves along with the node.
        const Vec2 origin = emitter->LeavesTrail() ? Owner().WorldToLocal(particle.origin) : Vec3(0);
        AddSpriteAcross(list, *_sprite, origin + particle.position * unit, across * size.x,
                        Vec2(-across.y, across.x) * size.y, emitter->ColorOf(particle));
    }
}

} // namespace Engine
