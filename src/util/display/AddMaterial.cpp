/*
 * Swaps a renderer's material once at start, and destroys the component even when the renderer or
 * material is missing.
 */
#include "util/display/AddMaterial.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tamsel {

DESCRIBE(AddMaterial) {
    FIELDS(_material);
}

void AddMaterial::WhenStarted() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>(); renderer && _material) {
        // Done before SetMaterial, while the renderer still holds the material whose texture is
        // taken over.
        _material->SetMainTexture(renderer->GetMaterial() ? renderer->GetMaterial()->MainTexture() : nullptr);
        renderer->SetMaterial(_material);
    }
    Destroy(Ref<Component>(this));
}

} // namespace Tamsel
