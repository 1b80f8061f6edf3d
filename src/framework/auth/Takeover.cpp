#include "framework/auth/Takeover.h"

#include "engine/codec/Json.h"
#include "framework/auth/AuthRecords.h"
#include "framework/http/HTTPConnection.h"
#include "framework/http/HTTPHelper.h"
#include "framework/http/RequestHeaderBuilder.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/BackyardSettings.h"
#include "framework/settings/DeviceInfo.h"

namespace KestroFW {
namespace {

TransferSucceeded PassBody(Action<const std::string&> onSucceeded) {
    return [=](auto&, int, auto&, const std::string& body) { onSucceeded(body); };
}

TransferFailed LogAndPass(Orvane::FailedWithCode onFailed) {
    return [=](auto&, int code, const std::string& reason, auto&) {
        Log::Warning("code:{} reason:{}", code, reason);
        onFailed(code, reason);
    };
}

} // namespace

Routine Orvane::Takeover::GetCode(Action<const std::string&> onSucceeded, FailedWithCode onFailed) {
    const std::string url = AuthSettings::JoinToDomain(AuthSettings::URL_TAKEOVER);
    const HttpHeaders header = RequestHeaderBuilder()
                                   .SetHeader()
                                   .SetAccessToken()
                                   .SetSignatureForAuthenticatedHTTP(UserSecret(), UriExtensions::ToSignature(url))
                                   .Build();
    co_await HTTPConnection::Get(HTTPHelper::NewRequestId(), header, url, PassBody(onSucceeded), LogAndPass(onFailed),
                                 {.timeoutSeconds = BackyardSettings::HTTP_TIMEOUT_SEC});
}

Routine Orvane::Takeover::Execute(std::string code, Action<const std::string&> onSucceeded, FailedWithCode onFailed) {
    const std::string body = Json::Write(TakeoverRequestParams{code, DeviceInfo::AdId}, Json::Dialect::Plain);
    // The server expects this one request to be signed with the token rather than the secret.
    const HttpHeaders header = RequestHeaderBuilder()
                                   .SetHeader()
                                   .SetAccessToken()
                                   .SetSignatureForAuthenticatedHTTP(AccessToken(), body)
                                   .Build();
    co_await HTTPConnection::Post(HTTPHelper::NewRequestId(), header,
                                  AuthSettings::JoinToDomain(AuthSettings::URL_TAKEOVER), body, PassBody(onSucceeded),
                                  LogAndPass(onFailed), {.timeoutSeconds = BackyardSettings::HTTP_TIMEOUT_SEC});
}

} // namespace KestroFW
