#pragma once

#include "Prelude.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Tamsel {

class PrefabPooler;

/// Base of the spawners that draw a short effect wherever the player touches the screen.
class TapEffectSpawner : public Component {
    DESCRIBED(TapEffectSpawner, Component);

public:
    void CreateEffect(Vec3 position);

private:
    void EachFrame() override;

    virtual Vec3 PlaceOfTouch(Vec2 screenPoint, const Camera& camera) const = 0;

    /// Plays it and has it returned to its pool at the end.
    virtual void Run(const Ref<Node>& effect) = 0;

    Ref<Node> _template;
    Ref<Node> _tapEffectParent;
    Ref<PrefabPooler> _pooler;
};

/// Shows particles in the world, in front of the common camera.
class TapEffectController : public TapEffectSpawner {
    DESCRIBED(TapEffectController, TapEffectSpawner);

    Vec3 PlaceOfTouch(Vec2 screenPoint, const Camera& camera) const override;
    void Run(const Ref<Node>& effect) override;

    float _camera2EffectDistance = 15;
};

/// Shows an animation on an overlay canvas.
class TapEffectUIController : public TapEffectSpawner {
    DESCRIBED(TapEffectUIController, TapEffectSpawner);

    Vec3 PlaceOfTouch(Vec2 screenPoint, const Camera& camera) const override;
    void Run(const Ref<Node>& effect) override;
};

} // namespace Tamsel
