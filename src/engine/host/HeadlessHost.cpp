#include "engine/host/HeadlessHost.h"

#include "engine/host/Letterbox.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/OffscreenContext.h"

namespace Engine {

struct HeadlessHost::Offscreen {
    explicit Offscreen(Vec2i size) : context(size) {}

    OffscreenContext context;
    std::unique_ptr<GraphicsDevice> device = MakeGlDevice();
    Compositor compositor{*device};
};

HeadlessHost::HeadlessHost(std::optional<Vec2i> window) : _window(window) {
    if (_window &&
        glm::any(glm::lessThan(*_window, Vec2i(1)) || glm::greaterThan(*_window, Vec2i(LargestWindowSide)))) {
        throw std::invalid_argument(fmt::format("a window of {} x {} cannot be drawn", _window->x, _window->y));
    }
}

HeadlessHost::~HeadlessHost() = default;

PixelRect HeadlessHost::DrawPicture(float scale) {
    // A window's picture is the window, turned or not, and its surface no larger, as the software renderer keeps each
    // of the surface's buffers whole in memory: it is made again as the window turns. Without a window the picture is
    // the screen, on a square that holds it in either orientation.
    const Vec2i surface = _window ? TurnedWithScreen(*_window) : Vec2i(Screen::PortraitSize.y);
    if (!_offscreen) {
        _offscreen = std::make_unique<Offscreen>(surface);
        // Pictures alone leave the pixels to the measuring, which draws every frame that readies a screen.
        _offscreen->compositor.SetLetsGoOfHeldPixels(false);
    }
    _offscreen->context.Resize(surface);
    const Vec2 whole = _window ? Vec2(TurnedWithScreen(*_window)) : Screen::Size();
    const PixelRect picture{{0, 0}, glm::max(Vec2i(glm::round(whole * Math::Clamp01(scale))), 1)};
    _offscreen->compositor.Draw(_window ? Letterbox(picture.size).Viewport() : picture);
    return picture;
}

Bitmap HeadlessHost::Capture(float scale) {
    const PixelRect picture = DrawPicture(scale);
    Bitmap pixels = _offscreen->device->ReadScreen(picture);
    for (Pixel& pixel : pixels.Pixels()) {
        pixel.a = UINT8_MAX;
    }
    return pixels;
}

void HeadlessHost::Draw() {
    DrawPicture(1);
    // As a window's, drawing every frame, its store holds no copy of what the graphics library holds.
    _offscreen->compositor.SetLetsGoOfHeldPixels(true);
    _offscreen->context.Finish();
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& file, float scale) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    if (!Capture(scale).SavePng(file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::optional<TextureHoldings> HeadlessHost::Holdings(bool listed) const {
    return _offscreen ? std::optional(_offscreen->compositor.Holdings(listed)) : std::nullopt;
}

DrawStats HeadlessHost::Measure() {
    return _measurer.Draw({{0, 0}, Screen::Size()});
}

} // namespace Engine
