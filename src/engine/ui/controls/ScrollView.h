#pragma once

#include "engine/input/BoundCall.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Engine {

class Scrollbar;

/// What happens at the content's edge: nothing, it gives and springs back, or it stops.
ENUM(ScrollMovement, uint8_t, Unrestricted, Elastic, Clamped);

/// Lets a finger drag and fling its content inside the viewport. Content smaller than the viewport rests where its
/// pivot says. A subclass that overrides a handler or hook calls this one.
class ScrollView : public Component, public IDragHandler {
    DESCRIBED(ScrollView, Component);

public:
    /// Gets the normalized position, late in every frame in which content or viewport have moved or changed size.
    Event<Vec2> OnValueChanged;

    Ref<Node> Content() const { return _content; }
    void SetContent(Ref<Node> content) { _content = std::move(content); }

    /// Its own node unless another is set.
    Ref<Node> Viewport() const { return _viewport ? _viewport : Ref(&Owner()); }

    bool IsHorizontal() const { return _horizontal; }
    void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool scrolls) { _vertical = scrolls; }
    ScrollMovement Movement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }
    bool HasInertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }

    /// 0 shows the content's left or bottom edge, and 1 its right or top edge. Setting it lays out what is due first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _draggingFinger.has_value(); }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void WhenDisabled() override;
    void EachLateFrame() override;

private:
    /// In the viewport's coordinates, and grown to at least its size.
    Rect ContentBounds() const;

    /// How far the content, once shifted, would have to move to cover the viewport.
    Vec2 WayBack(Vec2 shift = Vec2(0)) const;
    Vec2 Axes() const { return Vec2(_horizontal, _vertical); }
    void ScrollTo(int axis, float position);
    void MoveContent(Vec2 shift);
    void Coast(float seconds);
    void Report();

    Ref<Node> _content;
    Ref<Node> _viewport;
    Ref<Scrollbar> _scrollbar;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;

    /// Roughly the seconds that it takes to spring back.
    float _elasticity = 0.1f;
    bool _inertia = true;

    /// The fraction of its speed that a fling keeps after a second.
    float _decelerationRate = 0.135f;
    BoundCalls _onValueChanged;

    Vec2 _velocity{0};
    std::optional<int> _draggingFinger;
    Vec2 _fingerAtGrab{0};
    Vec2 _contentAtGrab{0};
    Vec2 _lastPosition{0};
    Rect _reportedBounds;
    Rect _reportedView;
};

} // namespace Engine
