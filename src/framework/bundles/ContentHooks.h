#pragma once

#include "framework/bundles/BundleTypes.h"
#include "framework/http/HttpTypes.h"

namespace KestroFW {

/// Gives the headers of a GET: (URL, headers so far).
using GetRequestHeaderDelegate = Function<HttpHeaders(const std::string&, HttpHeaders)>;
using AssetBundleGetRequestHeaderDelegate = GetRequestHeaderDelegate;
using AssetBundleListGetRequestHeaderDelegate = GetRequestHeaderDelegate;
using AssetBundlePreloadListGetRequestHeaderDelegate = GetRequestHeaderDelegate;

/// What an application adds to the requests for manifests, lists and bundles, and how it judges their answers.
class ContentHooks {
public:
    /// The raw routine of a download: (request id, headers, succeeded, failed).
    using Transfer = Function<Routine(std::string, HttpHeaders, TransferSucceeded, TransferFailed)>;

    /// Without the first, headers stay as they are; without the second, the status alone decides.
    ContentHooks(GetRequestHeaderDelegate requestHeader = {}, HttpResponseHandlingDelegate responseHandling = {});

    /// Gives a transfer its id and headers, and passes its outcome through the response handling.
    Routine Download(std::string_view idPrefix, const std::string& url, const Transfer& transfer,
                     Action<const std::string&> succeeded, DownloadFailed failed) const;

    static HttpHeaders BasicRequestHeaderDelegate(const std::string&, HttpHeaders header) { return header; }
    static void BasicResponseHandlingDelegate(const HttpResult& result, const HttpSucceeded& succeeded,
                                              const HttpFailed& failed);

private:
    GetRequestHeaderDelegate _requestHeader;
    HttpResponseHandlingDelegate _responseHandling;
};

/// What a download of a text says when it fails for other reasons than the network.
struct FailureTexts {
    std::string timedOut;
    std::string refused;
};

/// A pinned GET of a text, without a limit when `timeoutSec` is 0 or less.
Routine DownloadText(std::string requestId, HttpHeaders header, std::string url, TransferSucceeded succeeded,
                     TransferFailed failed, double timeoutSec, FailureTexts texts);

} // namespace KestroFW
