#pragma once

#include "engine/assets/AssetHandle.h"

#include <filesystem>
#include <optional>

/// What is shipped with the application: assets by path, scenes by name, and plain files. Main thread only.
namespace Engine::Resources {

/// Whether what lies under content/dev can be loaded too.
enum class Development { Exclude, Include };

/// Where the packer's output lies for the running program.
std::filesystem::path DefaultFolder();

/// Opens the packer's output for this run and makes it the source of scenes. Throws when nothing is packed there.
void Mount(const std::filesystem::path& folder = DefaultFolder(), Development development = Development::Exclude);

/// The asset of that path and type or a derived one; null when there is none. It is read once and kept for the rest
/// of the run. A path given with extensions, such as "Battle/Lesson.script", names the asset without them.
std::shared_ptr<Asset> Load(std::string_view path, const TypeInfo& type);

template <class T> AssetHandle<T> Load(std::string_view path) {
    return AssetAs<T>(Load(path, AssetTypeFor<T>()));
}

/// The paths that begin with `prefix`, sorted.
std::vector<std::string> Paths(std::string_view prefix = {});

/// Where a plain shipped file lies; nothing when there is none, or when `path` leads out of the shipped files.
std::optional<std::filesystem::path> FindFile(std::string_view path);

} // namespace Engine::Resources
