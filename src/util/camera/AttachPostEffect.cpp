/*
 * Hands its material to the camera on the same node when enabled, and null when disabled.
 */
#include "util/camera/AttachPostEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Tamsel {

DESCRIBE(AttachPostEffect) {
    OPTIONAL_FIELDS(_material);
}

void AttachPostEffect::Attach(const std::shared_ptr<Material>& material) const {
    // With no material set, disabling leaves the camera's current effect in place too.
    if (const Ref<Camera> camera = GetComponent<Camera>(); camera && _material) {
        camera->SetPostEffect(material);
    }
}

} // namespace Tamsel
