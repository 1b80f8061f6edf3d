#include "pilot/screen/Legibility.h"

#include "engine/render/Screen.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "pilot/screen/Sight.h"

namespace Tamsel::Pilot {
namespace {

/// Screen pixels to one unit of the text's own rectangle, measured up its left side (or along its foot, for a text
/// without height), so that a turned text measures as it reads.
std::optional<float> PixelsPerUnit(const Node& node) {
    const Rect rect = node.LocalRect();
    const std::array<Vec3, 4> corners = UiSpace::WorldCorners(node);
    const Ref<Camera> camera = UiSpace::CameraOf(node);
    const auto span = [&](size_t from, size_t to) {
        return glm::distance(UiSpace::WorldToScreen(corners[from], camera),
                             UiSpace::WorldToScreen(corners[to], camera));
    };
    if (rect.height > 0) {
        return span(0, 1) / rect.height;
    }
    if (rect.width > 0) {
        return span(1, 2) / rect.width;
    }
    return std::nullopt;
}

/// Canvas units to a screen pixel: the screen is the portrait canvas, scaled to fit it whole.
float CanvasUnitsPerPixel() {
    const Vec2 size = Screen::Size();
    const Vec2 canvas(Screen::Orientation() == ScreenOrientation::Portrait
                          ? Screen::PortraitSize
                          : Vec2i(Screen::PortraitSize.y, Screen::PortraitSize.x));
    return 1 / std::min(size.x / canvas.x, size.y / canvas.y);
}

} // namespace

std::vector<SmallText> TextsSmallerThan(float smallest) {
    std::vector<SmallText> small;
    const float units = CanvasUnitsPerPixel();
    for (const Seen& seen : LookAtScreen()) {
        const Text* label = seen.text.empty() ? nullptr : Layout::FindEnabled<Text>(*seen.node);
        const std::optional<float> pixels = label ? PixelsPerUnit(*seen.node) : std::nullopt;
        if (!pixels) {
            continue;
        }
        const float size = label->Typeset().FittedSize() * *pixels * units;
        if (size < smallest) {
            small.push_back({WithoutCloneMarks(seen.node->Path()), seen.text, size});
        }
    }
    return small;
}

} // namespace Tamsel::Pilot
