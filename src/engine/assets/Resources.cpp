/*
 * Finds assets by path across the archives of a mounted folder. Mount reads the indexes into a
 * sorted map without opening any archive; StoreOf opens one when something in it is first wanted
 * and keeps its AssetStore. Load cleans the name, picks the store by the part before the hash and
 * asks it for the full path. Stores call Load in turn for what they lack, so one asset can pull in
 * other archives.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/PackedFormat.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"

#include <fstream>

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Resource {
    std::string_view folder;
    std::unique_ptr<AssetStore> store;
};

struct Mounted {
    fs::path folder;
    std::map<std::string, Resource, std::less<>> resources;
};

PerRun<Mounted> mounted;

void ReadIndex(std::string_view folder) {
    std::ifstream index(mounted->folder / folder / PackedFormat::IndexFile);
    if (!index) {
        throw std::runtime_error("no content is packed in " + mounted->folder.string());
    }
    for (std::string path; std::getline(index, path);) {
        // The hint makes insertion cheap when the index is sorted, but any order works. A path
        // already present keeps its first entry, so shipped content wins over development content.
        mounted->resources.emplace_hint(mounted->resources.end(), path, Resource{folder, nullptr});
    }
}

AssetStore* StoreOf(std::string_view path) {
    const auto found = mounted->resources.find(PackedFormat::OwnerOf(path));
    if (found == mounted->resources.end()) {
        return nullptr;
    }
    auto& [owner, resource] = *found;
    if (!resource.store) {
        // The extension is joined on without a separator: "Battle/Lesson" leads to
        // "Battle/Lesson.pack" in the resource's folder.
        const fs::path file = (mounted->folder / resource.folder / owner) += PackedFormat::ArchiveExtension;
        const auto archive = Archive::Open(file);
        if (!archive) {
            Log::Error("{} is missing or damaged", file.string());
            // The store stays empty, so the next request tries the file again and logs again.
            return nullptr;
        }
        resource.store = std::make_unique<AssetStore>(
            archive, [](std::string_view other, const TypeInfo& type) { return Load(other, type); });
    }
    return resource.store.get();
}

} // namespace

// From build/PRESET/bin/program, the three steps up give bin, PRESET and build.
fs::path DefaultFolder() {
    // The programs lie in build/PRESET/bin, and all presets share build/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "content";
}

// The assignment drops the stores of an earlier mount, and must come first because ReadIndex takes
// the folder from `mounted`.
void Mount(const fs::path& folder, Development development) {
    *mounted = {folder, {}};
    ReadIndex(PackedFormat::ShippedResources);
    if (development == Development::Include) {
        ReadIndex(PackedFormat::DevelopmentResources);
    }
    Scenes::SetSource(
        [](const std::string& name) { return Load<Template>(std::string(PackedFormat::ScenePrefix) + name); });
}

std::shared_ptr<Asset> Load(std::string_view name, const TypeInfo& type) {
    // "Hero.model#arm" becomes "Hero#arm"; the archive is then that of "Hero", and the store is
    // asked for "Hero#arm".
    const std::string path = PackedFormat::PathOf(name);
    AssetStore* store = StoreOf(path);
    return store ? store->Load(path, type) : nullptr;
}

std::vector<std::string> Paths(std::string_view prefix) {
    std::vector<std::string> paths;
    // These are the lines of the indexes, not the entries inside the archives, so nothing has to
    // be opened. The map's order makes the result sorted.
    for (const auto& [path, resource] : mounted->resources) {
        if (path.starts_with(prefix)) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::optional<fs::path> FindFile(std::string_view path) {
    const fs::path relative(path);
    // An absolute path would replace the folder when joined to it. Whole path parts are compared,
    // so "a..b" passes while "a/../b" does not.
    if (mounted->folder.empty() || relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) {
        return std::nullopt;
    }
    const fs::path file = mounted->folder / PackedFormat::ShippedFiles / relative;
    std::error_code ignored;
    return fs::is_regular_file(file, ignored) ? std::optional(file) : std::nullopt;
}

} // namespace Engine::Resources
