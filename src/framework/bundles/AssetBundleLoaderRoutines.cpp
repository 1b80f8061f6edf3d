// How the loader gets bundles and their assets.

#include "engine/core/WallClock.h"
#include "engine/format/Format.h"
#include "engine/reflect/TypeInfo.h"
#include "framework/Orvane.h"
#include "framework/bundles/AssetBundleLoader.h"
#include "framework/http/HTTPHelper.h"
#include "framework/settings/AssetBundlesSettings.h"
#include "framework/settings/BackyardSettings.h"
#include "platform/bundles/BundleRequest.h"

namespace KestroFW {
namespace {

using AssetBundlesSettings::ASSETBUNDLES_DOWNLOAD_PREFIX;
using Error = AssetBundleLoadError;
namespace BundleCache = Platform::BundleCache;

// Reported for a bundle that was in the cache before the request, in place of the response's own
// status.
constexpr int StatusOk = 200;
constexpr const char* CachingFailed = "caching failed.";

// Zero stands for no deadline, which is what zero or negative seconds give. The product is cut to
// whole ticks after multiplying, so 2.5 seconds keeps its half.
int64_t DeadlineIn(double seconds) {
    return seconds > 0 ? WallClock::UtcTicks() + static_cast<int64_t>(seconds * WallClock::TicksPerSecond) : 0;
}

void ReportUnlisted(const LoadFailed& failed, const std::string& name, const std::string& bundleName) {
    failed(name, Error::NoAssetBundleFoundInList, "no assetBundle found:" + bundleName + " in list.", {});
}

/// Reports a failed download as a failed load of `name`.
DownloadFailed AsLoadFailure(LoadFailed failed, std::string name) {
    // Captures by value, since the callback runs frames after this function has returned. The two
    // codes of the loader's own pass their reason on unchanged; any other code is written into the
    // text, as in "code:404 reason:...".
    return [=](int code, const std::string& reason, OrvaneStatus status) {
        if (code == AssetBundleLoader::CODE_CRC_MISMATCHED) {
            failed(name, Error::CrcMismatched, reason, status);
        } else if (code == AssetBundleLoader::CODE_CACHING_FAILED) {
            failed(name, Error::DownloadFailed, reason, status);
        } else {
            failed(name, Error::DownloadFailed,
                   fmt::format("failed to download AssetBundle. code:{} reason:{}", code, reason), status);
        }
    };
}

} // namespace

/// Marks a bundle as being downloaded while it lives, however the routine that holds it ends.
class AssetBundleLoader::AssetBundleLoadingConstraint {
public:
    // A multiset keeps a separate mark for each holder of the same name. `_target` is initialised
    // through `_list`, so `_list` has to stay declared first.
    AssetBundleLoadingConstraint(const std::string& target, Cell<std::multiset<std::string>> list)
        : _list(std::move(list)), _target(_list->insert(target)) {}
    // Erasing by iterator removes this mark alone; erasing by name would take the marks of other
    // holders too.
    ~AssetBundleLoadingConstraint() { _list->erase(_target); }
    // A copy would erase the same iterator a second time.
    AssetBundleLoadingConstraint(const AssetBundleLoadingConstraint&) = delete;
    AssetBundleLoadingConstraint& operator=(const AssetBundleLoadingConstraint&) = delete;

private:
    Cell<std::multiset<std::string>> _list;
    std::multiset<std::string>::iterator _target;
};

Routine AssetBundleLoader::LoadAsset_v2(AssetLoad load, double timeoutSec) {
    return LoadAssetFrom(Lists::All, std::move(load), timeoutSec);
}

Routine AssetBundleLoader::LoadAsset(AssetLoad load, double timeoutSec) {
    return LoadAssetFrom(Lists::Single, std::move(load), timeoutSec);
}

Routine AssetBundleLoader::LoadAssetBundleOnMemory_v2(std::string bundleName, AssetLoad load, LoadContext context) {
    return LoadBundleFrom(Lists::All, std::move(bundleName), std::move(load), std::move(context));
}

Routine AssetBundleLoader::LoadAssetBundleOnMemory(std::string bundleName, AssetLoad load, LoadContext context) {
    return LoadBundleFrom(Lists::Single, std::move(bundleName), std::move(load), std::move(context));
}

Routine AssetBundleLoader::LoadAssetFrom(Lists lists, AssetLoad load, double timeoutSec) {
    const std::string bundleName = GetContainedAssetBundleName(load.assetName);
    if (!IsAssetExists(load.assetName)) {
        const std::string reason =
            "searching asset name:" + load.assetName + " is not contained by any AssetBundles in all AssetBundleList.";
        load.failed(load.assetName, Error::NotContained, lists == Lists::All ? reason : "", {});
    } else if (!EntryOf(lists, bundleName)) {
        ReportUnlisted(load.failed, load.assetName, bundleName);
    } else {
        // The deadline is fixed once, as a point in time, so the bundle and its dependencies share
        // it instead of each starting with the full timeout.
        co_await LoadBundleFrom(lists, bundleName, load, {.timeoutTick = DeadlineIn(timeoutSec)});
    }
}

// Runs in a fixed order: dependencies, then any download of the same bundle that is under way,
// then the copy in memory or a new download, and last the asset. A dependency that succeeds ends
// silently, and one that fails is heard through `load.failed`.
Routine AssetBundleLoader::LoadBundleFrom(Lists lists, std::string bundleName, AssetLoad load, LoadContext context) {
    if (!context.isDependency) {
        // A holder has it again.
        _releasesPutOff.erase(bundleName);
    }
    co_await Until(&BundleCache::IsReady);
    const std::optional<AssetBundleInfo> info = EntryOf(lists, bundleName);
    if (!info) {
        co_return ReportUnlisted(load.failed, load.assetName, bundleName);
    }
    const BundleSource source = SourceOf(lists, *info);
    const DependencyErrors errors;
    // A dependency is loaded for its bundle, so its load carries a failure callback and neither an
    // asset name nor a type.
    const DependencyStep step = [this, lists](const std::string& name, LoadFailed failed, LoadContext childContext) {
        return LoadBundleFrom(lists, name, {.failed = failed}, childContext);
    };
    co_await LoadDependencies(lists, info->dependsBundleNames, context, errors, step);
    // Stays true unless there was a wait that ended with nothing in the cache.
    const Cell<bool> isCached(true);
    co_await WaitForOtherDownload(source, isCached);
    if (!*isCached) {
        co_return load.failed(load.assetName, Error::DownloadFailed, CachingFailed, {});
    }
    // A dependency that was in memory when this load began may have been let go of by its holder while this bundle
    // came, before anything depended on it; its assets are read with this bundle's, so it is brought back first.
    const auto dependenciesAgain = [&] {
        // The new context has an empty set of names. With the old one, LoadDependencies would pass
        // over the names tried in the first round and bring nothing back.
        return LoadDependencies(lists, info->dependsBundleNames, {.timeoutTick = context.timeoutTick}, errors, step);
    };
    // With all the lists, being in memory is not enough: if the lists now give a hash that is not
    // cached, the loaded bundle is replaced. A single list takes what is in memory.
    if (IsAssetBundleCachedOnMemory_v2(bundleName) && (lists == Lists::Single || source.IsCached())) {
        if (!context.isDependency) {
            co_await dependenciesAgain();
            co_await LoadOnMemoryAssetAsync(bundleName, load);
        }
        co_return;
    }
    // Lets go of a loaded version that no longer matches before the new one takes its place in the
    // map.
    UnloadOnMemoryAssetBundle_v2(bundleName);

    // Lives to the end of the routine, so others that want this bundle wait until its asset has
    // been handled too. Keep the way from the wait to this mark free of co_await, or another load
    // of the bundle could begin in between.
    const AssetBundleLoadingConstraint loading(bundleName, _loadingAssetBundleNames);
    co_await DownloadAssetThenCacheAndLoadToMemory(source, load.assetName, load.failed, context.timeoutTick);
    // If the bundle is not in memory, the download has already reported why, and a second callback
    // here would break the rule of one for each load.
    if (!IsAssetBundleCachedOnMemory_v2(bundleName) || context.isDependency) {
        co_return;
    }
    co_await dependenciesAgain();
    // Holds the failures of both rounds, since they share one cell. It is looked at after this
    // bundle's own download, which therefore stays loaded even when the asset is refused.
    if (!errors->empty()) {
        co_return load.failed(load.assetName, Error::FailedToLoadDependentBundles, Summarise(*errors), {});
    }
    co_await LoadOnMemoryAssetAsync(bundleName, load);
}

bool AssetBundleLoader::IsAssetOnMemory_v2(const std::string& assetName) const {
    const std::string bundleName = GetContainedAssetBundleName(assetName);
    const std::optional<AssetBundleInfo> info = bundleName.empty() ? std::nullopt : EntryOf(Lists::All, bundleName);
    // Mirrors the conditions under which LoadBundleFrom goes on without waiting or downloading, so
    // the two have to change together.
    if (!info || !BundleCache::IsReady() || !IsAssetBundleCachedOnMemory_v2(bundleName) ||
        _loadingAssetBundleNames->contains(bundleName) || !SourceOf(Lists::All, *info).IsCached()) {
        return false;
    }
    return std::ranges::all_of(info->dependsBundleNames, [&](const std::string& name) {
        // A name that cannot be a dependency does not count against the asset, just as
        // LoadDependencies passes over it.
        return IsAssetBundleCachedOnMemory_v2(name) || !CanBeDependency(Lists::All, name);
    });
}

Routine AssetBundleLoader::LoadDependencies(Lists lists, Names names, LoadContext context, DependencyErrors errors,
                                            DependencyStep step) {
    // The context is this call's own copy, but the set of names inside it is shared by the whole
    // tree of dependencies.
    context.isDependency = true;
    std::vector<Routine> children;
    for (const std::string& name : names) {
        // The insertion stands last, so that a name is marked as taken only when its step is
        // really made. If A needs B and C, and both need D, whichever comes first inserts D and
        // the other skips it. Bundles that depend on each other come to an end the same way.
        if (IsAssetBundleCachedOnMemory_v2(name) || !CanBeDependency(lists, name) ||
            !context.loadingDependentBundleNames->insert(name).second) {
            continue;
        }
        // Files the failure under the dependency's name and ignores the name passed in, which for
        // such a load is the empty asset name.
        const auto record = [errors, name](const std::string&, Error error, const std::string& reason,
                                           OrvaneStatus status) { errors->push_back({name, error, reason, status}); };
        children.push_back(step(name, record, context));
    }
    // Steps the children side by side, once each per pass, and drops those that are done. With no
    // children it is finished at the first check.
    co_await Until([&children] {
        std::erase_if(children, [](const Routine& child) { return !child.Step(); });
        return children.empty();
    });
}

std::string AssetBundleLoader::Summarise(const std::vector<DependentBundleError>& errors) {
    std::string message = "failed to load/download dependent bundle:";
    for (const DependentBundleError& error : errors) {
        message += fmt::format("bundleName:{} error:{} reason:{} orvaneStatus:  inMaintenance:{}  isAuthFailed:{}",
                               error.BundleName, EnumName(error.Err), error.Reason,
                               ToString(error.Status.inMaintenance), ToString(error.Status.isAuthFailed));
    }
    return message;
}

Routine AssetBundleLoader::WaitForOtherDownload(BundleSource source, Cell<bool> isCached) {
    // Compares names alone, so a download of another version of the bundle is waited for as well.
    const auto isLoading = [&] { return _loadingAssetBundleNames->contains(source.bundleName); };
    if (isLoading()) {
        co_await While(isLoading);
        // The other download may have failed or fetched another version, so the cache is asked for
        // exactly this url and hash.
        isCached.Set(source.IsCached());
    }
}

Routine AssetBundleLoader::LoadOnMemoryAssetAsync(std::string bundleName, AssetLoad load) {
    std::shared_ptr<Asset> asset;
    // The bundle may have been unloaded since it was fetched. Then the asset stays null and the
    // load ends in the failure below, as it does for a wrong name or type.
    if (IsAssetBundleCachedOnMemory_v2(bundleName)) {
        const auto request = _onMemoryCache.at(bundleName)->LoadAssetAsync(load.assetName, *load.type);
        co_await Until([&] { return request->isDone; });
        asset = request->asset;
    }
    if (asset) {
        co_return load.succeeded(load.assetName, asset);
    }
    load.failed(
        load.assetName, Error::AssetLoadFailed,
        fmt::format("loaded assetName:{} type:{} is null. maybe type does not matched. from bundleName:{}. please "
                    "check asset type and that bundle contains this asset.",
                    load.assetName, TypeName(*load.type->cppType), bundleName),
        {});
}

Routine AssetBundleLoader::DownloadAssetThenCacheAndLoadToMemory(BundleSource source, std::string assetName,
                                                                 LoadFailed failed, int64_t timeoutTick) {
    // Success has no callback of its own: the bundle is put into the map, and the caller looks
    // there to learn how the download ended.
    const auto keep = Bind(this, [this, name = source.bundleName](BundlePtr bundle) { _onMemoryCache[name] = bundle; });
    return Fetch(_hooks, ASSETBUNDLES_DOWNLOAD_PREFIX, source, keep, AsLoadFailure(failed, assetName), timeoutTick);
}

Routine AssetBundleLoader::LoadAssetBundleThenNotUse(std::string bundleName, bool considerDependencies,
                                                     Action<const std::string&> loadSucceeded, LoadFailed loadFailed,
                                                     LoadContext context) {
    co_await Until(&BundleCache::IsReady);
    const std::optional<AssetBundleInfo> info = EntryOf(Lists::All, bundleName);
    if (!info) {
        co_return ReportUnlisted(loadFailed, bundleName, bundleName);
    }
    const BundleSource source = SourceOf(Lists::All, *info);
    if (considerDependencies) {
        co_await LoadDependencies(Lists::All, info->dependsBundleNames, context, {},
                                  [this](const std::string& name, LoadFailed failed, LoadContext childContext) {
                                      // Dependencies are followed all the way down, and their
                                      // failures do not stop this bundle from being fetched.
                                      return LoadAssetBundleThenNotUse(name, true, {}, failed, childContext);
                                  });
    }
    const Cell<bool> isCached(true);
    co_await WaitForOtherDownload(source, isCached);
    if (!*isCached) {
        co_return loadFailed(bundleName, Error::DownloadFailed, CachingFailed, {});
    }
    // Nothing needs to be fetched, and the loaded bundle stays as it is, since someone else may be
    // using it.
    if (IsAssetBundleCachedOnMemory_v2(bundleName) && source.IsCached()) {
        co_return loadSucceeded(bundleName);
    }
    UnloadOnMemoryAssetBundle_v2(bundleName);

    const AssetBundleLoadingConstraint loading(bundleName, _loadingAssetBundleNames);
    // The download has filled the cache by now, so the bundle is unloaded at once and never enters
    // the loader's map.
    const auto release = [=](const BundlePtr& bundle) {
        bundle->Unload();
        loadSucceeded(bundleName);
    };
    co_await Fetch(_hooks, ASSETBUNDLES_DOWNLOAD_PREFIX, source, release, AsLoadFailure(loadFailed, bundleName),
                   context.timeoutTick);
}

Routine AssetBundleLoader::Fetch(ContentHooks hooks, const char* idPrefix, BundleSource source,
                                 Action<BundlePtr> succeeded, DownloadFailed failed, int64_t limitTick) {
    // The response handling deals in texts, so the bundle waits here for its verdict.
    const Cell<BundlePtr> fetched;
    const auto transfer = [=](std::string id, HttpHeaders header, TransferSucceeded onSucceeded,
                              TransferFailed onFailed) {
        const auto hold = [=](const std::string& requestId, int code, const HttpHeaders& headers, BundlePtr bundle) {
            // Has to come before onSucceeded, because the final callback reads the cell and may
            // run inside that call.
            fetched.Set(std::move(bundle));
            onSucceeded(requestId, code, headers, "");
        };
        return DownloadAssetBundle(source, id, header, hold, onFailed, limitTick);
    };
    // The text of the response is empty and ignored; the bundle is handed over once the hooks
    // report success.
    co_await hooks.Download(idPrefix, source.url, transfer, [=](const std::string&) { succeeded(*fetched); }, failed);
}

Routine AssetBundleLoader::DownloadAssetBundle(BundleSource source, std::string requestId, HttpHeaders requestHeader,
                                               BundleDownloaded succeeded, TransferFailed failed, int64_t limitTick) {
    // Asked before the request exists. Afterwards a bundle that was just downloaded could count as
    // cached too, and its real status and headers would be lost.
    const bool wasCached = source.IsCached();
    Platform::BundleRequest request(
        {.url = source.url,
         .headers = requestHeader,
         .certificateCheck = Orvane::CreateCertificateHandler(),
         .largestBody = source.size > 0 ? std::optional<uint64_t>(source.size) : std::nullopt},
        source.hash, source.crc);
    // At least one frame passes before the first poll, even for a cached bundle. The deadline is
    // checked ahead of each poll, so a request that would finish in that same frame still times
    // out.
    do {
        co_await NextFrame();
        if (limitTick > 0 && WallClock::UtcTicks() > limitTick) {
            co_return failed(requestId, BackyardSettings::HTTP_TIMEOUT_CODE,
                             "timeout to download bundle:" + source.bundleName, {});
        }
    } while (!request.Poll());

    const Platform::HttpResponse& response = request.Response();
    const int code = wasCached ? StatusOk : response.status;
    HttpHeaders headers = wasCached ? HttpHeaders() : response.headers;
    const std::string failure = "failed to load assetBundle. downloaded bundle:" + source.bundleName;
    // Comes first because a failed write leaves its text in `networkError`, and the next branch
    // could take it for a failure of the network.
    if (request.CachingFailed()) {
        // A disk that is full or cannot be written says so.
        if (response.fileFailed) {
            Orvane::ReportStoreFailed(response.networkError);
        }
        failed(requestId, CODE_CACHING_FAILED,
               response.fileFailed ? fmt::format("{} {}", CachingFailed, response.networkError) : CachingFailed,
               headers);
    } else if (response.IsNetworkError()) {
        HTTPHelper::IncludeNetworkErrorToResponseHeader(response.networkError, headers);
        failed(requestId, response.status, response.networkError, headers);
    } else if (!Platform::IsSuccessStatus(code)) {
        failed(requestId, code, failure + " was not downloaded.", headers);
    } else if (!request.Bundle()) {
        // Reached when the transfer succeeded and yet gave no bundle, which is reported as a
        // checksum that does not match.
        failed(requestId, CODE_CRC_MISMATCHED, failure + ", requested crc was not matched.", headers);
    } else {
        succeeded(requestId, code, headers, request.Bundle());
    }
}

} // namespace KestroFW
