/*
 * Reads and moves the edges of layout rectangles by converting between two forms: a pivot position
 * with a size, and a pair of opposite corners. The edge getters derive a corner from position and
 * size, and the edge setters replace one coordinate of a corner and write both back through
 * SetCorners. Positions are sums of local positions up the parent chain, so rotation and scale
 * play no part in them.
 */
#include "util/extensions/RectTransformExtension.h"

namespace Tamsel::RectTransformExtension {
namespace {

/// Both axes number their kinds alike.
AnchorAttributeX KindOf(float min, float max) {
    using enum AnchorAttributeX;
    // Anchors that differ span a range, and just the full range 0 to 1 counts as Stretch. The
    // comparisons are exact, so 0.499 for both is Custom, not Center.
    if (min != max) {
        return min == 0 && max == 1 ? Stretch : Custom;
    }
    return min == 0 ? Left : min == 0.5f ? Center : min == 1 ? Right : Custom;
}

// The pivot is a fraction of the size. At x 35 with width 100 and pivot 0.25, the left edge is 35
// - 25 = 10 and the right edge is 35 + 75 = 110.
Vec2 LowerLeft(const Node& rect) {
    return GetCanvasPosition(rect) - GetSize(rect) * rect.Pivot();
}

Vec2 UpperRight(const Node& rect) {
    return GetCanvasPosition(rect) + GetSize(rect) * (1.0f - rect.Pivot());
}

void SetCorners(Node& rect, Vec2 lowerLeft, Vec2 upperRight) {
    SetSize(rect, upperRight - lowerLeft);
    // The position is that of the pivot, so it lies between the corners by that fraction: 10 and
    // 110 with pivot 0.25 give 35. It is set after the size, so the final position holds even if
    // resizing shifts the node.
    SetCanvasPosition(rect, glm::mix(lowerLeft, upperRight, rect.Pivot()));
}

} // namespace

AnchorAttributeX GetAnchorAttributeX(const Node& rect) {
    return KindOf(rect.AnchorMin().x, rect.AnchorMax().x);
}

AnchorAttributeY GetAnchorAttributeY(const Node& rect) {
    // The cast relies on both enumerations listing their kinds in the same order, Left with Bottom
    // up to Custom with Custom.
    return static_cast<AnchorAttributeY>(KindOf(rect.AnchorMin().y, rect.AnchorMax().y));
}

Vec2 GetCanvasPosition(const Node& rect) {
    const Ref<Node> parent = rect.Parent();
    return Vec2(rect.LocalPosition()) + (parent ? GetCanvasPosition(*parent) : Vec2(0));
}

void SetCanvasPosition(Node& rect, Vec2 position) {
    // Shifts by the difference to the current position, which leaves the parents and the node's z
    // untouched.
    rect.SetLocalPosition(rect.LocalPosition() + Vec3(position - GetCanvasPosition(rect), 0));
}

Vec2 GetSize(const Node& rect) {
    if (rect.Parent()) {
        return rect.Size();
    }
    // With nothing around it, only an axis that is pinned to an edge or to the middle has a size.
    return {GetAnchorAttributeX(rect) < AnchorAttributeX::Stretch ? rect.SizeDelta().x : 0,
            GetAnchorAttributeY(rect) < AnchorAttributeY::Stretch ? rect.SizeDelta().y : 0};
}

void SetSize(Node& rect, Vec2 size) {
    rect.SetSize(size);
}

void SetWidth(Node& rect, float width) {
    rect.SetSize({width, rect.Size().y});
}

void SetHeight(Node& rect, float height) {
    rect.SetSize({rect.Size().x, height});
}

float GetLeft(const Node& rect) {
    return LowerLeft(rect).x;
}

float GetRight(const Node& rect) {
    return UpperRight(rect).x;
}

float GetBottom(const Node& rect) {
    return LowerLeft(rect).y;
}

float GetTop(const Node& rect) {
    return UpperRight(rect).y;
}

void SetLeft(Node& rect, float left) {
    // Both corners are worked out before SetCorners changes anything, so the right edge is the old
    // one. Moving left from 10 to 30 with right at 110 leaves a width of 80.
    SetCorners(rect, {left, GetBottom(rect)}, UpperRight(rect));
}

void SetRight(Node& rect, float right) {
    SetCorners(rect, LowerLeft(rect), {right, GetTop(rect)});
}

void SetBottom(Node& rect, float bottom) {
    SetCorners(rect, {GetLeft(rect), bottom}, UpperRight(rect));
}

void SetTop(Node& rect, float top) {
    SetCorners(rect, LowerLeft(rect), {GetRight(rect), top});
}

void SetAnchorPosX(Node& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void SetAnchorPosY(Node& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void LogParameters(const Node& rect) {
    Log::Debug("{}: anchors {} {}, size {} x {}, left {}, right {}, bottom {}, top {}", rect.Path(),
               EnumName(GetAnchorAttributeX(rect)), EnumName(GetAnchorAttributeY(rect)), GetSize(rect).x,
               GetSize(rect).y, GetLeft(rect), GetRight(rect), GetBottom(rect), GetTop(rect));
}

} // namespace Tamsel::RectTransformExtension
