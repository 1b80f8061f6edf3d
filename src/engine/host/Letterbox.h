#pragma once

#include "engine/render/pipeline/GraphicsDevice.h"

#include <optional>
#include <string_view>

namespace Engine {

/// The sides that a window may be given: no host makes one smaller, and a picture of a window is drawn no larger.
inline constexpr int SmallestWindowSide = 180;
inline constexpr int LargestWindowSide = 8192;

/// A window's size written as width x height, such as "540x960". Nothing for any other text, or for a side outside
/// the bounds above.
std::optional<Vec2i> ParseWindowSize(std::string_view text);

/// The size of a window that was opened at `opened` in portrait, once it has turned with the screen: a host turns an
/// upright window on its side as a phone would be turned, and leaves one that is already wider than high as it is.
Vec2i TurnedWithScreen(Vec2i opened);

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
