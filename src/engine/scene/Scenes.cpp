/*
 * Forwards loading, unloading and lookup by name to the current World, and searches the loaded
 * trees itself. The searches start from AllRoots and walk depth first, so matches come in the
 * order of loading, with kept roots last. Without a Runtime, World::Current throws, and so do
 * these calls.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace Engine::Scenes {
namespace {

/// Visits the active nodes depth first until `visit` returns true.
template <class Visit> bool AnyActive(Node& node, const Visit& visit) {
    // An inactive node hides its whole subtree, even children that are active themselves.
    if (!node.ActiveSelf()) {
        return false;
    }
    if (visit(node)) {
        return true;
    }
    for (const auto& child : node.OwnedChildren()) {
        if (AnyActive(*child, visit)) {
            return true;
        }
    }
    return false;
}

template <class Visit> void VisitActive(const Visit& visit) {
    for (const Ref<Node>& root : AllRoots()) {
        if (AnyActive(*root, visit)) {
            return;
        }
    }
}

} // namespace

void SetSource(Source source) {
    World::Current().SetSceneSource(std::move(source));
}

bool Load(const std::string& name, LoadMode mode) {
    return World::Current().RequestLoad(name, mode);
}

void Unload(std::string_view name) {
    // An unknown name gives an empty Ref, which Destroy ignores.
    Destroy(Ref(World::Current().FindScene(name)));
}

bool Exists(const std::string& name) {
    return World::Current().Knows(name);
}

bool IsValid(std::string_view name) {
    return IsLoaded(name) || World::Current().IsRequested(name);
}

bool IsLoaded(std::string_view name) {
    return World::Current().FindScene(name) != nullptr;
}

std::string ActiveName() {
    return World::Current().ActiveScene().Name();
}

std::vector<Ref<Node>> RootsOf(std::string_view name) {
    const Node* scene = World::Current().FindScene(name);
    return scene ? scene->Children() : std::vector<Ref<Node>>();
}

std::vector<Ref<Node>> AllRoots() {
    return World::Current().AllRoots();
}

void KeepAcrossLoads(const Ref<Node>& node) {
    World::Current().KeepAcrossLoads(*node->Root());
}

Ref<Node> Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    // The slash in front makes the first name match whole: "Footer/Home" becomes "/Footer/Home",
    // which ends "/Menu/Footer/Home" but not "/Menu/BigFooter/Home".
    const std::string tail = fromRoot ? std::string(path) : "/" + std::string(path);
    Ref<Node> found;
    VisitActive([&](Node& node) {
        // Comparing the name first avoids building the path of a node that cannot match.
        if (tail.ends_with(node.Name())) {
            const std::string full = "/" + node.Path();
            found = (fromRoot ? full == tail : full.ends_with(tail)) ? &node : nullptr;
        }
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<Node>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    VisitActive([&](Node& node) {
        if (node.Tag() == tag) {
            found.emplace_back(node);
        }
        // Never stops the walk, so that every active node is seen.
        return false;
    });
    return found;
}

} // namespace Engine::Scenes
