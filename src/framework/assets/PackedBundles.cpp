/*
 * Answers bundle requests from archives on the disk and records what was requested, preloaded and
 * unloaded. AssetBundle_LoadAsset starts Answer, which waits a frame and then replies with what
 * Find returns. Find looks among the provided assets first, then in the lists, which it reads when
 * first needed, and loads from the archive that Open keeps open until it is unloaded.
 */
#include "framework/assets/PackedBundles.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Resources.h"
#include "engine/codec/Json.h"
#include "engine/reflect/Describe.h"
#include "platform/files/Files.h"

namespace Tamsel {

using namespace KestroFW;

namespace {

std::map<std::string, AssetBundleInfo> ReadLists() {
    std::map<std::string, AssetBundleInfo> bundleOfAsset;
    for (const auto& file : std::filesystem::directory_iterator(Resources::DefaultFolder() / "server/lists")) {
        const auto list = Json::Read<AssetBundleList>(Platform::Files::Read(file.path()).value());
        for (const AssetBundleInfo& bundle : list.assetBundles) {
            for (const std::string& name : bundle.assetNames) {
                // If several bundles list the same asset, the one read last wins.
                bundleOfAsset[name] = bundle;
            }
        }
    }
    return bundleOfAsset;
}

Routine FinishPreload(Action<double> progress, Action<> done) {
    // Waiting a frame keeps both callbacks from running inside the caller's own call.
    co_await NextFrame();
    progress(1);
    done();
}

} // namespace

void PackedBundles::Provide(const std::string& path, std::shared_ptr<Asset> asset) {
    // Stored under the full name, since Find looks up the name that the load carries.
    _provided[std::string(AssetBundle::NamePrefix) + path] = std::move(asset);
}

void PackedBundles::AssetBundle_LoadAsset(AssetLoad load) {
    // Recorded before the next line moves the load away, and without waiting for the answer.
    requested.push_back(load.assetName);
    StartDetached(Answer(std::move(load)));
}

Routine PackedBundles::Answer(AssetLoad load) {
    co_await NextFrame();
    // Read after the frame has passed, so a change of listsComing in between decides the answer.
    if (listsComing) {
        if (load.failed) {
            load.failed(load.assetName, AssetBundleLoadError::AssetBundleListIsNotReady, "the lists are coming", {});
        } else {
            Log::Warning("{} was asked for before the lists came", load.assetName);
        }
    } else if (const auto asset = Find(load)) {
        load.succeeded(load.assetName, asset);
    } else if (load.failed) {
        load.failed(load.assetName, AssetBundleLoadError::NotContained, "not packed", {});
    } else {
        Log::Error("{} is not packed", load.assetName);
    }
}

std::shared_ptr<Asset> PackedBundles::Find(const AssetLoad& load) {
    // Provided assets come first, so they can stand in for packed ones of the same name, and no
    // list is read for them.
    if (_provided.contains(load.assetName)) {
        return _provided[load.assetName];
    }
    if (_bundleOfAsset.empty()) {
        _bundleOfAsset = ReadLists();
    }
    const auto listed = _bundleOfAsset.find(load.assetName);
    if (listed == _bundleOfAsset.end()) {
        return nullptr;
    }
    // The bundles it depends on are opened first, so that they are already open when the asset is
    // loaded.
    for (const std::string& needed : listed->second.dependsBundleNames) {
        Open(needed);
    }
    return Open(listed->second.bundleName).LoadAsset(load.assetName, *load.type);
}

// The reference stays valid while other bundles are opened, as a std::map does not move its
// elements, but not after this bundle is unloaded.
AssetBundle& PackedBundles::Open(const std::string& bundleName) {
    if (!_open.contains(bundleName)) {
        _open.try_emplace(bundleName, Archive::Open(Resources::DefaultFolder() / "server/bundles" / bundleName));
    }
    return _open.at(bundleName);
}

void PackedBundles::AssetBundle_Preload(const Names& names, Action<double> progress, Action<> done, double) {
    preloaded.insert(preloaded.end(), names.begin(), names.end());
    StartDetached(FinishPreload(progress, done));
}

void PackedBundles::AssetBundle_defaultPreload(Action<int64_t> before, Action<double> progress, Action<> done, double) {
    // Everything is already on the disk, so there are 0 bytes to fetch and no names to record.
    before(0);
    AssetBundle_Preload({}, progress, done, 0);
}

void PackedBundles::AssetBundle_Unload(const std::string& bundleName) {
    unloaded.push_back(bundleName);
    // An empty name matches every open bundle.
    std::erase_if(_open, [&](const auto& bundle) { return bundleName.empty() || bundle.first == bundleName; });
}

} // namespace Tamsel
