#pragma once

// The values and callbacks of the framework's requests. Bytes, like texts, travel in strings.

#include "Prelude.h"
#include "framework/OrvaneStatus.h"
#include "platform/net/HttpMessage.h"

namespace Platform {
class WebRequest;
}

namespace KestroFW {

using Platform::HttpHeaders;

ENUM(HttpMethod, int32_t, Get, Post, Put, Delete);

/// How the caller wants an answer's body. Only text is checked against "X-SIGN".
enum class BodyKind { Text, Bytes };

/// (request id, body)
using HttpSucceeded = Action<const std::string&, const std::string&>;

/// (request id, HTTP code, reason, status)
using HttpFailed = Action<const std::string&, int, const std::string&, OrvaneStatus>;

/// Called once a frame with the request in flight.
using HttpProcessing = Action<const Platform::WebRequest&>;

/// The transport's success: (request id, status code, response headers, body).
using TransferSucceeded = Action<const std::string&, int, const HttpHeaders&, const std::string&>;

/// The transport's success for a file: (request id, status code, response headers).
using FileTransferSucceeded = Action<const std::string&, int, const HttpHeaders&>;

/// The transport's failure: (request id, status code, reason, response headers).
using TransferFailed = Action<const std::string&, int, const std::string&, const HttpHeaders&>;

/// What the transport brought back, on its way to the response handling.
struct HttpResult {
    std::string requestId;
    std::string requestUrl;
    HttpHeaders responseHeader;
    int httpCode = 0;
    std::string data;
    BodyKind dataKind = BodyKind::Text;
    std::optional<std::string> errorReason = "";
};

/// Gives the headers to send: (method, URL, headers so far, body).
using HttpRequestHeaderDelegate =
    Function<HttpHeaders(HttpMethod, const std::string&, HttpHeaders, const std::string&)>;

/// Judges a result and calls exactly one of the callbacks.
using HttpResponseHandlingDelegate = Action<const HttpResult&, const HttpSucceeded&, const HttpFailed&>;

/// Whether an answer is signed as it must be: (hash key, result).
using SignedResponseValidationDelegate = Function<bool(const std::string&, const HttpResult&)>;

/// The optional arguments of the facade's requests.
struct HttpOptions {
    HttpHeaders requestHeader;
    HttpProcessing onProcessing;

    /// For each attempt; 10 seconds unless given, and no limit when 0.
    std::optional<double> timeoutSeconds;

    /// How often a 408 or 504 is sent again.
    int retryCount = 0;
    std::optional<std::string> requestId;

    /// For an answer that may be large: kept on disk while it arrives, and refused past `largestBody`
    /// (Platform::HttpRequest::spool).
    bool spool = false;
    std::optional<uint64_t> largestBody;
};

} // namespace KestroFW
