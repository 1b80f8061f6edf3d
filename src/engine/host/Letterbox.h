#pragma once

#include "engine/render/pipeline/GraphicsDevice.h"

namespace Engine {

/// The game's screen, as large as it fits in the middle of a window. Window positions count from the upper left.
class Letterbox {
public:
    explicit Letterbox(Vec2i windowSize);

    const PixelRect& Viewport() const { return _viewport; }
    Vec2 WindowToScreen(Vec2 point) const;
    Vec2 ScreenToWindow(Vec2 point) const;

private:
    float _windowHeight;
    PixelRect _viewport;
};

} // namespace Engine
