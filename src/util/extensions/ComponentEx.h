#pragma once

#include "Prelude.h"

namespace Engine {
class Camera;
class ParticleEmitter;
class Text;
} // namespace Engine

/// Helpers for nodes and components. All of them do nothing for a null one.
namespace Tamsel::ComponentEx {

/// By its node's own flag.
bool IsActive(const Ref<Component>& component);
void SetActive(const Ref<Component>& component, bool active);
void SetActiveSafe(const Ref<Node>& node, bool active);
void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active);

/// Destroys the component's whole node.
void DestroyNode(const Ref<Component>& component);

/// Destroys the node and hides it meanwhile, so that it takes no room beside what replaces it in this frame.
void Discard(const Ref<Node>& node);

void SetText(const Ref<Text>& label, std::string_view text);
void SetText(const Ref<Text>& label, int number);

/// Colours whatever the node itself draws.
void SetColor(const Ref<Node>& node, Color color);
void SetColor(const Ref<ParticleEmitter>& emitter, Color color);

/// Plays the node's play module, or else its particles.
void TryPlaySimple(const Ref<Node>& node);

/// Shows an emitter and plays it from the start: alone, or with every emitter below it.
void PlayHead(const Ref<ParticleEmitter>& emitter);
void PlayNests(const Ref<ParticleEmitter>& emitter);

/// Stops it and those below it, and clears their particles.
void Stop(const Ref<ParticleEmitter>& emitter);

/// Adds the layer to what the camera draws, or takes it away.
void SetCullingMask(const Ref<Camera>& camera, std::string_view layer, bool drawn);

// These lay out at once the shown nodes that fit their content: below the node, above it, or both.
void RifitChild(const Ref<Node>& node);
void RifitParent(const Ref<Node>& node);
void FitContents(const Ref<Node>& node);

/// A copy under `parent`, placed as the template is. T is Node or a component.
template <class T> Ref<T> InstantiatePregfab(const Ref<T>& prefab, const Ref<Node>& parent) {
    return prefab ? Instantiate(prefab, parent) : nullptr;
}

/// Puts the node and everything below it on one layer.
void SyncLayer(const Ref<Node>& node, int layer);

/// Gives every renderer of the node and below, shown or hidden, that sorting layer, and the order if one is given.
void SetSortingLayer(const Ref<Node>& node, const std::string& layer, std::optional<int> order = {});

/// Visits every T of the node and below, shown or hidden.
template <class T> void DoComponents(const Ref<Node>& node, const std::type_identity_t<Action<T&>>& visit) {
    if (node) {
        for (const Ref<T>& component : node->GetComponentsInChildren<T>(Inactive::Include)) {
            visit(*component);
        }
    }
}

/// The node itself and its descendants, as far as they have that name; depth first.
std::vector<Ref<Node>> FindChildlen(const Ref<Node>& node, std::string_view name);

} // namespace Tamsel::ComponentEx

namespace Tamsel::TransformEx {

Ref<Node> DeepFind(const Ref<Node>& node, std::string_view name);

template <class T> Ref<T> FindChildFromComponent(const Ref<Node>& node, std::string_view name) {
    const Ref<Node> child = DeepFind(node, name);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace Tamsel::TransformEx
