#pragma once

#include "framework/bundles/BundleTypes.h"

namespace KestroFW {

/// What a list says of one bundle.
struct AssetBundleInfo {
    /// An empty entry counts as absent.
    bool IsEmpty() const { return size == 0 || assetNames.empty() || bundleName.empty(); }

    std::string bundleName;
    Names assetNames;
    Names dependsBundleNames;
    uint32_t crc = 0;
    std::string hash;
    int64_t size = 0;

    RECORD(AssetBundleInfo, bundleName, assetNames, dependsBundleNames, crc, hash, size);
};

/// The bundles of one group of content.
struct AssetBundleList {
    AssetBundleList() = default;

    /// The single list.
    AssetBundleList(std::string listTarget, std::string listVersion, std::vector<AssetBundleInfo> bundles);
    AssetBundleList(std::string listIdentity, std::string listTarget, std::string listVersion,
                    std::vector<AssetBundleInfo> bundles);

    /// Null for a name without an entry or with an empty one. The first call indexes the list, which must not change
    /// afterwards; it throws std::invalid_argument when a name occurs twice.
    const AssetBundleInfo* TryGetAssetBundleInfo(const std::string& bundleName) const;

    /// The size of the entries that have one of the names.
    int64_t WeightOf(const Names& bundleNames) const;
    Names BundleNames() const;
    bool Exists() const { return !identity.empty() && !target.empty() && !version.empty() && !assetBundles.empty(); }
    std::string ToString() const { return target + "/" + version + "/" + identity; }

    std::string identity;
    std::string target;
    std::string version;
    std::vector<AssetBundleInfo> assetBundles;

    RECORD(AssetBundleList, identity, target, version, assetBundles);

private:
    mutable std::unordered_map<std::string, size_t> _index;
};

/// A named set of bundles to fetch ahead of their use.
struct PreloadList {
    /// All the bundles of a list.
    static PreloadList Of(std::string name, const AssetBundleList& list) {
        return {std::move(name), std::nullopt, list.BundleNames()};
    }

    std::string name;
    std::optional<std::string> resourceVersion;
    Names bundleNames;

    RECORD(PreloadList, name, resourceVersion, bundleNames);
};

} // namespace KestroFW
