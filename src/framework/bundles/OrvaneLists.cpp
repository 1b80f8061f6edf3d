// How the facade brings the lists of bundles up to date.

#include "framework/bundles/OrvaneContent.h"
#include "framework/settings/AssetBundlesSettings.h"

namespace KestroFW {

using AssetBundlesSettings::TIMEOUT_SEC;
using State = AssetBundlesFeatureState_v2;

/// What the downloads of one set of lists share. Lists that arrive after a failure are still taken.
class Orvane::Content::ListSetDownload {
public:
    ListSetDownload(Content& content, size_t listCount, Action<ListDownloadResult> succeeded, ListDownloadFailed failed)
        : _content(content), _missingCount(listCount), _succeeded(std::move(succeeded)), _failed(std::move(failed)) {}

    void Take(const std::string& url, const AssetBundleListPtr& list) {
        if (!list) {
            return Fail(ListDownloadError::FailedToDownload, "the list is empty or unreadable. url:" + url, {});
        }
        if (!StoreAssetBundleListToStorage(*list)) {
            return Fail(ListDownloadError::FailedToStoreDownloadedAssetBundleList,
                        "failed to store assetBundleList info to device. downloaded list identity:" + list->identity,
                        {});
        }
        OnUpdateToNewAssetBundleList(list->identity, list->version);
        try {
            _content->Loader()->UpdateAssetBundleList(list);
        } catch (const std::exception& rejection) {
            _content->assetBundleFeatState_v2 = State::Ready;
            return _failed(ListDownloadError::NotCointainedInRuntimeManifestOrOther, rejection.what(), {});
        }
        if (--_missingCount == 0) {
            _content->assetBundleFeatState_v2 = State::Ready;
            _succeeded(ListDownloadResult::ListDownloaded);
        }
    }

    void Fail(ListDownloadError error, const std::string& message, OrvaneStatus status) {
        if (!std::exchange(_hasFailed, true)) {
            _content->assetBundleFeatState_v2 = State::None;
            _failed(error, message, status);
        }
    }

private:
    Ref<Content> _content;
    size_t _missingCount;
    bool _hasFailed = false;
    Action<ListDownloadResult> _succeeded;
    ListDownloadFailed _failed;
};

bool Orvane::AssetBundle_IsAssetBundleFeatureReady() {
    return Exists() && Debug_AssetBundle_FeatureState() == State::Ready;
}

bool Orvane::AssetBundle_IsAssetBundleListComing() {
    if (!Exists() || Debug_AssetBundle_FeatureState() == State::Ready) {
        return false;
    }
    const Content& content = Content::Current();
    return content.manifestState == AppManifestFeatureState::ManifestDownloading ||
           content.assetBundleFeatState_v2 == State::ListDownloading;
}

AssetBundlesFeatureState_v2 Orvane::Debug_AssetBundle_FeatureState() {
    return Content::Current().assetBundleFeatState_v2;
}

bool Orvane::CheckAssetBundlesFeatureCondition(AssetBundlesFailed failed) {
    const auto failLater = [&](AssetBundlesError error, const char* message) {
        Mainthread_Commit(Content::FailEnumerationEmitter([=] { failed(error, message); }));
    };
    if (!Exists()) {
        failed(AssetBundlesError::OrvaneNotReady, Content::NotReadyMessage);
    } else if (Debug_AssetBundle_FeatureState() == State::None) {
        failLater(AssetBundlesError::NeedToDownloadAssetBundleList,
                  "need to download AssetBundleList first. use AssetBundle_DownloadAssetBundleListIfNeed().");
    } else if (Debug_AssetBundle_FeatureState() == State::ListDownloading) {
        failLater(AssetBundlesError::ListLoading, "AssetBundleList is loading. please wait end.");
    } else {
        return true;
    }
    return false;
}

Routine Orvane::Content::FailEnumerationEmitter(Action<> failAct) {
    co_return failAct();
}

void Orvane::Content::InitializeAssetBundleFeature_v2() {
    const Names identities = LoadAppUsingAssetBundleListIdentities();
    std::vector<AssetBundleListPtr> lists = LoadAssetBundleListsFromStorage();
    std::erase_if(lists, [&](const auto& list) { return std::ranges::count(identities, list->identity) == 0; });
    const auto isStored = [&](const std::string& identity) {
        return std::ranges::any_of(lists, [&](const auto& list) { return list->identity == identity; });
    };
    assetBundleFeatState_v2 = State::None;
    if (lists.empty() || !std::ranges::all_of(identities, isStored)) {
        return;
    }
    try {
        Loader()->UpdateAssetBundleLists(lists);
        assetBundleFeatState_v2 = State::Ready;
    } catch (const std::exception& rejection) {
        Log::Warning("a stored list cannot be used: {}", rejection.what());
    }
}

void Orvane::AssetBundle_DownloadAssetBundleListsIfNeed(Action<ListDownloadResult> downloadSucceeded,
                                                        ListDownloadFailed downloadFailed,
                                                        std::optional<double> timeoutSec) {
    if (!Exists()) {
        return downloadFailed(ListDownloadError::OrvaneNotReady, Content::NotReadyMessage, {});
    }
    if (Debug_AssetBundle_FeatureState() == State::ListDownloading) {
        return downloadFailed(ListDownloadError::AlreadyDownloading, Content::AlreadyDownloadingMessage, {});
    }
    if (Debug_AssetBundle_FeatureState() == State::Ready) {
        return downloadSucceeded(ListDownloadResult::AlreadyDownloaded);
    }
    const Names urls = Content::OnAssetBundleListUrlsRequired();
    if (urls.empty()) {
        return downloadFailed(ListDownloadError::NotCointainedInRuntimeManifestOrOther, "RuntimeManifest was broken.",
                              {});
    }
    Content::Current().Internal_AssetBundle_DownloadAssetBundleListFromUrl(urls, downloadSucceeded, downloadFailed,
                                                                           timeoutSec.value_or(TIMEOUT_SEC));
}

void Orvane::AssetBundle_DownloadAssetBundleListFromUrlManually(const std::string& listUrl,
                                                                Action<ListDownloadResult> downloadSucceeded,
                                                                ListDownloadFailed downloadFailed,
                                                                std::optional<double> timeoutSec) {
    if (Debug_AssetBundle_FeatureState() == State::ListDownloading) {
        return downloadFailed(ListDownloadError::AlreadyDownloading,
                              "already downloading another AssetBundleList. please wait finish downloading.", {});
    }
    Content::Current().Internal_AssetBundle_DownloadAssetBundleListFromUrl({listUrl}, downloadSucceeded, downloadFailed,
                                                                           timeoutSec.value_or(TIMEOUT_SEC));
}

void Orvane::Content::Internal_AssetBundle_DownloadAssetBundleListFromUrl(const Names& listUrls,
                                                                          Action<ListDownloadResult> succeeded,
                                                                          ListDownloadFailed failed,
                                                                          double timeoutSec) {
    assetBundleFeatState_v2 = State::ListDownloading;
    const auto set = std::make_shared<ListSetDownload>(*this, listUrls.size(), std::move(succeeded), std::move(failed));
    for (const std::string& url : listUrls) {
        const auto take = [set](const std::string& listUrl, AssetBundleListPtr list) { set->Take(listUrl, list); };
        const auto fail = [set, url](int code, const std::string& reason, OrvaneStatus status) {
            set->Fail(ListDownloadError::FailedToDownload, DownloadFailure(code, reason, url), status);
        };
        Mainthread_Commit(ListDownloader().DownloadAssetBundleList(url, take, fail, timeoutSec));
    }
}

void Orvane::Content::OnUpdateToNewAssetBundleList(const std::string& listIdentity, const std::string& newVersion) {
    RuntimeManifestObject& manifest = Manifest_LoadRuntimeManifest();
    if (AssetBundleListInfo* info = manifest.FindInfo(listIdentity)) {
        info->listVersion = newVersion;
    }
    Manifest_UpdateRuntimeManifest(manifest);
}

std::vector<ShouldRequestOrNot> Orvane::Content::RequestChangedLists(const RuntimeManifestObject& manifest) {
    const std::vector<AssetBundleListPtr> stored = LoadAssetBundleListsFromStorage();
    std::vector<ShouldRequestOrNot> answers;
    for (const AssetBundleListInfo& info : manifest.resourceInfos) {
        const bool isStored = std::ranges::any_of(stored, [&](const AssetBundleListPtr& list) {
            return list->identity == info.listIdentity && list->version == info.listVersion;
        });
        answers.push_back(isStored ? ShouldRequestOrNot::No()
                                   : ShouldRequestOrNot::Yes(OnAssetBundleListDownloadUrlRequired(info)));
    }
    return answers;
}

ShouldRequestOrNot Orvane::Content::RequestAnnouncedList(const std::string& listIdentity, const std::string& version) {
    AssetBundleListInfo info = InfoOf(listIdentity);
    info.listVersion = version;
    return ShouldRequestOrNot::Yes(OnAssetBundleListDownloadUrlRequired(info));
}

void Orvane::Content::FollowAnnouncedLists(std::string_view announced) {
    if (assetBundleFeatState_v2 != State::Ready) {
        return;
    }
    for (const auto& [identity, version] : GetListIdentityAndNewVersionDescriptions(announced)) {
        if (!Manifest_LoadRuntimeManifest().FindInfo(identity)) {
            continue;
        }
        if (const ShouldRequestOrNot answer = OnRequestNewAssetBundleList(identity, version); answer.doOrNot) {
            DownloadNewAssetBundleList(answer.url);
        }
    }
}

void Orvane::Content::DownloadNewAssetBundleList(const std::string& url) {
    const auto received = Bind(this, [this](const std::string&, AssetBundleListPtr list) {
        if (list) {
            Mainthread_Commit(OnUpdatingListReceived(std::move(list)));
        }
    });
    Mainthread_Commit(ListDownloader().DownloadAssetBundleList(url, received, {}));
}

Routine Orvane::Content::OnUpdatingListReceived(AssetBundleListPtr newList) {
    const Flag proceeds;
    const Flag isCancelled;
    ShouldUpdateToNewAssetBundleList(GetCurrentAssetBundleUsingCondition(*newList), proceeds.Setter(),
                                     isCancelled.Setter());
    co_await Until([&] { return proceeds || isCancelled; });
    if (isCancelled) {
        co_return;
    }
    if (!StoreAssetBundleListToStorage(*newList)) {
        co_await OnNewAssetBundleListStoreFailed(
            "failed to store assetBundleList info to device. downloaded list identity:" + newList->identity);
        co_return;
    }
    OnUpdateToNewAssetBundleList(newList->identity, newList->version);
    Loader()->UpdateAssetBundleList(newList);

    const Flag isReady;
    OnAssetBundleListUpdated(GetCurrentAssetBundleUsingCondition(*newList), isReady.Setter());
    co_await Until(isReady);
}

// The list in use stays, and the next announcement of a newer version tries again.
Routine Orvane::Content::OnNewAssetBundleListStoreFailed(std::string reason) {
    Log::Warning("{}", reason);
    co_return;
}

CurrentUsingBundleCondition Orvane::Content::GetCurrentAssetBundleUsingCondition(const AssetBundleList& newList) {
    const AssetBundleListPtr inUse = Loader()->GetAssetBundleListByIdentity(newList.identity);
    if (inUse->version == newList.version) {
        return CurrentUsingBundleCondition::AlreadyUpdated;
    }
    const auto changesWhileLoaded = [&](const AssetBundleInfo& bundle) {
        const AssetBundleInfo* successor = newList.TryGetAssetBundleInfo(bundle.bundleName);
        return successor && successor->crc != bundle.crc && Loader()->IsAssetBundleCachedOnMemory_v2(bundle.bundleName);
    };
    return std::ranges::any_of(inUse->assetBundles, changesWhileLoaded)
               ? CurrentUsingBundleCondition::UsingAssetsAreChanged
               : CurrentUsingBundleCondition::NoUsingAssetsChanged;
}

void Orvane::AssetBundle_DiscardAssetBundleList(const Action<>& onDiscarded,
                                                const AssetBundlesFailed& onDiscardFailed) {
    if (!CheckAssetBundlesFeatureCondition(onDiscardFailed)) {
        return;
    }
    if (!Content::DeleteAssetBundleListsFromStorage()) {
        return onDiscardFailed(AssetBundlesError::FailedToDiscardList, "failed to discard list data.");
    }
    Content::Current().OnRestoreRuntimeManifest();
    Content::Current().assetBundleFeatState_v2 = State::None;
    onDiscarded();
}

void Orvane::Debug_SetOverridePoint_ShouldRequestNewAssetBundleList(ShouldRequestListHook hook) {
    Content::Current().OnRequestNewAssetBundleList = std::move(hook);
}

void Orvane::Debug_SetOverridePoint_ShouldUpdateToNewAssetBundleList(ShouldUpdateListHook hook) {
    Content::Current().ShouldUpdateToNewAssetBundleList = std::move(hook);
}

void Orvane::Debug_SetOnOverridePoint_OnAssetBundleListUpdated(ListUpdatedHook hook) {
    Content::Current().OnAssetBundleListUpdated = std::move(hook);
}

} // namespace KestroFW
