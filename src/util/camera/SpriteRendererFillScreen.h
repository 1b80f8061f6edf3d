#pragma once

#include "Prelude.h"

namespace Engine {
class Camera;
class SpriteRenderer;
} // namespace Engine

namespace Tamsel {

/// Stretches a sprite over the view of an orthographic camera.
class SpriteRendererFillScreen final : public Component {
    DESCRIBED(SpriteRendererFillScreen, Component);

public:
    NESTED_ENUM(eUpdateMode, int32_t, OnlyAwake, Enabled, EveryUpdate);

private:
    void WhenCreated() override { Fill(); }
    void WhenEnabled() override;
    void EachFrame() override;
    void Fill();

    /// The main camera unless it is set.
    Ref<Camera> _camera;
    Ref<SpriteRenderer> _spriteRenderer;
    Vec3 _power{1};
    eUpdateMode _updateMode = eUpdateMode::OnlyAwake;
};

} // namespace Tamsel
