#include "engine/ui/graphics/TextHitFilter.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Text.h"

namespace Engine {

DESCRIBE(TextHitFilter) {}

namespace {

/// Where along one axis the words begin, in a box from `low` to `high`, for words of that length so aligned.
float Start(float low, float high, float length, int alignment) {
    return alignment < 0 ? low : alignment > 0 ? high - length : (low + high - length) / 2;
}

} // namespace

bool TextHitFilter::IsRaycastLocationValid(Vec2 screenPoint, const Ref<Camera>& eventCamera) const {
    const Ref<Text> text = Owner().GetComponent<Text>();
    if (!text) {
        return true;
    }
    if (text->GetText().empty()) {
        return false;
    }
    const std::optional<Vec2> local = UiSpace::ScreenToLocal(Owner(), screenPoint, eventCamera);
    if (!local) {
        return false;
    }
    // A text too long for its box is shrunk into it, so the words never reach beyond the box.
    const Rect box = Owner().LocalRect();
    const float width = std::min(text->PreferredWidth(), box.Max().x - box.Min().x);
    const float height = std::min(text->PreferredHeight(), box.Max().y - box.Min().y);
    const TextStyle& style = text->Style();
    const int across = style.align == TextAlign::Left ? -1 : style.align == TextAlign::Right ? 1 : 0;
    // Up is positive, so text set at the top begins at the box's high edge.
    const int down = style.verticalAlign == VerticalAlign::Bottom ? -1
                     : style.verticalAlign == VerticalAlign::Top  ? 1
                                                                  : 0;
    const float left = Start(box.Min().x, box.Max().x, width, across);
    const float bottom = Start(box.Min().y, box.Max().y, height, down);
    return local->x >= left && local->x <= left + width && local->y >= bottom && local->y <= bottom + height;
}

} // namespace Engine
