#include "engine/host/Letterbox.h"

#include "engine/render/Screen.h"

namespace Engine {

Letterbox::Letterbox(Vec2i windowSize) : _windowHeight(static_cast<float>(windowSize.y)) {
    const Vec2 room = Vec2(windowSize) / Screen::Size();
    _viewport.size = glm::max(Vec2i(glm::round(Screen::Size() * std::min(room.x, room.y))), 1);
    _viewport.origin = (windowSize - _viewport.size) / 2;
}

Vec2 Letterbox::WindowToScreen(Vec2 point) const {
    return (Vec2(point.x, _windowHeight - point.y) - Vec2(_viewport.origin)) / Vec2(_viewport.size) * Screen::Size();
}

Vec2 Letterbox::ScreenToWindow(Vec2 point) const {
    const Vec2 fromBelow = Vec2(_viewport.origin) + point / Screen::Size() * Vec2(_viewport.size);
    return {fromBelow.x, _windowHeight - fromBelow.y};
}

} // namespace Engine
