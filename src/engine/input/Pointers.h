#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

#include <vector>

/// Finds what lies under each finger and delivers the events of PointerEvent.h to it, at the start of the frame.
namespace Engine::Pointers {

/// Everything under a point of the screen, foremost first: graphics that take hits, and the colliders that a camera
/// sees and that have a handler on or above their node.
std::vector<PointerHit> RaycastAll(Vec2 screenPoint);
PointerHit Raycast(Vec2 screenPoint);

/// A finger is on something that takes hits, or was lifted from it in this frame.
bool IsOverObject();

/// The nearest node, from `node` upwards, with an enabled component that implements `Handler`.
template <class Handler> Ref<Node> FindHandler(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->OwnedComponents()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
                return node;
            }
        }
    }
    return nullptr;
}

/// Calls `call` with each enabled component of the node. An exception is logged and ends only its own call.
void ForEachEnabled(const Ref<Node>& node, const Action<Component&>& call);

/// Delivers an event to the handlers on `node` itself. To pass a click on to another node:
///     Send(FindHandler<IPointerClickHandler>(hit.node), &IPointerClickHandler::OnPointerClick, event);
template <class Handler, class... Args>
void Send(const Ref<Node>& node, void (Handler::*method)(Args&...), Args&... args) {
    ForEachEnabled(node, [&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component)) {
            (handler->*method)(args...);
        }
    });
}

/// For OnPotentialDrag: leaves this finger's drag to the next handler above `node`.
void PassDragUp(const Node& node, PointerEvent& event);

/// See ISelectHandler. Null selects nothing.
void Select(const Ref<Node>& node);
Ref<Node> Selected();

/// Adds what it has under a screen point, foremost first among hits of equal depth.
using HitSource = Action<Vec2, std::vector<PointerHit>&>;
void AddHitSource(HitSource source);

/// Delivers what one finger did in this frame. For the input system only.
void Route(const Touch& touch);

} // namespace Engine::Pointers
