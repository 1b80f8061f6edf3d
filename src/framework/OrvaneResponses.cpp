// The one road by which every answer to a signed request reaches its caller.

#include "engine/format/Strings.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "framework/bundles/OrvaneContent.h"
#include "framework/encryption/Hashes.h"
#include "framework/http/HTTPHelper.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/BackyardSettings.h"

namespace KestroFW {

using namespace AuthSettings;
using namespace BackyardSettings;
using Platform::HeaderValue;
using Tamsel::NetWorkErrorType;

void Orvane::HttpResponseHandling(const HttpResult& result, const HttpSucceeded& onSucceeded,
                                  const HttpFailed& onFailed) {
    const int code = result.httpCode;
    if (Switches().forceFailHttp) {
        onFailed(result.requestId, code, "intentional http failure.", {});
        return;
    }
    const OrvaneStatus status{CheckMaintenance(code), IsAuthFailed(code),
                              HTTPHelper::CheckNetworkErrorFrom(result.responseHeader)};
    if (status.HasError()) {
        onFailed(result.requestId, code,
                 result.errorReason.value_or("good status code but under maintenance or failed to auth or both."),
                 status);
        return;
    }

    if (code == SHOULD_APP_UPD_CODE) {
        OnShouldApplicationUpdate();
    } else if (code == MUST_RES_UPD_CODE) {
        OnMustResourceUpdate();
    } else if (code == MUST_APP_UPD_CODE) {
        OnMustApplicationUpdate();
    }

    if (!Platform::IsSuccessStatus(code)) {
        onFailed(result.requestId, code, result.errorReason.value_or(""), {});
    } else if (!IsTheKindItsRequestReads(result)) {
        onFailed(result.requestId, code,
                 fmt::format("Unexpected content type in HTTP-Response: {}",
                             HeaderValue(result.responseHeader, "Content-Type")),
                 {.isAuthFailed = true});
    } else if (!_signedResponseValidation(_userSecret, result)) {
        onFailed(result.requestId, code, "Invalid signature in HTTP-Response.", {.isAuthFailed = true});
    } else {
        onSucceeded(result.requestId, result.data);
        FollowVersionHeaders(result.responseHeader);
    }
}

bool Orvane::CheckMaintenance(int httpCode) const {
    const bool inMaintenance = IsMaintenance(httpCode);
    if (inMaintenance) {
        Commit(_onMaintenanceAction());
    }
    return inMaintenance;
}

bool Orvane::IsMaintenance(int httpCode) {
    return Switches().forceMaintenance || IsUnderMaintenance(httpCode);
}

bool Orvane::IsUnderMaintenance(int httpCode) {
    return httpCode == MAINTENANCE_CODE;
}

bool Orvane::IsAuthFailed(int httpCode) {
    return Switches().forceFailAuthentication || IsUnauthorized(httpCode);
}

bool Orvane::IsUnauthorized(int httpCode) {
    return httpCode == AUTH_HTTP_CODE_UNAUTHORIZED;
}

void Orvane::OnShouldApplicationUpdate() const {
    _application->ReportToCurrentScene(NetWorkErrorType::UpdateApp);
}

void Orvane::OnMustResourceUpdate() const {
    _application->ReportToCurrentScene(NetWorkErrorType::UpdateResource);
}

void Orvane::OnMustApplicationUpdate() const {
    _application->ReportToCurrentScene(NetWorkErrorType::UpdateApp);
}

bool Orvane::ValidateSignedResponse(const std::string& hashKey, const HttpResult& result) {
    if (!IsApiAnswer(result) || result.dataKind != BodyKind::Text || result.data.empty()) {
        return true;
    }
    if (!result.responseHeader.contains("Content-Type")) {
        return false;
    }
    const std::string contentType = HeaderValue(result.responseHeader, "Content-Type");
    if (!Strings::Contains(contentType, "application/json") && !Strings::Contains(contentType, "text/plain")) {
        return true;
    }
    return HeaderSafeSHA256(hashKey).Verify(contentType + result.data, HeaderValue(result.responseHeader, SIGN_NAME));
}

bool Orvane::IsApiAnswer(const HttpResult& result) {
    return Strings::Contains(result.requestUrl, JoinToDomain("api")) &&
           !Strings::Contains(result.requestUrl, AUTH_URL_BOOT);
}

// Only JSON and plain text are signed, and only the answers that a request reads as text are checked. So an API answer
// that a request reads as text must be JSON or plain text, or else a body that claimed another type would be read all
// the same, unchecked; and one that a request reads as bytes must be neither, or else a JSON or text answer would go
// unchecked.
bool Orvane::IsTheKindItsRequestReads(const HttpResult& result) {
    if (!IsApiAnswer(result) || result.data.empty() || !result.responseHeader.contains("Content-Type")) {
        return true;
    }
    const std::string contentType = HeaderValue(result.responseHeader, "Content-Type");
    const bool isSigned =
        Strings::Contains(contentType, "application/json") || Strings::Contains(contentType, "text/plain");
    return isSigned == (result.dataKind == BodyKind::Text);
}

void Orvane::FollowVersionHeaders(const HttpHeaders& responseHeader) {
    _content->FollowAnnouncedLists(HeaderValue(responseHeader, AUTH_RESPONSEHEADER_RESVERSION));
    if (const std::string version = HeaderValue(responseHeader, AUTH_RESPONSEHEADER_APPVERSION); !version.empty()) {
        _onNewAppRequested(version);
    }
}

std::vector<std::pair<std::string, std::string>>
Orvane::GetListIdentityAndNewVersionDescriptions(std::string_view source) {
    std::vector<std::pair<std::string, std::string>> descriptions;
    for (const std::string& item : Strings::Split(source, ",")) {
        if (const std::vector<std::string> parts = Strings::Split(item, ":"); parts.size() >= 2) {
            descriptions.emplace_back(parts[0], parts[1]);
        }
    }
    return descriptions;
}

void Orvane::Debug_SetOverridePoint_OnNewAppRequested(Action<const std::string&> hook) {
    Instance()._onNewAppRequested = std::move(hook);
}

void Orvane::LogNewAppVersion(const std::string& version) {
    Log::Info("new app version:{} is ready on store!", version);
}

} // namespace KestroFW
