// The steps that the authentication router runs: gate lookup, identification and token refresh.

#include "engine/codec/Json.h"
#include "engine/core/OutOfMemory.h"
#include "engine/format/Guid.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "framework/auth/AuthRecords.h"
#include "framework/bundles/OrvaneContent.h"
#include "framework/encryption/ConvertUtil.h"
#include "framework/encryption/Protection.h"
#include "framework/http/HTTPConnection.h"
#include "framework/http/RequestHeaderBuilder.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/BackyardSettings.h"
#include "framework/settings/DeviceInfo.h"
#include "platform/net/Url.h"

namespace KestroFW {

using namespace AuthSettings;
using Tamsel::NetWorkErrorType;

namespace {

/// The code of a boot that failed on an answer which the server meant as a success.
constexpr int UnusableAnswerCode = -1;

std::shared_ptr<LoginStateProvider> (*defaultLoginSource)() = nullptr;

struct LoginSource {
    Function<std::shared_ptr<LoginStateProvider>()> factory = [] {
        if (!defaultLoginSource) {
            throw std::logic_error("no login state has been given");
        }
        return defaultLoginSource();
    };
};

PerRun<LoginSource> loginSource;

/// What the boot takes from a login state, which may not outlive its callback.
struct Login {
    explicit Login(const IVhListenerState& state)
        : status(Orvane::IsLoginSuccess(state)), vhSn(state.VhSn()), vhToken(state.VhToken()),
          vhaCode(state.VhaCode()) {}

    NetWorkErrorType Error() const {
        return status.inMaintenance     ? NetWorkErrorType::Maintenance
               : status.hasNetworkerror ? NetWorkErrorType::NetWorkError
               : status.isAuthFailed    ? NetWorkErrorType::AuthFailed
                                        : NetWorkErrorType::None;
    }

    OrvaneStatus status;
    std::string vhSn;
    std::string vhToken;
    std::string vhaCode;
};

std::string IdentificationBody(const Login& login) {
    const IdentificationRequestParams request{
        .timestamp = Orvane::GetTimeStamp(),
        .advId = DeviceInfo::AdId,
        .deviceVersion = DeviceInfo::OsVersion(),
        .deviceCategory = DeviceInfo::DeviceCategory,
        .storeCategory = AUTH_STORE_CATEGORY,
        .deviceId = DeviceInfo::DeviceId,
        .userId = login.vhSn,
        .issuer = GetIssuer(),
        .vhToken = login.vhToken,
        .vhaCode = login.vhaCode,
    };
    const std::string json = Json::Write(request, Json::Dialect::Plain);
    return ConvertUtil::ToUrlSafeBase64String(Protection::OpenSSLEncrypt(json, AUTH_APP_SECRET()));
}

} // namespace

Function<std::shared_ptr<LoginStateProvider>()>& Orvane::VhListenerFactory() {
    return loginSource->factory;
}

void Orvane::SetDefaultVhListener(std::shared_ptr<LoginStateProvider> (*source)()) {
    defaultLoginSource = source;
}

OrvaneStatus Orvane::IsLoginSuccess(const IVhListenerState& state) {
    switch (state.VhErrorCode()) {
    case IVhListenerState::Succeeded:
        return {};
    case IVhListenerState::UnderMaintenance:
        return {.inMaintenance = true, .isAuthFailed = true};
    case IVhListenerState::NoNetwork:
        return {.hasNetworkerror = true};
    default:
        return {.isAuthFailed = true};
    }
}

Routine Orvane::OnFirstBoot(Action<bool> boot) {
    Auth_SetOnAuthenticated(Bind(_content.get(), &Content::BringUpToDate));
    Auth_SetOnBootAuthFailed([](int code, const std::string& reason) {
        Log::Warning("OnBootAuthFailed: code={}, reason={}", code, reason);
        Application().ReportToCurrentScene(NetWorkErrorType::AuthFailed);
    });
    WhenSucceededDownloadRuntimeManifest() = [this](auto manifest) { _content->runtimeManifestObjectCache = manifest; };
    co_await Until([this] { return _application->IsCurrentScene(); });
    boot(true);
}

Routine Orvane::GetEntryPoints(Action<bool> succeeded) {
    const Cell<std::optional<std::string>> gateFile;
    co_await HTTPConnection::Get(
        Guid().ToText(), {{"X-App-Version", AUTH_APP_VERSION}}, GateEndPoint::GATE(),
        [gateFile](auto&, int, auto&, const std::string& body) { gateFile.Set(body); },
        [](auto&, int code, const std::string& reason, auto&) {
            Log::Warning("gate server fail. ErrorCode:{}, Message:{}", code, reason);
        },
        TransferOptions::Pinned(BackyardSettings::HTTP_TIMEOUT_SEC));
    if (!*gateFile || !TakeEntryPoints(**gateFile)) {
        succeeded(false);
        co_return;
    }
    SetUrlDomain(_application->GetApiDomain());
    succeeded(true);
    co_await NextFrame();
}

// A gate file that names no domains leaves those that are known already.
bool Orvane::TakeEntryPoints(const std::string& gateFile) {
    try {
        if (const auto gate = Json::Read<GateResponse>(gateFile, Json::Dialect::Plain); !gate.fqdn.empty()) {
            const auto entryPoints = Json::Read<EntryPoints>(gate.fqdn, Json::Dialect::Plain);
            _application->SetEntryPoints(entryPoints.api, entryPoints.contents);
            Log::Info("gate server success.");
        }
    } catch (const CodecError& error) {
        Log::Warning("The gate file cannot be read: {}", error.what());
        return false;
    }
    if (!Platform::Url::Parse(_application->GetApiDomain())) {
        Log::Warning("The gate file leaves the API domain unknown.");
        return false;
    }
    return true;
}

Routine Orvane::OnBootAuthRequest(RequestPrepared deliver) {
    const Flag hasDomains;
    co_await GetEntryPoints([hasDomains](bool succeeded) { hasDomains.Set(succeeded); });
    if (!hasDomains) {
        _application->ReportToCurrentScene(NetWorkErrorType::NetWorkError);
        co_return;
    }

    const Cell<Login> login{Login(NullVhListenerState())};
    const std::shared_ptr<LoginStateProvider> provider = VhListenerFactory()();
    co_await provider->GetState([login](const IVhListenerState& state) { login.Set(Login(state)); });
    if (login->Error() != NetWorkErrorType::None) {
        _application->ReportToCurrentScene(login->Error());
        co_return;
    }

    const std::string body = IdentificationBody(*login);
    _userId = login->vhSn;
    deliver(RequestHeaderBuilder().SetSignature(AUTH_APP_SECRET(), body).Build(), body);
    co_await NextFrame();
}

Routine Orvane::OnBootAuthResponse(HttpHeaders, std::string body, FailedWithCode failed) {
    std::string json;
    IdentificationResponseParams answer;
    try {
        json = Protection::OpenSSLDecrypt(ConvertUtil::FromUrlSafeBase64String(body), AUTH_APP_SECRET());
        answer = Json::Read<IdentificationResponseParams>(json, Json::Dialect::Plain);
    } catch (const std::exception& error) {
        // The error's own text may quote the answer, and the reason is logged.
        if (dynamic_cast<const std::bad_alloc*>(&error)) {
            OutOfMemory::Note();
            failed(UnusableAnswerCode, "the identification answer does not fit in memory.");
            co_return;
        }
        failed(UnusableAnswerCode, "the identification answer cannot be read.");
        co_return;
    }
    if (answer.vh.hasError()) {
        failed(answer.vh.errorCode, answer.vh.errorText + ":" + answer.vh.errorDetail);
        co_return;
    }
    if (answer.token.empty() || answer.secret.empty()) {
        failed(UnusableAnswerCode, "the identification answer holds no credentials.");
        co_return;
    }
    try {
        Persist_Update(AUTH_STORED_TOKEN_DOMAIN, AUTH_STORED_ACCESSTOKEN_FILENAME, json);
    } catch (const std::system_error& error) {
        // Nothing reads the file back, so the session does not depend on it.
        Log::Warning("{}", error.what());
    }
    _accessToken = answer.token;
    _userSecret = answer.secret;
}

Routine Orvane::OnTokenRefreshRequest(RequestPrepared deliver) {
    const AccessTokenRequestParams request{AccessToken(), DeviceInfo::DeviceId, GetTimeStamp()};
    const std::string body = Json::Write(request, Json::Dialect::Plain);
    deliver(RequestHeaderBuilder().SetHeader().SetSignature(UserSecret(), body).Build(), body);
    co_return;
}

// This game's server prolongs the token that the client has, so its answer holds nothing to keep.
Routine Orvane::OnTokenRefreshResponse(HttpHeaders, std::string, FailedWithCode) {
    co_return;
}

// The server keeps no session that would have to be closed.
Routine Orvane::OnLogout(Action<> succeeded, Action<const std::string&>) {
    succeeded();
    co_return;
}

// The game learns of maintenance from the failed request itself.
Routine Orvane::DefaultOnMaintenance() {
    co_return;
}

} // namespace KestroFW
