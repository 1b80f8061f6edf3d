/*
 * Draws one quad with a texture, a material or both.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Engine {

DESCRIBE(RawImage) {
    OPTIONAL_FIELDS(_texture);
    FIELDS(_uvRect);
}

void RawImage::SetNativeSize() {
    if (_texture) {
        Owner().SetAnchorMax(Owner().AnchorMin());
        // The absolute value keeps the size positive for a mirrored part; half of a 256 wide
        // texture gives 128.
        Owner().SetSizeDelta(Vec2(_texture->Size()) * glm::abs(_uvRect.Size()));
    }
}

void RawImage::Draw(DrawList& list) {
    if (_texture || GetMaterial()) {
        list.AddQuad(_texture.get(), Owner().LocalRect(), _uvRect, Color::White);
    }
}

} // namespace Engine
