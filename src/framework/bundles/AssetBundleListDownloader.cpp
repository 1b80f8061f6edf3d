#include "framework/bundles/AssetBundleListDownloader.h"

#include "framework/bundles/AssetBundleList.h"
#include "framework/manifest/StoredRecords.h"
#include "framework/settings/AssetBundlesSettings.h"

namespace KestroFW {

Routine AssetBundleListDownloader::DownloadAssetBundleList(std::string url, Action<AssetBundleListPtr> done,
                                                           DownloadFailed failed, double timeoutSec) const {
    const auto transfer = [=](auto id, auto header, auto onSucceeded, auto onFailed) {
        return DownloadAssetBundleListCoroutine(id, header, url, onSucceeded, onFailed, timeoutSec);
    };
    const auto read = [=](const std::string& body) { done(StoredRecords::TryRead<AssetBundleList>(body)); };
    co_await _hooks.Download(AssetBundlesSettings::ASSETBUNDLES_ASSETBUNDLELIST_PREFIX, url, transfer, read, failed);
}

Routine AssetBundleListDownloader::DownloadAssetBundleList(std::string url,
                                                           Action<const std::string&, AssetBundleListPtr> done,
                                                           DownloadFailed failed, double timeoutSec) const {
    return DownloadAssetBundleList(url, [=](AssetBundleListPtr list) { done(url, list); }, failed, timeoutSec);
}

Routine AssetBundleListDownloader::DownloadAssetBundleListCoroutine(std::string requestId, HttpHeaders header,
                                                                    std::string url, TransferSucceeded succeeded,
                                                                    TransferFailed failed, double timeoutSec) {
    return DownloadText(requestId, header, url, succeeded, failed, timeoutSec,
                        {"timeout to download assetBundleList:" + url,
                         "failed to load assetBundle. assetBundleList:" + url + " was not downloaded."});
}

} // namespace KestroFW
