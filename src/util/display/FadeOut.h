#pragma once

#include "Prelude.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ScreenFade.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Tamsel {

/// A cover that closes along a pattern: the lighter `_cutout` is at a point, the sooner that point is covered.
class FadeOut final : public Graphic, public IFade {
    DESCRIBED(FadeOut, Graphic);

public:
    float Range() const override { return cutoutRange; }
    void SetRange(float range) override;

    /// The pattern opens the way that it closed.
    void SetMirror(bool) override {}

private:
    void WhenStarted() override;
    void Draw(DrawList& list) override;

    /// The material that content gave it, or else one of its own.
    Material& FadeMaterial();

    float cutoutRange = 0;
    std::shared_ptr<const Texture> _texture;
    std::shared_ptr<const Texture> _cutout;
};

} // namespace Tamsel
