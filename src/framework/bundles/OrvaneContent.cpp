// The facade's helpers for content, and where lists are stored and found.

#include "framework/bundles/OrvaneContent.h"

#include "framework/settings/AssetBundlesSettings.h"
#include "framework/settings/Deployment.h"
#include "platform/files/Files.h"

namespace KestroFW {

using namespace AssetBundlesSettings;

std::string Orvane::Content::DownloadFailure(int code, const std::string& reason, const std::string& url) {
    return fmt::format("code:{} reason:{} url:{}", code, reason, url);
}

// Copies the response handling as it is now: an object made with these hooks does not notice a
// delegate that is set later.
ContentHooks Orvane::Content::HooksWith(GetRequestHeaderDelegate requestHeader) {
    return {std::move(requestHeader), Instance()._httpResponseHandlingDelegate};
}

// Has to come before the first use of the downloaders, the loader and the preloader. They take
// their delegate when they are made, and with an empty one ContentHooks leaves the headers as they
// are.
void Orvane::Content::InstallHooks() {
    runtimeManifestGetRequestHeaderDelegate = &OnRuntimeManifestGetRequest;
    assetBundleListGetRequestHeaderDelegate = &OnAssetBundleListGetRequest;
    assetBundleGetRequestHeaderDelegate = &OnAssetBundleGetRequest;
    assetBundlePreloadListGetRequestHeaderDelegate = &OnAssetBundlePreloadListGetRequest;
}

// Made on first use and then kept, as are the downloaders, the loader and the preloader below.
Orvane::Content::ManifestStore& Orvane::Content::Store() {
    return _store ? *_store : _store.emplace(&OnOverwriteRuntimeManifest, &OnLoadRuntimeManifest);
}

AppManifestDownloader& Orvane::Content::ManifestDownloader() {
    return _manifestDownloader ? *_manifestDownloader
                               : _manifestDownloader.emplace(HooksWith(runtimeManifestGetRequestHeaderDelegate));
}

AssetBundleListDownloader& Orvane::Content::ListDownloader() {
    return _listDownloader ? *_listDownloader
                           : _listDownloader.emplace(HooksWith(assetBundleListGetRequestHeaderDelegate));
}

const std::shared_ptr<AssetBundleLoader>& Orvane::Content::Loader() {
    if (!_loader) {
        // The manifest is searched whenever the loader asks for a URL, not once when the loader is
        // made. An identity that the manifest lacks makes this function throw.
        _loader = std::make_shared<AssetBundleLoader>(
            [](const std::string& listIdentity) { return OnAssetBundleDownloadUrlRequired(InfoOf(listIdentity)); },
            HooksWith(assetBundleGetRequestHeaderDelegate));
    }
    return _loader;
}

const std::shared_ptr<AssetBundlePreloader>& Orvane::Content::Preloader() {
    if (!_preloader) {
        _preloader = std::make_shared<AssetBundlePreloader>(HooksWith(assetBundlePreloadListGetRequestHeaderDelegate));
    }
    return _preloader;
}

// False for a name that is refused as well as for a list that cannot be stored.
bool Orvane::Content::StoreAssetBundleListToStorage(const AssetBundleList& list) {
    // The identity comes from the network, and a hidden file would never be listed again.
    return Platform::Files::IsPlainName(list.identity) && !list.identity.starts_with('.') &&
           StoredRecords::Store(ASSETBUNDLES_LIST_STORED_DOMAIN, list.identity, StoredRecords::Write(list));
}

std::vector<AssetBundleListPtr> Orvane::Content::LoadAssetBundleListsFromStorage() {
    std::vector<AssetBundleListPtr> lists;
    for (const std::filesystem::path file : Persist_FileNamesInDomain(ASSETBUNDLES_LIST_STORED_DOMAIN)) {
        // filename() drops any directory, so "a/main" is loaded as "main", the form of name under
        // which a list is stored.
        const std::string text = StoredRecords::Load(ASSETBUNDLES_LIST_STORED_DOMAIN, file.filename().string());
        // A file that cannot be read as a list is skipped and does not keep the others from
        // loading.
        if (auto list = StoredRecords::TryRead<AssetBundleList>(text)) {
            lists.push_back(std::move(list));
        }
    }
    return lists;
}

std::vector<AssetBundleListPtr> Orvane::AssetBundle_AssetBundleLists() {
    return Content::LoadAssetBundleListsFromStorage();
}

bool Orvane::Content::DeleteAssetBundleListsFromStorage() {
    // Only std::system_error turns into false; any other exception goes on to the caller.
    try {
        return Persist_DeleteByDomain(ASSETBUNDLES_LIST_STORED_DOMAIN);
    } catch (const std::system_error& error) {
        Log::Warning("the lists cannot be deleted: {}", error.what());
        return false;
    }
}

// An unknown identity throws instead of giving an empty info, from which callers would build a
// URL. The result is a copy and does not depend on the manifest's lifetime.
AssetBundleListInfo Orvane::Content::InfoOf(const std::string& listIdentity) {
    const AssetBundleListInfo* info = Manifest_LoadRuntimeManifest().FindInfo(listIdentity);
    if (!info) {
        throw std::invalid_argument("failed to detect bundle info from runtime manifest. requested listIdentity:" +
                                    listIdentity + " is not contained in runtime manifest.");
    }
    return *info;
}

std::string Orvane::Content::OnAssetBundleListDownloadUrlRequired(const AssetBundleListInfo& info) {
    return OnAssetBundleDownloadUrlRequired(info) + info.listIdentity + ".json";
}

std::string Orvane::Content::OnAssetBundleDownloadUrlRequired(const AssetBundleListInfo& info) {
    // With the listDownloadUrl "/res", the identity "main" and the version "1.2", this is the
    // domain, "/res/main/", PLATFORM_STR and "/1.2/". Nothing separates the domain from
    // listDownloadUrl, so a slash there has to come from one of them. The closing slash lets a
    // file name follow: the list itself adds "main.json".
    return fmt::format("{}{}/{}/{}/{}/", Application().GetCdnDomain(), info.listDownloadUrl, info.listIdentity,
                       PLATFORM_STR, info.listVersion);
}

// Keeps the order of the manifest, as LoadAppUsingAssetBundleListIdentities does, so for the same
// manifest equal indexes mean the same list.
Names Orvane::Content::OnAssetBundleListUrlsRequired() {
    Names urls;
    std::ranges::transform(Manifest_LoadRuntimeManifest().resourceInfos, std::back_inserter(urls),
                           &OnAssetBundleListDownloadUrlRequired);
    return urls;
}

Names Orvane::Content::LoadAppUsingAssetBundleListIdentities() {
    Names identities;
    std::ranges::transform(Manifest_LoadRuntimeManifest().resourceInfos, std::back_inserter(identities),
                           &AssetBundleListInfo::listIdentity);
    return identities;
}

HttpHeaders Orvane::Content::OnRuntimeManifestGetRequest(const std::string& url, HttpHeaders header) {
    return Instance()._httpRequestHeaderDelegate(HttpMethod::Get, url, std::move(header), "");
}

HttpHeaders Orvane::Content::OnAssetBundleListGetRequest(const std::string& url, HttpHeaders header) {
    // The application's delegate runs first and the content access header is added to its result.
    // A delegate that sets this header itself makes the outer call throw.
    return OnAssetBundleGetRequest(url, OnRuntimeManifestGetRequest(url, std::move(header)));
}

// Requests for bundles get this header alone and do not pass through the application's delegate.
HttpHeaders Orvane::Content::OnAssetBundleGetRequest(const std::string&, HttpHeaders header) {
    // emplace does not overwrite, so a header that is already there is kept and reported as an
    // error.
    if (!header.emplace(ContentAccessHeader, Deployment::Current().contentAccess).second) {
        throw std::invalid_argument(fmt::format("the header holds {} already", ContentAccessHeader));
    }
    return header;
}

// Goes through the application's delegate, but adds no content access header.
HttpHeaders Orvane::Content::OnAssetBundlePreloadListGetRequest(const std::string& url, HttpHeaders header) {
    return OnRuntimeManifestGetRequest(url, std::move(header));
}

} // namespace KestroFW
