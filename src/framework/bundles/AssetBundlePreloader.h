#pragma once

#include "framework/bundles/AssetBundleLoader.h"

namespace KestroFW {

/// Fills the cache with bundles and their direct dependencies ahead of their use, keeping none of them loaded.
class AssetBundlePreloader : public Trackable {
public:
    using LoaderPtr = std::shared_ptr<AssetBundleLoader>;

    /// The code of a run that fails before any request, or on an answer that is no list.
    static constexpr int CannotStartCode = -1;

    /// What every run reports to. It ends in `done` whichever bundles fail, and also when it is cancelled.
    struct Run {
        LoaderPtr loader;
        Action<double> progress;
        Action<> done;
        DownloadFailed preloadFailed;
        int maxParallelCount = 0;
    };

    explicit AssetBundlePreloader(ContentHooks hooks = {}) : _hooks(std::move(hooks)) {}

    static Routine Preload(Run run, std::optional<PreloadList> preloadList, BeforePreloading onBeforePreloading,
                           LoadFailed bundlePreloadFailed);
    Routine Preload(Run run, std::string listUrl, BeforePreloading onBeforePreloading, LoadFailed bundlePreloadFailed,
                    double timeoutSec) const;

    // For a loader of a single list. A name that the list lacks ends the run, without `done`.
    Routine Preload(Run run, std::optional<PreloadList> preloadList,
                    ShouldContinuePreloadingHook shouldContinuePreloading,
                    BundleFailedWithCode bundlePreloadFailed) const;
    Routine Preload(Run run, std::string listUrl, ShouldContinuePreloadingHook shouldContinuePreloading,
                    BundleFailedWithCode bundlePreloadFailed, double timeoutSec) const;

    static Routine ShouldContinuePreloading(Names willLoadBundleNames, BeforePreloading onBeforePreloading,
                                            Cell<bool> answer);
    static Routine DownloadPreloadList(std::string requestId, HttpHeaders requestHeader, std::string requestUrl,
                                       TransferSucceeded succeeded, TransferFailed failed, double timeoutSec);

private:
    /// Downloads the list and goes on with the routine that `preload` makes for it.
    Routine PreloadFromUrl(Run run, std::string listUrl, double timeoutSec,
                           Function<Routine(PreloadList)> preload) const;

    ContentHooks _hooks;
};

} // namespace KestroFW
