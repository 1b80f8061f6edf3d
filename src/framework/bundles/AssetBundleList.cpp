#include "framework/bundles/AssetBundleList.h"

#include "framework/settings/AssetBundlesSettings.h"

namespace KestroFW {

AssetBundleList::AssetBundleList(std::string listTarget, std::string listVersion, std::vector<AssetBundleInfo> bundles)
    : AssetBundleList(AssetBundlesSettings::ASSETBUNDLES_LIST_FILENAME, std::move(listTarget), std::move(listVersion),
                      std::move(bundles)) {}

AssetBundleList::AssetBundleList(std::string listIdentity, std::string listTarget, std::string listVersion,
                                 std::vector<AssetBundleInfo> bundles)
    : identity(std::move(listIdentity)), target(std::move(listTarget)), version(std::move(listVersion)),
      assetBundles(std::move(bundles)) {}

const AssetBundleInfo* AssetBundleList::TryGetAssetBundleInfo(const std::string& bundleName) const {
    for (size_t position = _index.size(); position < assetBundles.size(); ++position) {
        if (!_index.emplace(assetBundles[position].bundleName, position).second) {
            throw std::invalid_argument(
                fmt::format("the list {} names the bundle {} twice", identity, assetBundles[position].bundleName));
        }
    }
    const auto found = _index.find(bundleName);
    return found == _index.end() || assetBundles[found->second].IsEmpty() ? nullptr : &assetBundles[found->second];
}

int64_t AssetBundleList::WeightOf(const Names& bundleNames) const {
    const std::unordered_set<std::string_view> wanted(bundleNames.begin(), bundleNames.end());
    int64_t weight = 0;
    for (const AssetBundleInfo& bundle : assetBundles) {
        weight += wanted.contains(bundle.bundleName) ? bundle.size : 0;
    }
    return weight;
}

Names AssetBundleList::BundleNames() const {
    Names names;
    std::ranges::transform(assetBundles, std::back_inserter(names), &AssetBundleInfo::bundleName);
    return names;
}

} // namespace KestroFW
