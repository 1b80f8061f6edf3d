#pragma once

#include "framework/bundles/ContentHooks.h"

namespace KestroFW {

/// Fetches the runtime manifest.
class AppManifestDownloader : public Trackable {
public:
    /// (URL, manifest), which is null when the answer is empty or cannot be read.
    using Done = Action<const std::string&, std::shared_ptr<const RuntimeManifestObject>>;

    explicit AppManifestDownloader(ContentHooks hooks = {}) : _hooks(std::move(hooks)) {}

    Routine DownloadRuntimeManifest(std::string url, Done done, DownloadFailed failed, double timeoutSec) const;
    static Routine DownloadRuntimeManifestCoroutine(std::string requestId, HttpHeaders header, std::string url,
                                                    TransferSucceeded succeeded, TransferFailed failed,
                                                    double timeoutSec);

private:
    ContentHooks _hooks;
};

} // namespace KestroFW
