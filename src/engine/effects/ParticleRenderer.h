#pragma once

#include "engine/ui/canvas/InlineRenderer.h"

namespace Engine {

/// Draws the particles of the emitter on its node, each as one sprite.
class ParticleRenderer final : public InlineRenderer {
    DESCRIBED(ParticleRenderer, InlineRenderer);

public:
    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera& camera) const override;

private:
    std::shared_ptr<const Sprite> _sprite;
    bool _additive = false;

    /// Above 0, a particle points the way it flies and is longer by what it covers in this many seconds.
    float _stretch = 0;
};

} // namespace Engine
