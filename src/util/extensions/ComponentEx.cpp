/*
 * Null-tolerant helpers that act on a node, on its component or on the whole tree below. The
 * overloads for components and numbers reduce to a simpler call, and work on many emitters or
 * renderers goes through DoComponents, which reaches hidden nodes too. Layer changes and searches
 * by name recurse over the owned children instead. Layout helpers rebuild at once, so their order
 * of calls decides which sizes a node sees.
 */
#include "util/extensions/ComponentEx.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/SizeFitter.h"
#include "util/playback/PlayModuleCtrlUtil.h"

namespace Tamsel {
namespace {

// The gate for both refit functions: a null node, one switched off by its own flag, or one without
// a SizeFitter ends the walk there.
bool FitsItsContent(const Ref<Node>& node) {
    return node && node->ActiveSelf() && node->GetComponent<SizeFitter>();
}

} // namespace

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

void ComponentEx::SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        SetActiveSafe(node, active);
    }
}

void ComponentEx::DestroyNode(const Ref<Component>& component) {
    if (component) {
        Destroy(component->Owner());
    }
}

void ComponentEx::Discard(const Ref<Node>& node) {
    // Hidden first, since the node may still exist for the rest of the frame after Destroy.
    SetActiveSafe(node, false);
    Destroy(node);
}

void ComponentEx::SetText(const Ref<Text>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

void ComponentEx::SetText(const Ref<Text>& label, int number) {
    SetText(label, std::to_string(number));
}

void ComponentEx::SetColor(const Ref<Node>& node, Color color) {
    if (!node) {
        return;
    }
    if (const auto graphic = node->GetComponent<Graphic>()) {
        graphic->SetColor(color);
    }
    const auto emitter = node->GetComponent<ParticleEmitter>();
    SetColor(emitter, color);
    if (const auto sprite = node->GetComponent<SpriteRenderer>()) {
        // A sprite takes its colour directly. Another renderer is tinted only if the node has no
        // emitter, whose start colour was already set above.
        sprite->SetColor(color);
    } else if (const auto renderer = node->GetComponent<Renderer>(); renderer && !emitter) {
        renderer->SetTint(color);
    }
}

void ComponentEx::SetColor(const Ref<ParticleEmitter>& emitter, Color color) {
    if (emitter) {
        emitter->SetStartColor(color);
    }
}

void ComponentEx::TryPlaySimple(const Ref<Node>& node) {
    if (const auto module = PlayModuleCtrlUtil::GetCtrlModule(node)) {
        module->Play();
    } else if (node) {
        // Reached only without a play module. The node itself must carry an emitter, or nothing
        // below it is played either.
        PlayNests(node->GetComponent<ParticleEmitter>());
    }
}

void ComponentEx::PlayHead(const Ref<ParticleEmitter>& emitter) {
    if (emitter) {
        emitter->Owner().SetActive(true);
        // Stopping first makes an emitter that is already running begin again. Both calls are
        // limited to this emitter, because PlayNests visits the nested ones itself and would
        // otherwise restart them repeatedly.
        emitter->Stop(Emitters::OnlyThis);
        emitter->Play(Emitters::OnlyThis);
    }
}

void ComponentEx::PlayNests(const Ref<ParticleEmitter>& emitter) {
    if (emitter) {
        DoComponents<ParticleEmitter>(emitter->Owner(), [](ParticleEmitter& each) { PlayHead(each); });
    }
}

void ComponentEx::Stop(const Ref<ParticleEmitter>& emitter) {
    if (emitter) {
        emitter->Stop();
        emitter->Clear();
    }
}

void ComponentEx::SetCullingMask(const Ref<Camera>& camera, std::string_view layer, bool drawn) {
    if (camera) {
        const uint32_t bit = Layers::MaskOf(layer);
        // Other layers keep their bits. With a mask of 5 and a layer bit of 2, adding gives 5 | 2
        // = 7, and taking away gives 7 & ~2 = 5.
        camera->SetCullingMask(drawn ? camera->CullingMask() | bit : camera->CullingMask() & ~bit);
    }
}

void ComponentEx::RifitChild(const Ref<Node>& node) {
    if (FitsItsContent(node)) {
        // Children are laid out before their parent, so that the parent measures their final
        // sizes. A child that fails the check is skipped with everything below it.
        std::ranges::for_each(node->Children(), RifitChild);
        Layout::RebuildNow(*node);
    }
}

void ComponentEx::RifitParent(const Ref<Node>& node) {
    if (FitsItsContent(node)) {
        Layout::RebuildNow(*node);
        RifitChild(node->Parent());
    }
}

void ComponentEx::FitContents(const Ref<Node>& node) {
    if (node) {
        RifitChild(node);
        RifitParent(node->Parent());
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
        // Without a given order each renderer keeps its own, so the relative order inside the tree
        // survives.
        renderer.SetSortingOrder(order.value_or(renderer.SortingOrder()));
    });
}

std::vector<Ref<Node>> ComponentEx::FindChildlen(const Ref<Node>& node, std::string_view name) {
    std::vector<Ref<Node>> found;
    if (!node) {
        return found;
    }
    // A match does not end the search: the node goes in first, then matches from each child's
    // subtree, so nested nodes of the same name are all returned.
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
