#include "engine/host/HeadlessHost.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/OffscreenContext.h"

namespace Engine {

struct HeadlessHost::Offscreen {
    // Square, so that it holds the screen in either orientation.
    OffscreenContext context{Vec2i(Screen::PortraitSize.y)};
    std::unique_ptr<GraphicsDevice> device = MakeGlDevice();
    Compositor compositor{*device};
};

HeadlessHost::HeadlessHost() = default;

HeadlessHost::~HeadlessHost() = default;

Bitmap HeadlessHost::Capture(float scale) {
    if (!_offscreen) {
        _offscreen = std::make_unique<Offscreen>();
    }
    const PixelRect viewport{{0, 0}, glm::max(Vec2i(glm::round(Screen::Size() * Math::Clamp01(scale))), 1)};
    _offscreen->compositor.Draw(viewport);
    Bitmap picture = _offscreen->device->ReadScreen(viewport);
    for (Pixel& pixel : picture.Pixels()) {
        pixel.a = UINT8_MAX;
    }
    return picture;
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& file, float scale) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    if (!Capture(scale).SavePng(file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

DrawStats HeadlessHost::Measure() {
    return _measurer.Draw({{0, 0}, Screen::Size()});
}

} // namespace Engine
