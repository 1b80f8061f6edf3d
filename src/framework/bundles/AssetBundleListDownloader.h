#pragma once

#include "framework/bundles/ContentHooks.h"

namespace KestroFW {

/// Fetches lists of bundles. A list is null when the answer is empty or cannot be read.
class AssetBundleListDownloader : public Trackable {
public:
    explicit AssetBundleListDownloader(ContentHooks hooks = {}) : _hooks(std::move(hooks)) {}

    Routine DownloadAssetBundleList(std::string url, Action<AssetBundleListPtr> done, DownloadFailed failed,
                                    double timeoutSec = 0) const;

    /// `done` also hears the URL.
    Routine DownloadAssetBundleList(std::string url, Action<const std::string&, AssetBundleListPtr> done,
                                    DownloadFailed failed, double timeoutSec = 0) const;

    static Routine DownloadAssetBundleListCoroutine(std::string requestId, HttpHeaders header, std::string url,
                                                    TransferSucceeded succeeded, TransferFailed failed,
                                                    double timeoutSec);

private:
    ContentHooks _hooks;
};

} // namespace KestroFW
