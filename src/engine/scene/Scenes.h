#pragma once

#include "engine/core/Function.h"
#include "engine/scene/Component.h"

namespace Engine {

class Template;

/// Loads and unloads scenes by name, and searches what is loaded.
namespace Scenes {

enum class LoadMode {
    Alone, ///< Unloads every other scene first, and becomes the active one.
    Additive,
};

/// Gives the scene of a name, or null.
using Source = Function<std::shared_ptr<const Template>(const std::string& name)>;
void SetSource(Source source);

/// The scene is valid from now on and is loaded at the start of the next frame. False for an unknown name.
bool Load(const std::string& name, LoadMode mode);

/// Takes effect at the end of the frame.
void Unload(std::string_view name);

/// The source has a scene of that name.
bool Exists(const std::string& name);

/// Loaded, or about to be.
bool IsValid(std::string_view name);
bool IsLoaded(std::string_view name);

/// The scene that new nodes without a parent join: the one last loaded alone.
std::string ActiveName();

std::vector<Ref<Node>> RootsOf(std::string_view name);

/// The roots of all scenes in the order of loading, then those kept across loads.
std::vector<Ref<Node>> AllRoots();

/// Makes the node's tree survive every scene load.
void KeepAcrossLoads(const Ref<Node>& node);

/// The first active node of that name or tail of a path ("Footer/Home"); a leading "/" starts from a root.
Ref<Node> Find(std::string_view path);
std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);

template <class T> std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<Node>& root : AllRoots()) {
        if (inactive == Inactive::Include || root->ActiveSelf()) {
            const auto below = root->GetComponentsInChildren<T>(inactive);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

template <class T> Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const auto found = FindComponents<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace Scenes
} // namespace Engine
