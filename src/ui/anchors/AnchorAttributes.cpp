/*
 * Aligns one edge or the pivot of a component's node with a target node. Start and frame callbacks
 * decide when to align and meet in ForceUpdate, which calls the virtual OnAnchor. The vertical and
 * horizontal bases read the chosen target edge there and pass it to MoveEdgeTo, where each
 * subclass applies its offset.
 */
#include "ui/anchors/AnchorAttributes.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/RectTransformExtension.h"

namespace Tamsel {

using namespace RectTransformExtension;

namespace {

void WarnOfInvalidSide() {
    Log::Warning("Target Attribute is invalid attribute.");
}

} // namespace

DESCRIBE(BaseAnchorAttribute) {
    OPTIONAL_FIELDS(targetRectTransform);
    FIELDS(updateOnStart, updateAlways, updateOnce);
}

DESCRIBE(VerticalAnchorAttribute) {
    FIELDS(targetSide, offset);
}

DESCRIBE(HorizontalAnchorAttribute) {
    FIELDS(targetSide, offset);
}

DESCRIBE(AnchorAttributeTop) {}
DESCRIBE(AnchorAttributeBottom) {}
DESCRIBE(AnchorAttributeLeft) {}
DESCRIBE(AnchorAttributeRight) {}

DESCRIBE(AnchorAttributePosition) {
    FIELDS(offset);
}

void BaseAnchorAttribute::ForceUpdate() {
    // The OnAnchor overrides dereference the target unchecked, so calls to them must pass through
    // this test.
    if (targetRectTransform) {
        OnAnchor();
    }
}

void BaseAnchorAttribute::WhenStarted() {
    if (updateOnStart) {
        ForceUpdate();
    }
}

void BaseAnchorAttribute::EachFrame() {
    // The exchange stands first so that a pending updateOnce is cleared even while updateAlways is
    // set.
    if (std::exchange(updateOnce, false) || updateAlways) {
        ForceUpdate();
    }
}

void VerticalAnchorAttribute::OnAnchor() {
    switch (targetSide) {
    case SideVertical::Top:
        return MoveEdgeTo(GetTop(*targetRectTransform));
    case SideVertical::Bottom:
        return MoveEdgeTo(GetBottom(*targetRectTransform));
    }
    // Reached when targetSide holds neither enumerator, since both cases return; the edge then
    // stays put.
    WarnOfInvalidSide();
}

void HorizontalAnchorAttribute::OnAnchor() {
    switch (targetSide) {
    case SideHorizontal::Left:
        return MoveEdgeTo(GetLeft(*targetRectTransform));
    case SideHorizontal::Right:
        return MoveEdgeTo(GetRight(*targetRectTransform));
    }
    WarnOfInvalidSide();
}

void AnchorAttributeTop::MoveEdgeTo(float targetEdge) {
    // With a target edge at 100 and an offset of 10, the top lands at 90.
    SetTop(Owner(), targetEdge - offset);
}

void AnchorAttributeBottom::MoveEdgeTo(float targetEdge) {
    SetBottom(Owner(), targetEdge + offset);
}

void AnchorAttributeLeft::MoveEdgeTo(float targetEdge) {
    SetLeft(Owner(), targetEdge + offset);
}

void AnchorAttributeRight::MoveEdgeTo(float targetEdge) {
    SetRight(Owner(), targetEdge - offset);
}

void AnchorAttributePosition::OnAnchor() {
    SetCanvasPosition(Owner(), GetCanvasPosition(*targetRectTransform) + offset);
}

} // namespace Tamsel
