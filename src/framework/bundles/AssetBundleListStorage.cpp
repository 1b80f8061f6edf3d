#include "framework/bundles/AssetBundleListStorage.h"

#include "engine/format/Strings.h"

#include <algorithm>
#include <exception>

namespace KestroFW {

const AssetBundleListStorage::AssetMap& AssetBundleListStorage::Update(const AssetBundleListPtr& newList) {
    return Update(std::span(&newList, 1));
}

const AssetBundleListStorage::AssetMap& AssetBundleListStorage::Update(std::span<const AssetBundleListPtr> newLists) {
    // Both throw for a list that cannot be used; those before it are taken.
    std::exception_ptr rejection;
    size_t usable = 0;
    for (; usable < newLists.size(); ++usable) {
        try {
            _onBundleDownloadUrlRequired(newLists[usable]->identity);
            newLists[usable]->TryGetAssetBundleInfo({});
        } catch (...) {
            rejection = std::current_exception();
            break;
        }
    }
    newLists = newLists.first(usable);
    if (newLists.empty()) {
        std::rethrow_exception(rejection);
    }

    bool areNew = true;
    for (const AssetBundleListPtr& list : newLists) {
        areNew = areNew && !_storage.contains(list->identity);
        _storage[list->identity] = list;
    }
    const size_t stored = _storage.size();
    IndexUrls();
    // Lists of new identities come last in the storage's order, so that adding theirs alone gives what walking every
    // list again would: a set of lists that comes together is not walked once for each of them.
    if (areNew && stored == _storage.size() && _assetsFollowTheStorage) {
        for (const AssetBundleListPtr& list : newLists) {
            AddAssets(*list, _assets);
        }
    } else {
        _assets.clear();
        for (const auto& [identity, list] : _storage) {
            AddAssets(*list, _assets);
        }
        AddAssets(*newLists.back(), _assets);
    }
    _assetsFollowTheStorage = (_storage.end() - 1)->first == newLists.back()->identity;
    if (rejection) {
        std::rethrow_exception(rejection);
    }
    return _assets;
}

void AssetBundleListStorage::IndexUrls() {
    std::vector<std::pair<AssetBundleListPtr, std::string>> addresses;
    for (auto entry = _storage.begin(); entry != _storage.end();) {
        try {
            addresses.emplace_back(entry->second, _onBundleDownloadUrlRequired(entry->first));
            ++entry;
        } catch (const std::exception&) {
            entry = _storage.erase(entry);
        }
    }
    // While the lists indexed before are still the first, with the same addresses, the bundles of those after them
    // are all that walking every list again would change.
    const bool isExtended = _indexedAddresses.size() <= addresses.size() &&
                            std::equal(_indexedAddresses.begin(), _indexedAddresses.end(), addresses.begin());
    if (!isExtended) {
        _bundleNameAndDownloadUrlDict.clear();
    }
    for (size_t index = isExtended ? _indexedAddresses.size() : 0; index < addresses.size(); ++index) {
        const auto& [list, baseUrl] = addresses[index];
        for (const AssetBundleInfo& bundle : list->assetBundles) {
            _bundleNameAndDownloadUrlDict[bundle.bundleName] = baseUrl;
        }
    }
    _indexedAddresses = std::move(addresses);
}

void AssetBundleListStorage::AddAssets(const AssetBundleList& list, AssetMap& assets) {
    for (const AssetBundleInfo& bundle : list.assetBundles) {
        for (const std::string& assetName : bundle.assetNames) {
            assets[assetName] = bundle.bundleName;
        }
    }
}

AssetBundleInfo AssetBundleListStorage::AssetBundleInfoFromBundleName(const std::string& bundleName) const {
    for (const auto& [identity, list] : _storage) {
        if (const AssetBundleInfo* info = list->TryGetAssetBundleInfo(bundleName)) {
            return *info;
        }
    }
    return {};
}

Names AssetBundleListStorage::WholeBundleNames() const {
    Names names;
    for (const auto& [identity, list] : _storage) {
        std::ranges::move(list->BundleNames(), std::back_inserter(names));
    }
    return names;
}

int64_t AssetBundleListStorage::AssetBundleWeightFromBundleNames(const Names& bundleNames) const {
    int64_t weight = 0;
    for (const auto& [identity, list] : _storage) {
        weight += list->WeightOf(bundleNames);
    }
    return weight;
}

std::string AssetBundleListStorage::GetAssetBundleUrl(const std::string& bundleName) const {
    return _bundleNameAndDownloadUrlDict.at(bundleName) + bundleName;
}

std::string AssetBundleListStorage::CurrentAssetBundleListInfos() const {
    Names infos;
    for (const auto& [identity, list] : _storage) {
        infos.push_back("list:" + identity + " ver:" + list->version);
    }
    return Strings::Join(infos, ", ");
}

} // namespace KestroFW
