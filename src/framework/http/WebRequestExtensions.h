#pragma once

// This brings in the JSON codec: include it from .cpp files.

#include "engine/codec/Json.h"
#include "framework/http/HTTPConnection.h"
#include "platform/net/WebRequest.h"

/// Conveniences for those who hold a web request themselves.
namespace KestroFW::WebRequestExtensions {

using Platform::WebRequest;

/// Leaves the request as it is when there is no factory, or the factory gives no check.
void SetCertificateHandler(WebRequest& request, const CertificateHandlerFactory& certificateHandlerFactory);

/// The bytes as UTF-8, with U+FFFD for whatever is malformed.
std::string DecodeText(const std::string& bytes);

/// The request exists and keeps its body in memory.
bool IsValidOnRead(const WebRequest* request);
[[noreturn]] void ThrowNotValidOnRead();

// Empty when the request is not valid on read.
std::string ReadAsBytes(const WebRequest* request);
std::string ReadAsString(const WebRequest* request);

template <class T> T ReadAs(const WebRequest* request) {
    if (!IsValidOnRead(request)) {
        ThrowNotValidOnRead();
    }
    return Json::Read<T>(ReadAsString(request), Json::Dialect::Plain);
}

bool IsSucceeded(int responseCode);
bool IsSucceeded(const WebRequest& request);
bool IsSucceeded(const WebRequest& request, int& responseCode);

/// Also gives the body, as text or as a record, of a request that succeeded.
template <class T> bool IsSucceeded(const WebRequest& request, int& responseCode, T& responseBody) {
    const bool succeeded = IsSucceeded(request, responseCode);
    if constexpr (std::same_as<T, std::string>) {
        responseBody = succeeded ? ReadAsString(&request) : T();
    } else {
        responseBody = succeeded ? ReadAs<T>(&request) : T();
    }
    return succeeded;
}

// These report the download's progress until it has finished, and then run the routine that `callback` gives.
Routine ReadAsBytes(std::shared_ptr<WebRequest> request, Function<Routine(std::string)> callback,
                    Action<float> progress);
Routine ReadAsString(std::shared_ptr<WebRequest> request, Function<Routine(std::string)> callback,
                     Action<float> progress);

template <class T>
Routine ReadAs(std::shared_ptr<WebRequest> request, Function<Routine(std::optional<T>)> callback,
               Action<float> progress) {
    if (!IsValidOnRead(request.get())) {
        co_await callback(std::nullopt);
        ThrowNotValidOnRead();
    }
    co_await ReadAsBytes(request, [=](const std::string&) { return callback(ReadAs<T>(request.get())); }, progress);
}

} // namespace KestroFW::WebRequestExtensions
