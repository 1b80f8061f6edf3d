// The road of a signed request: refusal, headers, transfer and resends.

#include "framework/Orvane.h"
#include "framework/http/CertificatePinning.h"
#include "framework/http/HTTPConnection.h"
#include "framework/http/HTTPHelper.h"
#include "framework/http/RequestHeaderBuilder.h"
#include "framework/http/TamselDefaultHeader.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/BackyardSettings.h"

namespace KestroFW {

/// All that a request needs to be sent, and sent again.
struct Orvane::Call {
    HttpMethod method;
    BodyKind answerKind;
    std::string url;
    std::string body;
    HttpSucceeded onSucceeded;
    HttpFailed onFailed;
    HttpOptions options;
};

std::string Orvane::Http_Get(std::string requestUrl, HttpSucceeded onSucceeded, HttpFailed onFailed,
                             HttpOptions options) {
    return Request({HttpMethod::Get, BodyKind::Text, requestUrl, {}, onSucceeded, onFailed, options});
}

std::string Orvane::Http_Post(std::string requestUrl, std::string requestBody, HttpSucceeded onSucceeded,
                              HttpFailed onFailed, HttpOptions options) {
    return Request(
        {HttpMethod::Post, BodyKind::Text, requestUrl, std::move(requestBody), onSucceeded, onFailed, options});
}

std::string Orvane::Http_Put(std::string requestUrl, std::string requestBody, HttpSucceeded onSucceeded,
                             HttpFailed onFailed, HttpOptions options) {
    return Request(
        {HttpMethod::Put, BodyKind::Text, requestUrl, std::move(requestBody), onSucceeded, onFailed, options});
}

std::string Orvane::Http_Delete(std::string requestUrl, HttpSucceeded onSucceeded, HttpFailed onFailed,
                                HttpOptions options) {
    return Request({HttpMethod::Delete, BodyKind::Text, requestUrl, {}, onSucceeded, onFailed, options});
}

std::string Orvane::Http_GetByBytes(std::string requestUrl, HttpSucceeded onSucceeded, HttpFailed onFailed,
                                    HttpOptions options) {
    return Request({HttpMethod::Get, BodyKind::Bytes, requestUrl, {}, onSucceeded, onFailed, options});
}

std::string Orvane::Http_PostByBytes(std::string requestUrl, std::string requestBody, HttpSucceeded onSucceeded,
                                     HttpFailed onFailed, HttpOptions options) {
    return Request(
        {HttpMethod::Post, BodyKind::Bytes, requestUrl, std::move(requestBody), onSucceeded, onFailed, options});
}

std::string Orvane::Http_PutByBytes(std::string requestUrl, std::string requestBody, HttpSucceeded onSucceeded,
                                    HttpFailed onFailed, HttpOptions options) {
    return Request(
        {HttpMethod::Put, BodyKind::Bytes, requestUrl, std::move(requestBody), onSucceeded, onFailed, options});
}

std::string Orvane::Http_DeleteByBytes(std::string requestUrl, HttpSucceeded onSucceeded, HttpFailed onFailed,
                                       HttpOptions options) {
    return Request({HttpMethod::Delete, BodyKind::Bytes, requestUrl, {}, onSucceeded, onFailed, options});
}

std::string Orvane::Http_GetReturnFile(std::string url, std::filesystem::path filepath, FileTransferSucceeded succeeded,
                                       TransferFailed failed, HttpHeaders additionalHeader, double timeoutSec,
                                       std::optional<uint64_t> largestBody) {
    const std::string connectionId = CreateHttpRequestId();
    Mainthread_Commit(HTTPConnection::GetReturnFile(connectionId, additionalHeader, url, filepath, succeeded, failed,
                                                    timeoutSec, largestBody));
    return connectionId;
}

std::string Orvane::Request(Call call) {
    const std::string requestId = call.options.requestId ? *call.options.requestId : CreateHttpRequestId();
    if (CanHttpRequest(requestId, call.onFailed)) {
        call.options.requestId = requestId;
        call.options.requestHeader = Instance().CreateHttpRequestHeader(call);
        const int retryCount = call.options.retryCount;
        Instance().Send(std::make_shared<const Call>(std::move(call)), retryCount);
    }
    return requestId;
}

std::string Orvane::CreateHttpRequestId() {
    return HTTPHelper::NewRequestId();
}

bool Orvane::CanHttpRequest(const std::string& requestId, const HttpFailed& onFailed) {
    constexpr int Refused = AuthSettings::ORVANE_HTTP_CODE_INTERNAL_UNAUTHORIZED;
    if (Auth_IsAuthenticated()) {
        return true;
    }
    if (Exists()) {
        Mainthread_Commit(AsCoroutine([=] { onFailed(requestId, Refused, "not authenticated.", {}); }));
    } else {
        onFailed(requestId, Refused, "Orvane is null.", {});
    }
    return false;
}

HttpHeaders Orvane::CreateHttpRequestHeader(const Call& call) const {
    HttpHeaders header = call.options.requestHeader;
    HTTPHelper::IncludeRequestIdToRequestHeader(*call.options.requestId, header);
    return _httpRequestHeaderDelegate(call.method, call.url, std::move(header), call.body);
}

HttpHeaders Orvane::OnHttpRequest(HttpMethod method, const std::string& url, HttpHeaders requestHeader,
                                  const std::string& data) {
    const bool signsBody = method == HttpMethod::Post || method == HttpMethod::Put;
    if (!signsBody && method != HttpMethod::Get && method != HttpMethod::Delete) {
        return requestHeader;
    }
    return RequestHeaderBuilder()
        .SetHeader(Tamsel::TamselDefaultHeader::GetInstance())
        .SetAccessToken()
        .SetSignatureForAuthenticatedHTTP(UserSecret(), signsBody ? data : UriExtensions::ToSignature(url))
        .Build(std::move(requestHeader));
}

double Orvane::GetTimeoutSeconds(std::optional<double> current) {
    return current.value_or(BackyardSettings::HTTP_TIMEOUT_SEC);
}

bool Orvane::ShouldRetry(int httpStatusCode, int retryCount) {
    constexpr int GatewayTimeout = 504;
    return retryCount > 0 &&
           (httpStatusCode == BackyardSettings::HTTP_TIMEOUT_CODE || httpStatusCode == GatewayTimeout);
}

void Orvane::Send(std::shared_ptr<const Call> call, int retryCount) {
    const auto onAnswer = Bind(this, [this, call](const HttpResult& result) {
        const auto validated = [call, &result](const std::string& requestId, const std::string& data) {
            std::string reason;
            if (OnValidateHttpResponse(call->method, call->url, result.responseHeader, result.httpCode, data, reason)) {
                call->onSucceeded(requestId, data);
            } else {
                call->onFailed(requestId, result.httpCode, reason, {});
            }
        };
        HttpResponseHandling(result, validated, call->onFailed);
    });
    const auto onFailure = Bind(this, [this, call, retryCount](const HttpResult& result) {
        if (ShouldRetry(result.httpCode, retryCount)) {
            Send(call, retryCount - 1);
        } else {
            HttpResponseHandling(result, nullptr, call->onFailed);
        }
    });

    TransferSucceeded onSucceeded = HTTPHelper::SuccessAsResult(call->url, onAnswer, call->answerKind);
    if (call->answerKind == BodyKind::Text) {
        onSucceeded = HTTPConnection::Byte2StringOnSucceeded(onSucceeded);
    }
    const HttpOptions& options = call->options;
    Platform::HttpRequest request = HTTPConnection::Prepare(call->method, call->url, options.requestHeader, call->body);
    request.spool = options.spool;
    request.largestBody = options.largestBody;
    Commit(HTTPConnection::HandleWebRequest(
        std::move(request), *options.requestId, onSucceeded, HTTPHelper::FailureAsResult(call->url, onFailure),
        {options.onProcessing, GetTimeoutSeconds(options.timeoutSeconds), &CreateCertificateHandler}));
}

// This game's answers need no check beyond those of the response handling.
bool Orvane::OnValidateHttpResponse(HttpMethod, const std::string&, const HttpHeaders&, int, const std::string&,
                                    std::string&) {
    return true;
}

Platform::CertificateCheck Orvane::CreateCertificateHandler() {
    return [check = AcceptAllCertificatesSignedWithASpecificKeyPublicKey()](std::string_view certificate) {
        return check.ValidateCertificate(certificate);
    };
}

} // namespace KestroFW
