#pragma once

#include "framework/bundles/AssetBundleList.h"

namespace KestroFW {

/// The lists that a loader holds, in the order in which their identities were first stored.
class AssetBundleListStorage {
public:
    /// From an asset's name to its bundle's.
    using AssetMap = OrderedMap<std::string, std::string>;

    /// Gives the base URL of a list's bundles, and throws for an identity that is not in force.
    using UrlProvider = Function<std::string(const std::string&)>;

    explicit AssetBundleListStorage(UrlProvider onBundleDownloadUrlRequired = {})
        : _onBundleDownloadUrlRequired(std::move(onBundleDownloadUrlRequired)) {}

    /// Throws, and changes nothing, for a list that has no URL or names a bundle twice. Other lists that no longer
    /// have a URL are dropped. An asset that two lists name, as when it moves between them, goes to the new one.
    AssetMap Update(const AssetBundleListPtr& newList);

    /// Throws std::out_of_range for an identity that is not stored.
    AssetBundleListPtr GetListByIdentity(const std::string& identity) const { return _storage.at(identity); }

    /// The first entry that is not empty, or else an empty one.
    AssetBundleInfo AssetBundleInfoFromBundleName(const std::string& bundleName) const;
    Names WholeBundleNames() const;
    int64_t AssetBundleWeightFromBundleNames(const Names& bundleNames) const;

    /// Throws std::out_of_range for a bundle that is not listed.
    std::string GetAssetBundleUrl(const std::string& bundleName) const;
    std::string CurrentAssetBundleListInfos() const;

    static void AddAssets(const AssetBundleList& list, AssetMap& assets);

private:
    void IndexUrls();

    OrderedMap<std::string, AssetBundleListPtr> _storage;
    std::unordered_map<std::string, std::string> _bundleNameAndDownloadUrlDict;
    UrlProvider _onBundleDownloadUrlRequired;
};

} // namespace KestroFW
