/*
 * Reads window sizes, turns them with the screen, and fits the screen into a window, mapping
 * points both ways between the two.
 */
#include "engine/host/Letterbox.h"

#include "engine/format/Parse.h"
#include "engine/render/Screen.h"

namespace Engine {

std::optional<Vec2i> ParseWindowSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto side = [](std::string_view digits) -> std::optional<int> {
        // Digits alone: TryParse would also take white space and a sign.
        if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        const std::optional<int> value = TryParse<int>(digits);
        return value && *value >= SmallestWindowSide && *value <= LargestWindowSide ? value : std::nullopt;
    };
    // Everything after the first "x" must be digits, so "540x960x2" gives nothing.
    const std::optional<int> width = side(text.substr(0, cross));
    const std::optional<int> height = side(text.substr(cross + 1));
    return width && height ? std::optional(Vec2i(*width, *height)) : std::nullopt;
}

Vec2i TurnedWithScreen(Vec2i opened) {
    const bool upright = opened.y > opened.x;
    return Screen::Orientation() == ScreenOrientation::Landscape && upright ? Vec2i(opened.y, opened.x) : opened;
}

Letterbox::Letterbox(Vec2i windowSize) : _windowHeight(static_cast<float>(windowSize.y)) {
    const Vec2 room = Vec2(windowSize) / Screen::Size();
    // The tighter direction sets the scale, so the whole screen fits: one twice as high as wide
    // fills 300 x 600 of a 600 x 600 window, with its origin at x = 150. A side of at least 1
    // keeps WindowToScreen from dividing by zero.
    _viewport.size = glm::max(Vec2i(glm::round(Screen::Size() * std::min(room.x, room.y))), 1);
    _viewport.origin = (windowSize - _viewport.size) / 2;
}

Vec2 Letterbox::WindowToScreen(Vec2 point) const {
    // Window points count down from the top and the viewport up from the bottom, so y is flipped
    // before the origin is taken off. Points beside the viewport are not clamped and land outside
    // the screen.
    return (Vec2(point.x, _windowHeight - point.y) - Vec2(_viewport.origin)) / Vec2(_viewport.size) * Screen::Size();
}

Vec2 Letterbox::ScreenToWindow(Vec2 point) const {
    // Undoes WindowToScreen step by step, so the flip comes last.
    const Vec2 fromBelow = Vec2(_viewport.origin) + point / Screen::Size() * Vec2(_viewport.size);
    return {fromBelow.x, _windowHeight - fromBelow.y};
}

} // namespace Engine
