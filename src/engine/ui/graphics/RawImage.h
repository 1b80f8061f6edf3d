#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Texture;

/// Stretches a texture, or a part of one, over its rectangle. Without texture and material it shows nothing.
class RawImage : public Graphic {
    DESCRIBED(RawImage, Graphic);

public:
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

    /// One unit for each pixel that is shown.
    void SetNativeSize();

protected:
    void Draw(DrawList& list) override;

private:
    std::shared_ptr<const Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Engine
