/*
 * Turns a list of bundle names, handed in or downloaded from a URL, into fetches that fill the
 * storage cache. Each Preload first refuses a run that cannot start, then DueNames narrows the
 * list to what is still to be fetched, the caller's hook says whether to go on, and FetchAll steps
 * a bounded number of fetches until none is left. The URL overloads put PreloadFromUrl before that
 * path. A Run goes by value from routine to routine, so its loader and callbacks last across
 * frames. A hook that says no still leads to `done`, by way of an empty list of fetches.
 */
#include "framework/bundles/AssetBundlePreloader.h"

#include "framework/manifest/StoredRecords.h"
#include "framework/settings/AssetBundlesSettings.h"
#include "platform/bundles/BundleCache.h"

namespace KestroFW {
namespace {

using namespace AssetBundlesSettings;
using Run = AssetBundlePreloader::Run;

/// Makes the fetch of one bundle, which calls the action when it has succeeded.
using FetchMaker = Function<Routine(const std::string&, Action<>)>;

/// Why the run cannot start; null when it can.
const char* ObstacleTo(const Run& run, bool hasList) {
    // The first obstacle found is the one told. FetchAll needs a positive count: with 0 slots
    // nothing would ever leave its queue, and the run would not end.
    return run.maxParallelCount <= 0 ? "maxParallelCount is negative or 0. unable to start preload."
           : !run.loader             ? "attached AssetBundleLoader is null. unable to start preload."
           : !hasList                ? "preloadList is null. unable to start preload."
                                     : nullptr;
}

// Tells the failure a frame later and leaves `done` uncalled. `reason` must outlive that frame, as
// the string literals of ObstacleTo do.
Routine Refuse(Run run, const char* reason) {
    co_await NextFrame();
    run.preloadFailed(AssetBundlePreloader::CannotStartCode, reason, {});
}

/// Each name followed by its direct dependencies, once each, as far as `isDue` lets them through.
Names DueNames(const Names& names, const Function<Names(const std::string&)>& dependenciesOf,
               const Function<bool(const std::string&)>& isDue) {
    // For {a, b} that both depend on c, the order is a, c, b. What c depends on is not looked up.
    Names due;
    std::unordered_set<std::string> seen;
    for (const std::string& name : names) {
        Names wanted = dependenciesOf(name);
        wanted.insert(wanted.begin(), name);
        // `seen` is filled before `isDue` is asked, so each name is judged once. A name that is
        // not due still brings in its dependencies.
        std::ranges::copy_if(wanted, std::back_inserter(due),
                             [&](const std::string& one) { return seen.insert(one).second && isDue(one); });
    }
    return due;
}

Routine FetchAll(Run run, Names names, FetchMaker makeFetch) {
    // All copies of `countOne` share this count. With 4 names, the first success reports 1 * 100.0
    // / 4 * 0.01 = 0.25. A bundle that fails is not counted, so `done` may come before the
    // progress reaches 1.
    const Cell<int> count;
    const auto countOne = [count, progress = run.progress, total = names.size()] {
        progress(++*count * 100.0 / total * 0.01);
    };
    std::deque<Routine> queue;
    for (const std::string& name : names) {
        run.loader->UnloadOnMemoryAssetBundle_v2(name);
        queue.push_back(makeFetch(name, countOne));
    }
    // With 5 names and a maxParallelCount of 3, three fetches run while two wait in the queue. A
    // fresh slot counts as done, which lets it take its first fetch below.
    std::vector<Routine> slots(std::min<size_t>(run.maxParallelCount, queue.size()));
    co_await Until([&] {
        bool isRunning = false;
        for (Routine& slot : slots) {
            if (slot.IsDone() && !queue.empty()) {
                slot = queue.front();
                queue.pop_front();
            }
            // `|=` does not short-circuit: each slot takes its step even when an earlier one is
            // still running.
            isRunning |= slot.Step();
        }
        // The queue counts too: the last running slot may end in this pass while fetches still
        // wait for the next.
        return !isRunning && queue.empty();
    });
    run.done();
}

} // namespace

Routine AssetBundlePreloader::Preload(Run run, std::optional<PreloadList> preloadList,
                                      BeforePreloading onBeforePreloading, LoadFailed bundlePreloadFailed) {
    if (const char* obstacle = ObstacleTo(run, preloadList.has_value())) {
        co_await Refuse(run, obstacle);
        co_return;
    }
    AssetBundleLoader& loader = *run.loader;
    const Names names = DueNames(
        preloadList->bundleNames,
        [&](const std::string& name) { return loader.AssetBundleInfoFromBundleName(name).dependsBundleNames; },
        [&](const std::string& name) {
            // A name without any info is dropped here, and no failure is told for it.
            return !loader.AssetBundleInfoFromBundleName(name).IsEmpty() &&
                   !loader.IsAssetBundleCachedOnStorage_v2(name) && !loader.IsAssetBundleCachedOnMemory_v2(name);
        });
    // The hook may answer frames later, so its answer goes into a cell shared with this routine.
    const Cell<bool> goesOn;
    co_await ShouldContinuePreloading(names, onBeforePreloading, goesOn);
    co_await FetchAll(run, *goesOn ? names : Names(), [&](const std::string& name, Action<> fetched) {
        return loader.LoadAssetBundleThenNotUse(name, false, [fetched](const std::string&) { fetched(); },
                                                bundlePreloadFailed, {});
    });
}

Routine AssetBundlePreloader::Preload(Run run, std::optional<PreloadList> preloadList,
                                      ShouldContinuePreloadingHook shouldContinuePreloading,
                                      BundleFailedWithCode bundlePreloadFailed) const {
    if (const char* obstacle = ObstacleTo(run, preloadList.has_value())) {
        co_await Refuse(run, obstacle);
        co_return;
    }
    const AssetBundleLoader& loader = *run.loader;
    // Checked before anything is requested: the first missing name fails the whole run, even if
    // the others could be fetched.
    for (const std::string& name : preloadList->bundleNames) {
        if (!loader.FindInSingleList(name)) {
            const std::string version = loader.SingleList() ? loader.SingleList()->version : "";
            co_return bundlePreloadFailed(
                name, CannotStartCode,
                "the bundle:" + name + " is not contained current AssetBundleList. list ver:" + version, {});
        }
    }
    co_await Until(&Platform::BundleCache::IsReady);
    // The loop above has found each listed name, so its dependencies are read without a check. A
    // dependency has not been through that loop, and the second test leaves out one that the list
    // lacks.
    const Names names = DueNames(
        preloadList->bundleNames,
        [&](const std::string& name) { return loader.FindInSingleList(name)->dependsBundleNames; },
        [&](const std::string& name) {
            return loader.FindInSingleList(name) && !loader.IsAssetBundleCachedOnStorage(name);
        });
    // A hook that yields no value leaves this false, which cancels the fetches.
    bool goesOn = false;
    for (const bool answer : shouldContinuePreloading(names)) {
        goesOn = answer;
        co_await NextFrame();
    }
    co_await FetchAll(run, goesOn ? names : Names(), [&](const std::string& name, Action<> fetched) {
        // Unloaded as soon as it arrives, and only then counted.
        const auto release = [fetched](const AssetBundleLoader::BundlePtr& bundle) {
            bundle->Unload();
            fetched();
        };
        return AssetBundleLoader::Fetch(_hooks, ASSETBUNDLES_PRELOADBUNDLE_PREFIX,
                                        loader.SourceInSingleList(*loader.FindInSingleList(name)), release,
                                        std::bind_front(bundlePreloadFailed, name), 0);
    });
}

Routine AssetBundlePreloader::Preload(Run run, std::string listUrl, BeforePreloading onBeforePreloading,
                                      LoadFailed bundlePreloadFailed, double timeoutSec) const {
    return PreloadFromUrl(run, listUrl, timeoutSec, [=](PreloadList list) {
        return Preload(run, list, onBeforePreloading, bundlePreloadFailed);
    });
}

Routine AssetBundlePreloader::Preload(Run run, std::string listUrl,
                                      ShouldContinuePreloadingHook shouldContinuePreloading,
                                      BundleFailedWithCode bundlePreloadFailed, double timeoutSec) const {
    // Unlike the static overload, this Preload uses `_hooks`, so the preloader has to live until
    // the routine ends.
    return PreloadFromUrl(run, listUrl, timeoutSec, [=, this](PreloadList list) {
        return Preload(run, list, shouldContinuePreloading, bundlePreloadFailed);
    });
}

Routine AssetBundlePreloader::PreloadFromUrl(Run run, std::string listUrl, double timeoutSec,
                                             Function<Routine(PreloadList)> preload) const {
    // The list is still to come, so only the count and the loader are judged, before a download is
    // spent on them.
    if (const char* obstacle = ObstacleTo(run, true)) {
        co_await Refuse(run, obstacle);
        co_return;
    }
    const auto transfer = [=](auto id, auto header, auto onSucceeded, auto onFailed) {
        return DownloadPreloadList(id, header, listUrl, onSucceeded, onFailed, timeoutSec);
    };
    // Stays null after a failed download or an unreadable body. preloadFailed has been told by
    // then, and the run ends without `done`.
    const Cell<std::shared_ptr<PreloadList>> list;
    const auto read = [=](const std::string& body) {
        list.Set(StoredRecords::TryRead<PreloadList>(body));
        if (!*list) {
            run.preloadFailed(CannotStartCode, "the preload list:" + listUrl + " is empty or unreadable.", {});
        }
    };
    co_await _hooks.Download(ASSETBUNDLES_PRELOADLIST_PREFIX, listUrl, transfer, read, run.preloadFailed);
    if (*list) {
        co_await preload(**list);
    }
}

Routine AssetBundlePreloader::ShouldContinuePreloading(Names willLoadBundleNames, BeforePreloading onBeforePreloading,
                                                       Cell<bool> answer) {
    // A false in `answer` can mean a refusal or no answer yet, so a flag of its own tells that the
    // hook has spoken. The run waits until it has.
    const Flag answered;
    const auto answerWith = [=](bool goesOn) {
        answer.Set(goesOn);
        answered.Set();
    };
    onBeforePreloading(willLoadBundleNames, [=] { answerWith(true); }, [=] { answerWith(false); });
    co_await Until(answered);
}

Routine AssetBundlePreloader::DownloadPreloadList(std::string requestId, HttpHeaders requestHeader,
                                                  std::string requestUrl, TransferSucceeded succeeded,
                                                  TransferFailed failed, double timeoutSec) {
    return DownloadText(requestId, requestHeader, requestUrl, succeeded, failed, timeoutSec,
                        {"timeout to download preload list:" + requestUrl,
                         "failed to download preload list:" + requestUrl + " was not downloaded."});
}

} // namespace KestroFW
