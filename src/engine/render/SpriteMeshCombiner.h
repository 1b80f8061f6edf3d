#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

class SpriteRenderer;

/// Puts the sprites below its node together as one model: they sort as one, as in a sorting group, and take one tint.
class SpriteMeshCombiner : public SortingGroup {
    DESCRIBED(SpriteMeshCombiner, SortingGroup);

public:
    /// Gathers every sprite on and below the node, inactive ones too, in the order of the tree.
    void CollectMeshes();
    const std::vector<Ref<SpriteRenderer>>& Meshes() const { return _meshes; }

    /// Multiplies what every gathered sprite draws.
    void SetTint(Color tint);

protected:
    std::vector<Ref<SpriteRenderer>> _meshes;
};

} // namespace Engine
