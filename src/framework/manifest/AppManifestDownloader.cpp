#include "framework/manifest/AppManifestDownloader.h"

#include "framework/manifest/ManifestObjects.h"
#include "framework/manifest/StoredRecords.h"
#include "framework/settings/AssetBundlesSettings.h"

namespace KestroFW {

Routine AppManifestDownloader::DownloadRuntimeManifest(std::string url, Done done, DownloadFailed failed,
                                                       double timeoutSec) const {
    const auto transfer = [=](auto id, auto header, auto onSucceeded, auto onFailed) {
        return DownloadRuntimeManifestCoroutine(id, header, url, onSucceeded, onFailed, timeoutSec);
    };
    const auto read = [=](const std::string& body) { done(url, StoredRecords::TryRead<RuntimeManifestObject>(body)); };
    co_await _hooks.Download(AssetBundlesSettings::ASSETBUNDLES_RUNTIMEMANIFEST_PREFIX, url, transfer, read, failed);
}

Routine AppManifestDownloader::DownloadRuntimeManifestCoroutine(std::string requestId, HttpHeaders header,
                                                                std::string url, TransferSucceeded succeeded,
                                                                TransferFailed failed, double timeoutSec) {
    return DownloadText(requestId, header, url, succeeded, failed, timeoutSec,
                        {"timeout to download runtime manifest:" + url,
                         "failed to load manifest. runtimeManifest:" + url + " was not downloaded."});
}

} // namespace KestroFW
