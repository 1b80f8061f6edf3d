#include "framework/http/HTTPHelper.h"

#include "engine/format/Guid.h"

namespace KestroFW::HTTPHelper {

std::string NewRequestId(std::string_view prefix) {
    return std::string(prefix) + Guid::NewGuid().ToText();
}

void IncludeRequestIdToRequestHeader(const std::string& requestId, HttpHeaders& requestHeaders) {
    if (!requestId.empty()) {
        requestHeaders[RequestIdKey] = requestId;
    }
}

void IncludeNetworkErrorToResponseHeader(const std::string& message, HttpHeaders& responseHeaders) {
    responseHeaders[NetworkErrorKey] = message;
}

bool CheckNetworkErrorFrom(const HttpHeaders& responseHeaders) {
    return responseHeaders.contains(NetworkErrorKey);
}

TransferSucceeded SuccessAsResult(std::string url, Action<HttpResult> take, BodyKind kind) {
    return [=](const std::string& id, int code, const HttpHeaders& headers, const std::string& body) {
        take({id, url, headers, code, body, kind});
    };
}

TransferFailed FailureAsResult(std::string url, Action<HttpResult> take) {
    return [=](const std::string& id, int code, const std::string& reason, const HttpHeaders& headers) {
        take({.requestId = id, .requestUrl = url, .responseHeader = headers, .httpCode = code, .errorReason = reason});
    };
}

void HandleByStatus(const HttpResult& result, const HttpSucceeded& onSucceeded, const HttpFailed& onFailed) {
    // A connection can be lost after a good status.
    if (Platform::IsSuccessStatus(result.httpCode) && !CheckNetworkErrorFrom(result.responseHeader)) {
        onSucceeded(result.requestId, result.data);
    } else {
        onFailed(result.requestId, result.httpCode, result.errorReason.value_or(""), {});
    }
}

} // namespace KestroFW::HTTPHelper
