#pragma once

#include "Prelude.h"

namespace Engine {
class Material;
} // namespace Engine

namespace Tamsel {

/// Swaps the material of its node's renderer, a skeleton's too, keeping the main texture; then removes itself.
class AddMaterial final : public Component {
    DESCRIBED(AddMaterial, Component);

private:
    void WhenStarted() override;

    std::shared_ptr<Material> _material;
};

} // namespace Tamsel
