#include "util/extensions/ComponentEx.h"

#include "engine/render/Renderer.h"

namespace Tamsel {

bool ComponentEx::IsActive(const Ref<Component>& component) {
    return component && component->Owner().ActiveSelf();
}

void ComponentEx::SetActive(const Ref<Component>& component, bool active) {
    if (component) {
        component->Owner().SetActive(active);
    }
}

void ComponentEx::SetActiveSafe(const Ref<Node>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

void ComponentEx::SyncLayer(const Ref<Node>& node, int layer) {
    if (!node) {
        return;
    }
    node->SetLayer(layer);
    for (const auto& child : node->OwnedChildren()) {
        SyncLayer(*child, layer);
    }
}

void ComponentEx::SetSortingLayer(const Ref<Node>& node, const std::string& layer, std::optional<int> order) {
    DoComponents<Renderer>(node, [&](Renderer& renderer) {
        renderer.SetSortingLayer(layer);
        renderer.SetSortingOrder(order.value_or(renderer.SortingOrder()));
    });
}

std::vector<Ref<Node>> ComponentEx::FindChildlen(const Ref<Node>& node, std::string_view name) {
    std::vector<Ref<Node>> found;
    if (!node) {
        return found;
    }
    if (node->Name() == name) {
        found.push_back(node);
    }
    for (const auto& child : node->OwnedChildren()) {
        const auto below = FindChildlen(*child, name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

Ref<Node> TransformEx::DeepFind(const Ref<Node>& node, std::string_view name) {
    return node ? node->FindDescendant(name) : nullptr;
}

} // namespace Tamsel
