#pragma once

// What the packer and the loader agree on, besides the order in which ContentReader reads.

#include "engine/core/Math.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <string>

namespace Engine::PackedFormat {

/// What follows in a field that points at an object.
enum class Target : uint8_t {
    None,
    Local,   ///< The number of a node or component of the same template, counted depth first.
    ByPath,  ///< An asset, or the template whose root is meant.
    InPlace, ///< A class and its fields.
};

struct Placement {
    Vec3 position{0};
    Vec3 eulerAngles{0};
    Vec3 scale{1};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
};

/// A scene's path is this and its name.
inline constexpr std::string_view ScenePrefix = "Scenes/";

// Under the packer's output. A resource folder holds the index, with a path on each line, and an archive per path.
inline constexpr std::string_view ShippedResources = "shipped/resources";
inline constexpr std::string_view DevelopmentResources = "dev/resources";
inline constexpr std::string_view ShippedFiles = "shipped/files";
inline constexpr std::string_view IndexFile = "index";
inline constexpr std::string_view ArchiveExtension = ".pack";

/// "Hero" for "Hero#arm": the path whose archive holds the asset.
inline std::string_view OwnerOf(std::string_view path) {
    return path.substr(0, path.find('#'));
}

/// "Battle/Lesson" for "Battle/Lesson.script.txt" or "Battle/Lesson.script": an asset's path never carries a dot, so a
/// name with extensions on its last part is read without them ("Hero.model#arm" as "Hero#arm").
inline std::string PathOf(std::string_view name) {
    const size_t hash = std::min(name.find('#'), name.size());
    const size_t slash = name.substr(0, hash).rfind('/');
    const size_t dot = name.substr(0, hash).find('.', slash == name.npos ? 0 : slash + 1);
    if (dot == name.npos) {
        return std::string(name);
    }
    return std::string(name.substr(0, dot)).append(name.substr(hash));
}

/// A registered class's name with all its namespaces, by which packed content knows it; empty for any other type.
std::string_view NameOf(const TypeInfo& type);

/// The inverse of NameOf; null for an unknown name.
const TypeInfo* TypeNamed(std::string_view name);

} // namespace Engine::PackedFormat
