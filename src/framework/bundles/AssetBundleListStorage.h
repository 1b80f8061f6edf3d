#pragma once

#include "framework/bundles/AssetBundleList.h"

#include <span>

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
    /// have a URL are dropped. An asset that two lists name, as when it moves between them, goes to the new one. The
    /// map given stays the storage's own, up to date, until the next Update.
    const AssetMap& Update(const AssetBundleListPtr& newList);

    /// Updates with each list in turn, in one walk: the same as an Update for each, up to the first that cannot be
    /// used, which throws once those before it are taken.
    const AssetMap& Update(std::span<const AssetBundleListPtr> newLists);

    /// What the last Update gave.
    const AssetMap& Assets() const { return _assets; }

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
    /// The lists that the URLs above were indexed from, in the storage's order, with their base URLs.
    std::vector<std::pair<AssetBundleListPtr, std::string>> _indexedAddresses;
    UrlProvider _onBundleDownloadUrlRequired;

    /// Every stored list's assets. While it is their lists' assets added in the storage's order, a list of a new
    /// identity, which comes last, only adds its own; otherwise the map is made afresh.
    AssetMap _assets;
    bool _assetsFollowTheStorage = true;
};

} // namespace KestroFW
