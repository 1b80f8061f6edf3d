/*
 * Runs the downloads of content and decides what their outcome means. ContentHooks::Download
 * prepares the id and the headers, leaves the work to the transfer it is given, and routes both of
 * its ends through one response handler. DownloadText can serve as the core of such a transfer: a
 * GET that rewords its failures before they are passed on.
 */
#include "framework/bundles/ContentHooks.h"

#include "framework/http/HTTPConnection.h"
#include "framework/http/HTTPHelper.h"
#include "platform/net/Url.h"

namespace KestroFW {

// An empty delegate is replaced here, so Download can call both without a check.
ContentHooks::ContentHooks(GetRequestHeaderDelegate requestHeader, HttpResponseHandlingDelegate responseHandling)
    : _requestHeader(requestHeader ? requestHeader : &BasicRequestHeaderDelegate),
      _responseHandling(responseHandling ? responseHandling : &BasicResponseHandlingDelegate) {}

void ContentHooks::BasicResponseHandlingDelegate(const HttpResult& result, const HttpSucceeded& succeeded,
                                                 const HttpFailed& failed) {
    HTTPHelper::HandleByStatus(result, succeeded, failed);
}

Routine ContentHooks::Download(std::string_view idPrefix, const std::string& url, const Transfer& transfer,
                               Action<const std::string&> succeeded, DownloadFailed failed) const {
    // A transfer that succeeded and one that failed both arrive here as a result, so the handler
    // may also turn down an answer that the transport took for a success.
    const Action<HttpResult> judge = [handle = _responseHandling, succeeded, failed](const HttpResult& result) {
        handle(
            result, [succeeded](const std::string&, const std::string& body) { succeeded(body); },
            [failed](const std::string&, int code, const std::string& reason, OrvaneStatus status) {
                failed(code, reason, status);
            });
    };
    // The address is made of what servers have said. One that cannot be signed fails in the transport, like any other
    // that leads nowhere.
    const HttpHeaders header = Platform::Url::Parse(url) ? _requestHeader(url, {}) : HttpHeaders();
    return transfer(HTTPHelper::NewRequestId(idPrefix), header, HTTPHelper::SuccessAsResult(url, judge),
                    HTTPHelper::FailureAsResult(url, judge));
}

Routine DownloadText(std::string requestId, HttpHeaders header, std::string url, TransferSucceeded succeeded,
                     TransferFailed failed, double timeoutSec, FailureTexts texts) {
    const auto reword = [failed, texts](const std::string& id, int code, const std::string& reason,
                                        const HttpHeaders& headers) {
        // Only the time limit ends a transfer without any header.
        const std::string& text = headers.empty() ? texts.timedOut : texts.refused;
        // A network error keeps the reason it came with. Any other failure gets the caller's text,
        // while id, code and headers pass unchanged.
        failed(id, code, HTTPHelper::CheckNetworkErrorFrom(headers) ? reason : text, headers);
    };
    TransferOptions options = TransferOptions::Pinned(timeoutSec);
    options.spool = true;
    return HTTPConnection::Get(std::move(requestId), std::move(header), std::move(url), std::move(succeeded), reword,
                               std::move(options));
}

} // namespace KestroFW
