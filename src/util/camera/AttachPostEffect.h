#pragma once

#include "Prelude.h"

namespace Engine {
class Material;
} // namespace Engine

namespace Tamsel {

/// Passes the image of its node's camera through a material while it is enabled.
class AttachPostEffect final : public Component {
    DESCRIBED(AttachPostEffect, Component);

private:
    void WhenEnabled() override { Attach(_material); }
    void WhenDisabled() override { Attach(nullptr); }
    void Attach(const std::shared_ptr<Material>& material) const;

    std::shared_ptr<Material> _material;
};

} // namespace Tamsel
