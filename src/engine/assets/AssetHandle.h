#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {

/// What loading a T gives. An asset is shared. A Node, or a component, is that of a template's root: it is there to be
/// instantiated, and turns null once the template is unloaded and no copy of it is left.
template <class T> using AssetHandle = std::conditional_t<std::is_base_of_v<Asset, T>, std::shared_ptr<T>, Ref<T>>;

/// The type of the asset that has to be loaded to get a T.
template <class T> const TypeInfo& AssetTypeFor() {
    return std::conditional_t<std::is_base_of_v<Asset, T>, T, Template>::StaticType();
}

/// The T of a loaded asset; null when it has none.
template <class T> AssetHandle<T> AssetAs(const std::shared_ptr<Asset>& asset) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        return std::dynamic_pointer_cast<T>(asset);
    } else {
        const auto* loaded = dynamic_cast<const Template*>(asset.get());
        if (!loaded) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, Node>) {
            return loaded->Root();
        } else {
            return loaded->Root()->template GetComponent<T>();
        }
    }
}

} // namespace Engine
