#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;
class Node;

/// Something that lies under a point of the screen.
struct PointerHit {
    Ref<Node> node;
    Vec3 worldPosition{0};

    /// The camera that sees it; null on an overlay canvas.
    Ref<Camera> camera;

    /// Its place in the picture. Greater is nearer to the viewer.
    struct Depth {
        float camera = 0;
        int sortingLayer = 0;
        int sortingOrder = 0;
        float nearness = 0;

        auto operator<=>(const Depth&) const = default;
    } depth;

    explicit operator bool() const { return static_cast<bool>(node); }
};

/// One finger, from its press to its release. Positions are screen pixels, from the lower left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};

    /// Since the frame before.
    Vec2 delta{0};
    Vec2 pressPosition{0};

    /// The foremost thing under the finger, now and when it came down.
    PointerHit hit;
    PointerHit pressHit;

    /// The node that took the press and will get the release, and the one that gets the drag.
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isDragging = false;

    /// A handler clears it to keep the release from being a click.
    bool mayClick = false;
};

// A component takes pointer events by implementing these. An event goes to the enabled handlers of the nearest node,
// from the one that was hit upwards, that has any.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to the node that was pressed, wherever the finger is; also when another node's drag takes the finger over.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Pressed and released on one node. It comes after the release and before the end of a drag.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Goes to every node that the finger has come onto, ancestors included; a press enters before it goes down.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

/// Goes to every node that the finger has left; a release leaves them all, last of all.
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

/// The other drag events go to the node that has this handler.
struct IDragHandler {
    virtual ~IDragHandler() = default;

    /// The finger has come down and may drag later.
    virtual void OnPotentialDrag(PointerEvent&) {}

    /// It has moved further than a tap does.
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

/// A node is selected by a press on it or by code, and deselected by a press elsewhere.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

/// Lets points pass through the graphics of its node and of the nodes below.
struct IRaycastFilter {
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Ref<Camera>& eventCamera) const = 0;
};

} // namespace Engine
