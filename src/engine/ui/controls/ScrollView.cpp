/*
 * Moves a content node so that it follows a finger, coasts on after the release and comes back to
 * its edges. ContentBounds and WayBack supply the geometry that dragging, coasting and reporting
 * share. A drag notes finger and content at the grab, and each later position is worked out from
 * these two. In the late frame, once pending layout is done, the speed is either measured from the
 * drag or spent on coasting, and then scrollbar and listeners learn of a change.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/Layout.h"

#include <cmath>

namespace Engine {
namespace {

/// Speeds and distances below these count as none.
constexpr float RestSpeed = 2;
constexpr float RestDistance = 0.01f;
constexpr float SettleDistance = 0.3f;

/// A finger that catches content faster than this stops it, and taps nothing.
constexpr float CatchSpeed = 300;

/// How quickly, per second, the speed of a fling follows the finger.
constexpr float SpeedTracking = 15;

/// How much of a pull beyond the edge the content follows at first.
constexpr float Give = 0.55f;

/// How far the content follows a pull beyond its edge: never as far as the view is long.
float Stretch(float pull, float viewSize) {
    // In a view of 1000, a pull of 100 moves the content by about 52 and one of 1000 by about 355.
    // The test for 0 avoids 0 / 0 in a view without size.
    return pull == 0 ? 0 : pull * Give * viewSize / (std::abs(pull) * Give + viewSize);
}

/// The inverse of Stretch.
float PullFor(float stretch, float viewSize) {
    // The lower limit of 1 keeps the divisor positive when the content is stretched by the length
    // of the view or more.
    return stretch * viewSize / (Give * std::max(viewSize - std::abs(stretch), 1.0f));
}

/// One step of a critically damped spring; gives the distance covered.
float SpringStep(float distance, float& speed, float smoothSeconds, float seconds) {
    // The step is the exact solution, not an approximation that could overshoot in a long frame.
    // From rest, with a distance of 10, 0.1 smooth seconds and a frame of 0.05, the rate is 20 and
    // about 2.6 is covered.
    const float rate = 2 / std::max(smoothSeconds, seconds);
    const float decay = std::exp(-rate * seconds);
    const float push = (speed - rate * distance) * seconds;
    speed = (speed - rate * push) * decay;
    return distance + (push - distance) * decay;
}

} // namespace

DESCRIBE(ScrollView) {
    FIELDS(_content, _horizontal, _vertical, _movement, _elasticity, _inertia, _decelerationRate, _onValueChanged);
    OPTIONAL_FIELDS(_viewport, _scrollbar);
}

Rect ScrollView::ContentBounds() const {
    const Ref<Node> viewport = Viewport();

    // Worked out locally where it can be, so that it holds while a window above is scaled down to nothing.
    const Vec2 position = _content->LocalPosition();
    const Vec2 scale = _content->LocalScale();
    const Rect local = _content->LocalRect();
    const Rect bounds = _content->Parent() == viewport
                            ? Rect::FromCorners(position + local.Min() * scale, position + local.Max() * scale)
                            : UiSpace::RectIn(*viewport, *_content);
    // Content 300 high in a view of 500 lacks 200. With a pivot of 1 it all goes below, so the
    // content's top rests at the view's top.
    const Vec2 lacking = glm::max(viewport->Size() - bounds.Size(), 0.0f);
    return Rect::FromCorners(bounds.Min() - lacking * _content->Pivot(),
                             bounds.Max() + lacking * (1.0f - _content->Pivot()));
}

Vec2 ScrollView::WayBack(Vec2 shift) const {
    if (_movement == ScrollMovement::Unrestricted) {
        return Vec2(0);
    }
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    // A gap at the low edge gives a negative way, one at the high edge a positive way. With a view
    // from 0 to 500 and content from 20 to 820 it is -20. The bounds are never smaller than the
    // view, so the two do not mix on an axis.
    const Vec2 way =
        glm::min(view.Min() - bounds.Min() - shift, 0.0f) + glm::max(view.Max() - bounds.Max() - shift, 0.0f);
    return way * Axes() * Vec2(glm::greaterThan(glm::abs(way), Vec2(RestDistance)));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 position;
    for (const Axis axis : {AxisX, AxisY}) {
        // A view from 0 to 500 over content from -200 to 800 hides 500 and has passed 200, which
        // gives 0.4. Content pulled beyond its edge gives values outside 0 to 1.
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        const float passed = view.Min()[axis] - bounds.Min()[axis];
        position[axis] = hidden > RestDistance ? passed / hidden : passed > RestDistance ? 1 : 0;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    ScrollTo(AxisX, position.x);
    ScrollTo(AxisY, position.y);
}

void ScrollView::ScrollTo(int axis, float position) {
    Layout::Flush();
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 shift(0);
    shift[axis] = (view.Min() - (bounds.Size() - view.Size()) * position - bounds.Min())[axis];
    // Setting a position that is already reached leaves a running fling alone.
    if (std::abs(shift[axis]) > RestDistance) {
        MoveContent(shift);
        _velocity[axis] = 0;
    }
}

void ScrollView::MoveContent(Vec2 shift) {
    _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
}

void ScrollView::OnPotentialDrag(PointerEvent& event) {
    // Has to read the speed before StopMovement clears it.
    event.mayClick = event.mayClick && glm::length(_velocity) < CatchSpeed;
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    // Measured from the press, so the way that the finger went before the drag began is not lost.
    const std::optional<Vec2> finger = UiSpace::ScreenToLocal(*Viewport(), event.pressPosition, event.pressHit.camera);
    if (!finger || !_content) {
        return;
    }
    _draggingFinger = event.pointerId;
    _fingerAtGrab = *finger;
    _lastPosition = _contentAtGrab = _content->AnchoredPosition();

    // Content that is caught beyond its edge goes on from there.
    const Vec2 back = WayBack();
    for (const Axis axis : {AxisX, AxisY}) {
        // Turns the visible stretch back into the pull that causes it: content 52 beyond its edge
        // in a view of 1000 is noted as pulled by about 100. Without this it would jump at the
        // first move.
        _contentAtGrab[axis] += back[axis] - PullFor(back[axis], Viewport()->Size()[axis]);
    }
}

void ScrollView::OnDrag(PointerEvent& event) {
    const std::optional<Vec2> finger = UiSpace::ScreenToLocal(*Viewport(), event.position, event.pressHit.camera);
    if (!finger || _draggingFinger != event.pointerId) {
        return;
    }
    // Worked out from the grab and not from the last move, so what the edge swallowed is not added
    // up as an error.
    Vec2 shift = (_contentAtGrab + *finger - _fingerAtGrab - _content->AnchoredPosition()) * Axes();
    const Vec2 back = WayBack(shift);
    for (const Axis axis : {AxisX, AxisY}) {
        // Takes the content back to its edge, then lets an elastic one out again by the damped
        // amount.
        shift[axis] +=
            back[axis] - (_movement == ScrollMovement::Elastic ? Stretch(back[axis], Viewport()->Size()[axis]) : 0);
    }
    MoveContent(shift);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (_draggingFinger == event.pointerId) {
        _draggingFinger.reset();
    }
}

void ScrollView::WhenDisabled() {
    _draggingFinger.reset();
    StopMovement();
}

void ScrollView::EachLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0) {
        return;
    }
    Layout::Flush();
    if (!IsDragging()) {
        Coast(seconds);
    } else if (_inertia) {
        // At 60 frames a second the factor is 0.25, so a quarter of the difference is made up per
        // frame. A finger that rests before it lifts thus lets the fling die down.
        _velocity =
            Math::Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * SpeedTracking);
    }
    _lastPosition = _content->AnchoredPosition();
    Report();
}

void ScrollView::Coast(float seconds) {
    const Vec2 back = WayBack();
    Vec2 shift(0);
    for (const Axis axis : {AxisX, AxisY}) {
        float& speed = _velocity[axis];
        // The spring takes over the speed of the fling, which therefore runs past the edge a
        // little before it returns.
        if (_movement == ScrollMovement::Elastic && back[axis] != 0) {
            shift[axis] = SpringStep(back[axis], speed, _elasticity, seconds);
            if (std::abs(back[axis] - shift[axis]) < SettleDistance) {
                shift[axis] = back[axis];
                speed = 0;
            }
        } else {
            // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000
            // is about 367 after half a second, however many frames that took.
            speed *= _inertia && std::abs(speed) >= RestSpeed ? Axes()[axis] * std::pow(_decelerationRate, seconds) : 0;
            shift[axis] = speed * seconds;
        }
    }
    if (_movement == ScrollMovement::Clamped) {
        const Vec2 excess = WayBack(shift);
        shift += excess;
        // Stops only the axis that hit its edge; the other one coasts on.
        _velocity *= Vec2(glm::equal(excess, Vec2(0)));
    }
    MoveContent(shift);
}

void ScrollView::Report() {
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    if (view == _reportedView && bounds == _reportedBounds) {
        return;
    }
    _reportedView = view;
    _reportedBounds = bounds;
    if (_scrollbar) {
        _scrollbar->Show(Rect::FromCorners((view.Min() - bounds.Min()) / bounds.Size(),
                                           (view.Max() - bounds.Min()) / bounds.Size()));
    }
    const Vec2 position = NormalizedPosition();
    // The flag serves as the index: bound calls get y if the view scrolls vertically, even if it
    // scrolls both ways, and x otherwise.
    InvokeAll(_onValueChanged, {.number = position[_vertical]});
    OnValueChanged(position);
}

} // namespace Engine
