/*
 * Gathers the sprite renderers under its owner and hands a tint to those that still exist; sprites
 * added after CollectMeshes get none until it has run again.
 */
#include "engine/render/SpriteMeshCombiner.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

DESCRIBE(SpriteMeshCombiner) {}

void SpriteMeshCombiner::CollectMeshes() {
    _meshes = Owner().GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
}

void SpriteMeshCombiner::SetTint(Color tint) {
    for (const Ref<SpriteRenderer>& mesh : _meshes) {
        if (mesh) {
            mesh->SetTint(tint);
        }
    }
}

} // namespace Engine
