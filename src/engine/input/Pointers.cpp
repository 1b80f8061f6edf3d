/*
 * Turns touches into the pointer events that components handle. Route keeps a Finger for an id
 * from frame to frame, and its Follow finds what lies under the touch, sends exits and enters, and
 * then the press, drag or release. The targets of the click and the drag are chosen at the press
 * and remembered, so a later event need not go to what is under the finger by then. The selection
 * is shared by all fingers and by code that calls Select.
 */
#include "engine/input/Pointers.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <map>

namespace Engine::Pointers {
namespace {

/// How far a finger moves, in pixels, before it drags.
constexpr float DragThreshold = 10;

/// One finger that is down.
class Finger {
public:
    const PointerEvent& State() const { return _event; }

    // The order matters: a press finds its node already entered, the last movement is delivered
    // before the release, and the exits come after it. A canceled touch is released too, but
    // without a click.
    void Follow(const Touch& touch) {
        _event.pointerId = touch.fingerId;
        _event.position = touch.position;
        _event.delta = touch.delta;
        _event.hit = Raycast(touch.position);
        MoveOnto(_event.hit.node);
        if (touch.phase == TouchPhase::Began) {
            Press();
        } else if (touch.delta != Vec2(0)) {
            Drag();
        }
        if (touch.IsOver()) {
            _event.mayClick = _event.mayClick && touch.phase == TouchPhase::Ended;
            Release();
            MoveOnto(nullptr);
        }
    }

private:
    // Compares the old chain of nodes with the new one, so a common ancestor hears nothing: going
    // from one child of a list to another exits the first and enters the second, not the list.
    // Null leaves them all.
    void MoveOnto(const Ref<Node>& target) {
        std::vector<Ref<Node>> under;
        for (Ref<Node> node = target; node; node = node->Parent()) {
            under.push_back(node);
        }
        const std::vector<Ref<Node>> before = std::exchange(_under, under);
        for (const Ref<Node>& node : before) {
            if (std::ranges::find(under, node) == under.end()) {
                Send(node, &IPointerExitHandler::OnPointerExit, _event);
            }
        }
        for (const Ref<Node>& node : under) {
            if (std::ranges::find(before, node) == before.end()) {
                Send(node, &IPointerEnterHandler::OnPointerEnter, _event);
            }
        }
    }

    void Press() {
        const Ref<Node> target = _event.hit.node;
        _event.pressPosition = _event.position;
        _event.pressHit = _event.hit;
        _event.mayClick = true;
        // With no select handler at the target, this takes the selection away from whichever node
        // had it.
        Select(FindHandler<ISelectHandler>(target));

        const Ref<Node> taker = FindHandler<IPointerDownHandler>(target);
        _clickable = FindHandler<IPointerClickHandler>(target);
        // The release goes to the node that took the press, or else to the one that could be
        // clicked, or else to the nearest that handles a release.
        _event.pressed = taker ? taker : _clickable ? _clickable : FindHandler<IPointerUpHandler>(target);
        _event.dragged = FindHandler<IDragHandler>(target);
        Send(taker, &IPointerDownHandler::OnPointerDown, _event);
        // The handler may call PassDragUp, which replaces _event.dragged during the call, so a
        // copy is passed.
        Send(Ref(_event.dragged), &IDragHandler::OnPotentialDrag, _event);
    }

    void Drag() {
        if (!_event.dragged) {
            return;
        }
        if (!_event.isDragging) {
            // Measured from the press, not from the frame before: at 4 pixels a frame the drag
            // begins in the third, at 12. Once begun it goes on, even back at the start.
            if (glm::distance(_event.position, _event.pressPosition) < DragThreshold) {
                return;
            }
            _event.isDragging = true;
            Send(_event.dragged, &IDragHandler::OnBeginDrag, _event);
            // The drag takes the finger from another node, which gets its release now and loses
            // the click. Clearing it keeps Release from sending a second one. A node that is both
            // pressed and dragged keeps its press and may still be clicked.
            if (_event.pressed != _event.dragged) {
                _event.mayClick = false;
                Send(_event.pressed, &IPointerUpHandler::OnPointerUp, _event);
                _event.pressed = nullptr;
            }
        }
        Send(_event.dragged, &IDragHandler::OnDrag, _event);
    }

    void Release() {
        Send(_event.pressed, &IPointerUpHandler::OnPointerUp, _event);
        // Compares the click handlers and not the nodes that were hit, so a press on a button's
        // label and a release on its edge still click the button.
        if (_event.mayClick && _clickable == FindHandler<IPointerClickHandler>(_event.hit.node)) {
            Send(_clickable, &IPointerClickHandler::OnPointerClick, _event);
        }
        if (_event.isDragging) {
            Send(_event.dragged, &IDragHandler::OnEndDrag, _event);
        }
    }

    PointerEvent _event;
    Ref<Node> _clickable;

    /// The node that was hit, then its ancestors.
    std::vector<Ref<Node>> _under;
};

// A collider without any of these handlers on its node or above is no hit, and what lies behind it
// can be reached. Handlers for entering or selecting alone do not count.
bool TakesPointers(const Ref<Node>& node) {
    return FindHandler<IPointerDownHandler>(node) || FindHandler<IPointerUpHandler>(node) ||
           FindHandler<IPointerClickHandler>(node) || FindHandler<IDragHandler>(node);
}

void AddColliderHits(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Target()) {
            continue;
        }
        const Ray ray = camera->ScreenToRay(screenPoint);
        for (const RayHit& hit : Physics::RaycastAll(ray, camera->FarPlane(), camera->CullingMask())) {
            if (const Ref<Node> node = hit.collider->Owner(); TakesPointers(node)) {
                // Greater is nearer, hence the negated distance: a hit at 3 gives -3 and comes
                // before one at 5. The camera's depth, the layer and the order are compared first.
                const PointerHit::Depth depth{camera->Depth(), SortingLayers::RankOf("Default"), 0, -hit.distance};
                hits.push_back({node, hit.point, camera, depth});
            }
        }
    }
}

PerRun<std::map<int, Finger>> fingers;
PerRun<std::vector<HitSource>> hitSources;
PerRun<Ref<Node>> selected;

} // namespace

std::vector<PointerHit> RaycastAll(Vec2 screenPoint) {
    std::vector<PointerHit> hits;
    for (const HitSource& source : *hitSources) {
        source(screenPoint, hits);
    }
    AddColliderHits(screenPoint, hits);
    // Stable, so that hits of equal depth keep the order of their sources, with colliders last.
    std::ranges::stable_sort(hits, std::greater(), &PointerHit::depth);
    return hits;
}

PointerHit Raycast(Vec2 screenPoint) {
    const std::vector<PointerHit> hits = RaycastAll(screenPoint);
    return hits.empty() ? PointerHit() : hits.front();
}

// Goes by the hit of each finger's last Route. Lifted fingers stay in the map, so it starts from
// the touches of this frame; those of a pinch are not routed and do not count.
bool IsOverObject() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
        const auto finger = fingers->find(touch.fingerId);
        return finger != fingers->end() && finger->second.State().hit;
    });
}

// Whether a component is enabled is asked right before its call, so an earlier handler can still
// switch it off. What one throws is logged and the others get the event.
void ForEachEnabled(const Ref<Node>& node, const Action<Component&>& call) {
    if (!node) {
        return;
    }
    for (const Ref<Component>& component : node->GetComponents<Component>()) {
        try {
            if (component->IsActiveAndEnabled()) {
                call(*component);
            }
        } catch (...) {
            Log::CurrentException("a pointer event on " + node->Path());
        }
    }
}

// The search starts at the parent, or it would find the same node again. The new node is stored
// before it is told, so if it passes the drag up in turn, the last choice stands.
void PassDragUp(const Node& node, PointerEvent& event) {
    const Ref<Node> next = FindHandler<IDragHandler>(node.Parent());
    event.dragged = next;
    Send(next, &IDragHandler::OnPotentialDrag, event);
}

void Select(const Ref<Node>& node) {
    if (node != *selected) {
        const Ref<Node> chosen = node;
        // The selection changes before the handlers run, so in OnDeselect, Selected() already
        // gives the new node.
        Send(std::exchange(*selected, chosen), &ISelectHandler::OnDeselect);
        Send(chosen, &ISelectHandler::OnSelect);
    }
}

Ref<Node> Selected() {
    return *selected;
}

void AddHitSource(HitSource source) {
    hitSources->push_back(std::move(source));
}

void Route(const Touch& touch) {
    Finger& finger = (*fingers)[touch.fingerId];
    if (touch.phase == TouchPhase::Began) {
        // The entry outlives the touch, so a new press starts without the click, drag and release
        // targets of the one before.
        finger = {};
    }
    finger.Follow(touch);
}

} // namespace Engine::Pointers
