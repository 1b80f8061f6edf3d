/*
 * Places and turns the arrows that show lines on the board. LineDisplayManager creates its arrows
 * once, then hides and reuses them for each touched cell, while LineDisplayCtrl colours, turns and
 * stretches a single arrow. Both use AngleTo, so their sprites must point up when unrotated.
 */
#include "battle/puzzle/board/LineDisplayManager.h"

#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/factory/PanelSettingBase.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <numbers>

namespace Tamsel::Battle::Puzzle {
namespace {

// Degrees around z, with 0 for straight up: an offset of (1, 0) gives -90, a quarter turn
// clockwise to the right.
float AngleTo(Vec3 offset) {
    return -std::atan2(offset.x, offset.y) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

DESCRIBE(LineDisplayManager) {
    FIELDS(_arrow);
    OPTIONAL_FIELDS(_length);
}

void LineDisplayManager::WhenCreated() {
    for (int i = 0; i < _length; ++i) {
        _arrows.push_back(Instantiate(_arrow, &Owner()));
    }
    InvisibleTapLine();
}

void LineDisplayManager::InvisibleTapLine() {
    for (const Ref<Node>& arrow : _arrows) {
        if (arrow) {
            arrow->SetActive(false);
        }
    }
}

void LineDisplayManager::DisplayTapLine(int id, const PuzzleLaneCtrl& lane) {
    InvisibleTapLine();
    for (int i = static_cast<int>(_arrows.size()) - 1; i >= 0; --i) {
        // Each arrow spans one row: with a width of 7 and id 10, arrow 0 goes from 10 to 17 and
        // arrow 1 from 17 to 24.
        const int target = id + (i + 1) * lane.Width();
        const int start = id + i * lane.Width();
        if (target >= lane.Size()) {
            continue;
        }
        const Ref<PanelBase> to = lane[target];
        const Ref<PanelBase> from = lane[start];
        if (!to || !from) {
            break;
        }
        const Ref<Node>& arrow = _arrows[static_cast<size_t>(i)];
        const Vec3 at = from->Owner().LocalPosition();
        // The arrow keeps its own z, so its depth does not change with the panel's.
        arrow->SetLocalPosition({at.x, at.y, arrow->LocalPosition().z});
        arrow->SetLocalEulerAngles({0, 0, AngleTo(to->Owner().LocalPosition() - at)});
        arrow->SetActive(true);
    }
}

DESCRIBE(LineDisplayCtrl) {
    OPTIONAL_FIELDS(ElementColorGrahpics, Scale);
}

void LineDisplayCtrl::SetElement(Tamsel::Element element) {
    const Color color = PanelSettingBase::ElementColor(element);
    for (const auto& graphic : ElementColorGrahpics) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

void LineDisplayCtrl::JointLine(const Ref<Node>& target) {
    if (!target) {
        return;
    }
    // Both positions are local, so the two nodes must share a parent space.
    const Vec3 offset = target->LocalPosition() - Owner().LocalPosition();
    Owner().SetLocalEulerAngles({0, 0, AngleTo(offset)});
    const Vec3 scale = Owner().LocalScale();
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // With a y scale of 1 and Scale at 68, a distance of 136 gives a y scale of 200.
    Owner().SetLocalScale({scale.x, length * scale.y / Scale * 100, scale.z});
}

} // namespace Tamsel::Battle::Puzzle
