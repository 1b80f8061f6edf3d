#include "framework/bundles/AssetBundleListStorage.h"

#include "engine/format/Strings.h"

namespace KestroFW {

AssetBundleListStorage::AssetMap AssetBundleListStorage::Update(const AssetBundleListPtr& newList) {
    // Both throw for a list that cannot be used.
    _onBundleDownloadUrlRequired(newList->identity);
    newList->TryGetAssetBundleInfo({});

    _storage[newList->identity] = newList;
    IndexUrls();
    AssetMap assets;
    for (const auto& [identity, list] : _storage) {
        AddAssets(*list, assets);
    }
    AddAssets(*newList, assets);
    return assets;
}

void AssetBundleListStorage::IndexUrls() {
    _bundleNameAndDownloadUrlDict.clear();
    for (auto entry = _storage.begin(); entry != _storage.end();) {
        try {
            const std::string baseUrl = _onBundleDownloadUrlRequired(entry->first);
            for (const AssetBundleInfo& bundle : entry->second->assetBundles) {
                _bundleNameAndDownloadUrlDict[bundle.bundleName] = baseUrl;
            }
            ++entry;
        } catch (const std::exception&) {
            entry = _storage.erase(entry);
        }
    }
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
