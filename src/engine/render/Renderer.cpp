/*
 * Enabled renderers stand in a registry kept per run, from which CollectInDrawOrder picks those
 * for one camera, or the overlays. Each one picked gets a stretch of sort keys in a shared vector,
 * and the stretches are compared key by key to give the order from back to front.
 */
#include "engine/render/Renderer.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Readying.h"

namespace Engine {
namespace {

/// The place of one renderer or group among those it is sorted with.
struct SortKey {
    int layer;
    int order;
    float nearness;
    int nodeId;

    // Compares the members in the order of their declaration, so moving one changes the drawing
    // order.
    auto operator<=>(const SortKey&) const = default;
};

/// A renderer with its stretch of keys: those of its groups, outermost first, and then its own.
struct Candidate {
    Renderer* renderer;
    // Indices, not pointers, since the vector of keys may reallocate while candidates are still
    // being gathered.
    size_t firstKey;
    size_t endKey;
};

struct Registry {
    std::vector<std::string> layers = {"Default"};
    std::vector<Ref<Renderer>> renderers;

    // Kept from frame to frame for their capacity.
    std::vector<SortKey> keys;
    std::vector<Candidate> candidates;
};

PerRun<Registry> registry;

// Nearness is the negated depth along the view: a node 10 units ahead gets -10 and sorts before
// one at 5, which gets -5. Overlays have a zero direction, so depth never parts them.
SortKey KeyOf(const Sortable& sortable, Vec3 viewDirection) {
    return {SortingLayers::RankOf(sortable.SortingLayer()), sortable.SortingOrder(),
            -glm::dot(sortable.Owner().Position(), viewDirection), sortable.Owner().InstanceId()};
}

// Goes up to the parent before adding its own groups, which puts the outermost group first. A
// disabled group adds no key, so what it holds sorts as if it were not there.
void AppendGroupKeys(const Node& node, Vec3 viewDirection, std::vector<SortKey>& keys) {
    if (const Ref<Node> parent = node.Parent()) {
        AppendGroupKeys(*parent, viewDirection, keys);
    }
    for (const auto& component : node.OwnedComponents()) {
        if (component->GetTypeInfo().DerivesFrom(SortingGroup::StaticType()) && component->IsEnabled()) {
            keys.push_back(KeyOf(static_cast<const SortingGroup&>(*component), viewDirection));
        }
    }
}

} // namespace

void SortingLayers::SetOrder(std::vector<std::string> names) {
    registry->layers = std::move(names);
}

int SortingLayers::RankOf(std::string_view name) {
    const std::vector<std::string>& layers = registry->layers;
    auto found = std::ranges::find(layers, name);
    if (found == layers.end()) {
        // If "Default" is not listed either, the rank is the number of layers, behind no listed
        // one.
        found = std::ranges::find(layers, "Default");
    }
    return static_cast<int>(found - layers.begin());
}

DESCRIBE(Sortable) {
    type.Field("sortingLayer", &Self::_sortingLayer);
    type.Field("sortingOrder", &Self::_sortingOrder);
}

DESCRIBE(SortingGroup) {}

DESCRIBE(Renderer) {
    type.Field("material", &Self::_material).optional = true;
    type.Field("tint", &Self::_tint);
}

void Renderer::CollectInDrawOrder(const Camera* camera, std::vector<Renderer*>& renderers) {
    std::vector<SortKey>& keys = registry->keys;
    std::vector<Candidate>& candidates = registry->candidates;
    keys.clear();
    candidates.clear();

    const Vec3 viewDirection = camera ? camera->Owner().Forward() : Vec3(0);
    // Readied nodes take part only in the unseen pass.
    const bool leavesOutReadied = Readying::Any() && !Readying::IsDrawingUnseen();
    for (const Ref<Renderer>& renderer : registry->renderers) {
        if (renderer && (camera ? !renderer->IsOverlay() && renderer->IsSeenBy(*camera) : renderer->IsOverlay()) &&
            !(leavesOutReadied && Readying::IsWithin(renderer->Owner()))) {
            const size_t firstKey = keys.size();
            AppendGroupKeys(renderer->Owner(), viewDirection, keys);
            keys.push_back(KeyOf(*renderer, viewDirection));
            candidates.push_back({renderer.Get(), firstKey, keys.size()});
        }
    }
    std::ranges::sort(candidates, [&](const Candidate& a, const Candidate& b) {
        const SortKey* all = keys.data();
        // A renderer of order 0 in a group of order 5 has the keys 5, 0 and so comes after a lone
        // renderer of order 3 in the same layer.
        const auto order =
            std::lexicographical_compare_three_way(all + a.firstKey, all + a.endKey, all + b.firstKey, all + b.endKey);
        // Renderers on one node can have equal keys. The sort is not stable, so the place in the
        // registry, which firstKey follows, decides.
        return order == 0 ? a.firstKey < b.firstKey : order < 0;
    });

    renderers.clear();
    for (const Candidate& candidate : candidates) {
        renderers.push_back(candidate.renderer);
    }
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return (camera.CullingMask() >> Owner().Layer() & 1) != 0;
}

void Renderer::WhenEnabled() {
    registry->renderers.emplace_back(this);
}

void Renderer::WhenDisabled() {
    std::erase(registry->renderers, this);
}

} // namespace Engine
