#pragma once

#include "framework/http/HttpTypes.h"

namespace KestroFW {

using CertificateHandlerFactory = Function<Platform::CertificateCheck()>;

/// The optional arguments of a transfer.
struct TransferOptions {
    /// With the framework's certificate check.
    static TransferOptions Pinned(double timeoutSeconds);

    HttpProcessing onProcessing;

    /// By the device's clock, from the first step to completion; no limit when 0 or less.
    double timeoutSeconds = 0;

    /// Without one, the system's validation applies.
    CertificateHandlerFactory certificateHandlerFactory;

    /// The answer may be large, such as a list: it is kept on disk while it arrives (Platform::HttpRequest::spool).
    bool spool = false;
};

/// The HTTP transport. Each operation builds a routine that sends at its first step and ends in exactly one callback;
/// stopping the routine aborts the request without any. Nothing is signed, checked or sent again here.
namespace HTTPConnection {

// clang-format off
/// Whether the last answer that came was the server saying that it is busy, after the waits and attempts that it is
/// given: what a failure then tells the player.
bool IsServerBusy();

Routine Get(std::string requestId, HttpHeaders requestHeader, std::string requestUrl,
            TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options = {});
Routine Post(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, std::string requestBody,
             TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options = {});
Routine Put(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, std::string requestBody,
            TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options = {});
Routine Delete(std::string requestId, HttpHeaders requestHeader, std::string requestUrl,
               TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options = {});

Routine GetByBytes(std::string requestId, HttpHeaders requestHeader, std::string requestUrl,
                   TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options = {});
Routine PostByBytes(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, std::string requestBody,
                    TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options = {});
Routine PutByBytes(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, std::string requestBody,
                   TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options = {});
Routine DeleteByBytes(std::string requestId, HttpHeaders requestHeader, std::string requestUrl,
                      TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options = {});
// clang-format on

/// Always pinned. The file appears only when it is complete, and a failure carries no "X-NET-ERROR". A body larger
/// than `largestBody` fails it.
Routine GetReturnFile(std::string connectionId, HttpHeaders requestHeader, std::string url,
                      std::filesystem::path filePath, FileTransferSucceeded succeeded, TransferFailed failed,
                      double timeoutSec = 0, std::optional<uint64_t> largestBody = {});

Platform::HttpRequest Prepare(HttpMethod method, std::string url, HttpHeaders requestHeader, std::string body = {});

/// Drives a prepared request; the body is handed on as bytes.
Routine HandleWebRequest(Platform::HttpRequest request, std::string requestId, TransferSucceeded onSucceeded,
                         TransferFailed onFailed, TransferOptions options = {});

/// Wraps a callback so that it gets the body as well-formed UTF-8.
TransferSucceeded Byte2StringOnSucceeded(TransferSucceeded onSucceeded);

constexpr bool IsSuccessStatusCode(int statusCode) {
    return Platform::IsSuccessStatus(statusCode);
}

} // namespace HTTPConnection
} // namespace KestroFW
