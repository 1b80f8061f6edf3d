/*
 * Turns the visible range of some content into the anchors of a thumb.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

constexpr float ShortestThumb = 0.06f;
constexpr float NearlyAll = 0.999f;

} // namespace

DESCRIBE(Scrollbar) {
    FIELDS(_thumb);
}

void Scrollbar::Show(const Rect& part) {
    const Axis axis = Owner().Size().x > Owner().Size().y ? AxisX : AxisY;
    const float shown = part.Size()[axis];
    _thumb->SetActive(shown < NearlyAll);
    if (_thumb->ActiveSelf()) {
        const float length = std::max(shown, ShortestThumb);
        // A lengthened thumb has less way to go, so the start is rescaled: a share of 0.02 that
        // begins at 0.98 starts at 0.94 and ends at 1.
        const float start = part.Min()[axis] / (1 - shown) * (1 - length);
        Vec2 min(0);
        Vec2 max(1);
        min[axis] = Math::Clamp(start, 0, 1 - ShortestThumb);
        max[axis] = Math::Clamp(start + length, ShortestThumb, 1);
        _thumb->SetAnchors(min, max);
    }
}

} // namespace Engine
