#pragma once

#include "framework/http/HttpTypes.h"

/// The framework's two headers of its own, and what joins the transport to the response handling.
namespace KestroFW::HTTPHelper {

inline constexpr const char* RequestIdKey = "X-Request-Id";
inline constexpr const char* NetworkErrorKey = "X-NET-ERROR";

/// The prefix and a new GUID.
std::string NewRequestId(std::string_view prefix = {});

void IncludeRequestIdToRequestHeader(const std::string& requestId, HttpHeaders& requestHeaders);
void IncludeNetworkErrorToResponseHeader(const std::string& message, HttpHeaders& responseHeaders);
bool CheckNetworkErrorFrom(const HttpHeaders& responseHeaders);

// Transport callbacks that pass either outcome on as one kind of value.
TransferSucceeded SuccessAsResult(std::string url, Action<HttpResult> take, BodyKind kind = BodyKind::Text);
TransferFailed FailureAsResult(std::string url, Action<HttpResult> take);

/// The response handling of those who were given none: it looks at the status alone.
void HandleByStatus(const HttpResult& result, const HttpSucceeded& onSucceeded, const HttpFailed& onFailed);

} // namespace KestroFW::HTTPHelper
