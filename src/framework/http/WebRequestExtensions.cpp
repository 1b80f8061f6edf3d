#include "framework/http/WebRequestExtensions.h"

#include "engine/format/Utf.h"

namespace KestroFW::WebRequestExtensions {

void SetCertificateHandler(WebRequest& request, const CertificateHandlerFactory& certificateHandlerFactory) {
    if (Platform::CertificateCheck check = certificateHandlerFactory ? certificateHandlerFactory() : nullptr) {
        request.Request().certificateCheck = std::move(check);
    }
}

std::string DecodeText(const std::string& bytes) {
    return Utf::IsValid(bytes) ? bytes : Utf::Encode(Utf::Decode(bytes));
}

bool IsValidOnRead(const WebRequest* request) {
    return request && request->Request().file.empty();
}

void ThrowNotValidOnRead() {
    throw std::logic_error("request or downloadHandler is null.");
}

std::string ReadAsBytes(const WebRequest* request) {
    return IsValidOnRead(request) ? request->Response().body : std::string();
}

std::string ReadAsString(const WebRequest* request) {
    return DecodeText(ReadAsBytes(request));
}

bool IsSucceeded(int responseCode) {
    return HTTPConnection::IsSuccessStatusCode(responseCode);
}

bool IsSucceeded(const WebRequest& request) {
    return IsSucceeded(request.Response().status);
}

bool IsSucceeded(const WebRequest& request, int& responseCode) {
    responseCode = request.Response().status;
    return IsSucceeded(responseCode);
}

Routine ReadAsBytes(std::shared_ptr<WebRequest> request, Function<Routine(std::string)> callback,
                    Action<float> progress) {
    while (IsValidOnRead(request.get()) && !request->IsDone()) {
        progress(request->DownloadProgress());
        co_await NextFrame();
    }
    co_await callback(ReadAsBytes(request.get()));
}

Routine ReadAsString(std::shared_ptr<WebRequest> request, Function<Routine(std::string)> callback,
                     Action<float> progress) {
    return ReadAsBytes(request, [=](const std::string& bytes) { return callback(DecodeText(bytes)); }, progress);
}

} // namespace KestroFW::WebRequestExtensions
