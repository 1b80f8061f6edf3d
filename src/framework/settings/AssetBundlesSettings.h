#pragma once

#include <string>

/// Where the lists of bundles are kept and found, and how their requests are named.
namespace KestroFW::AssetBundlesSettings {

inline constexpr const char* ASSETBUNDLES_LIST_STORED_DOMAIN = "assetbundles";
inline constexpr const char* PLATFORM_STR = "Android";
inline constexpr double TIMEOUT_SEC = 10.0;

inline constexpr const char* ASSETBUNDLES_DOWNLOAD_PREFIX = "assetbundle_";
inline constexpr const char* ASSETBUNDLES_PRELOADLIST_PREFIX = "preloadlist_";
inline constexpr const char* ASSETBUNDLES_PRELOADBUNDLE_PREFIX = "preloadassetbundle_";
inline constexpr const char* ASSETBUNDLES_ASSETBUNDLELIST_PREFIX = "assetbundlelist_";
inline constexpr const char* ASSETBUNDLES_RUNTIMEMANIFEST_PREFIX = "runtimemanifest_";

/// The file of the single list, and the identity of a list that is built without one.
inline constexpr const char* ASSETBUNDLES_LIST_FILENAME = "assetbundleslist.txt";

/// The bases of the single-list interface and of preload lists by id. The game uses neither, so they lead nowhere
/// until an application sets them.
struct BaseUrls {
    static constexpr const char* Placeholder = "https://content.invalid/assetbundles/";

    /// This run's.
    static BaseUrls& Current();

    std::string ASSETBUNDLES_URL_DOWNLOAD_ASSETBUNDLELIST = Placeholder;
    std::string ASSETBUNDLES_URL_DOWNLOAD_ASSET = Placeholder;
    std::string ASSETBUNDLES_URL_DOWNLOAD_PRELOADLIST = Placeholder;
};

} // namespace KestroFW::AssetBundlesSettings
