/*
 * Builds a list's URL, looks a list up by identity and renders both records as text.
 * RuntimeManifestObject works through the AssetBundleListInfo entries it owns in resourceInfos,
 * handing out pointers to them rather than copies.
 */
#include "framework/manifest/ManifestObjects.h"

#include "engine/format/Strings.h"

namespace KestroFW {

std::string AssetBundleListInfo::GetAssetBundleEndpoint(std::string_view platform) const {
    const char* missing = listIdentity.empty()      ? "listIdentity"
                          : listDownloadUrl.empty() ? "listDownloadUrl"
                          : listVersion.empty()     ? "listVersion"
                                                    : nullptr;
    if (missing) {
        throw NullReference(missing);
    }
    // The identity serves both as folder and as file name: URL "u", identity "main", platform
    // "Android" and version "3" give "u/main/Android/3/main.json".
    return fmt::format("{0}/{1}/{2}/{3}/{1}.json", listDownloadUrl, listIdentity, platform, listVersion);
}

std::string AssetBundleListInfo::ToString() const {
    return fmt::format("{{ listIdentity:{}, listDownloadUrl:{}, listVersion:{} }}", listIdentity, listDownloadUrl,
                       listVersion);
}

AssetBundleListInfo* RuntimeManifestObject::FindInfo(std::string_view listIdentity) {
    const auto found = std::ranges::find(resourceInfos, listIdentity, &AssetBundleListInfo::listIdentity);
    // The pointer leads into resourceInfos, so adding or removing entries may leave it dangling.
    return found == resourceInfos.end() ? nullptr : &*found;
}

std::string RuntimeManifestObject::ToString() const {
    std::vector<std::string> infos;
    std::ranges::transform(resourceInfos, std::back_inserter(infos), &AssetBundleListInfo::ToString);
    return fmt::format("resourceVersion: {}, resourceInfos: [ {} ], createdAt:{}, publishedAt:{}", resourceVersion,
                       Strings::Join(infos, ","), createdAt, publishedAt);
}

} // namespace KestroFW
