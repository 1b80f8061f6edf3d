// The facade's authentication operations.

#include "engine/core/PerRun.h"
#include "framework/Orvane.h"
#include "framework/auth/AuthRouter.h"
#include "framework/auth/Takeover.h"
#include "framework/bundles/OrvaneContent.h"
#include "framework/http/HTTPConnection.h"
#include "framework/settings/AuthSettings.h"

namespace KestroFW {
namespace {

const std::string& Required(const std::string& credential, const char* name) {
    if (credential.empty()) {
        throw NullReference(name);
    }
    return credential;
}

} // namespace

void Orvane::Authenticate(bool isFirstBoot) {
    Orvane& facade = Instance();
    facade._httpRequestHeaderDelegate = &OnHttpRequest;
    facade._httpResponseHandlingDelegate = Bind(&facade, &Orvane::HttpResponseHandling);
    facade._content->InstallHooks();
    facade._orvaneAuthRouter =
        std::make_unique<AuthRouter>(facade, facade._onAuthenticated, facade._onBootAuthFailed, isFirstBoot);
}

Ref<Orvane::AuthRouter> Orvane::Auth_Router() {
    return Exists() ? Instance()._orvaneAuthRouter.get() : nullptr;
}

bool Orvane::Auth_IsAuthenticated() {
    return Auth_Router() && Auth_Router()->IsLogon();
}

bool Orvane::Auth_IsBootAuthFailed() {
    return Auth_Router() && Auth_Router()->IsBootAuthFailed();
}

bool Orvane::Auth_InMaintenance() {
    return Auth_Router() && Auth_Router()->InMaintenance();
}

bool Orvane::Auth_IsBootStoreFailed() {
    return Exists() && Instance()._content && Instance()._content->isBootStoreFailed;
}

bool Orvane::Http_IsServerBusy() {
    return HTTPConnection::IsServerBusy();
}

namespace {

Engine::PerRun<int> storeFailures;

} // namespace

int Orvane::StoreFailures() {
    return *storeFailures;
}

void Orvane::ReportStoreFailed(const std::string& reason) {
    Log::Warning("A download could not be stored: {}", reason);
    ++*storeFailures;
    if (Exists() && Instance()._application) {
        Instance()._application->ReportStoreFailed();
    }
}

bool Orvane::Auth_AttemptAuthentication() {
    return Auth_Router() && Auth_Router()->RetryAuthentication();
}

void Orvane::Auth_Logout(Action<> succeeded, Action<const std::string&> failed) {
    if (!Auth_Router()) {
        failed("Orvane is not ready. maybe OverrideoPoints/OnBootApplication, OnFirstBoot, OnBootAuthRequest or "
               "OnBootAuthResponse is not finished yet.");
    } else if (Auth_IsAuthenticated()) {
        Auth_Router()->Logout(std::move(succeeded), std::move(failed));
    } else {
        failed("not logged in yet.");
    }
}

void Orvane::Auth_Logout() {
    if (Auth_IsAuthenticated()) {
        Auth_Router()->Logout();
    }
}

void Orvane::Auth_DeleteAllUserData() {
    if (Auth_IsAuthenticated()) {
        Persist_DeleteByDomain(AuthSettings::AUTH_STORED_FRAMEWORK_DOMAIN);
        Auth_Router()->Logout();
    }
}

void Orvane::Auth_SetOnAuthenticated(Action<> callback) {
    if (!callback) {
        return;
    }
    if (Auth_IsAuthenticated()) {
        callback();
    }
    Instance()._onAuthenticated = std::move(callback);
}

void Orvane::Auth_SetOnBootAuthFailed(FailedWithCode callback) {
    if (callback) {
        Instance()._onBootAuthFailed = std::move(callback);
    }
}

void Orvane::Auth_SetOnRefreshAuthFailed(const FailedWithCode& callback) {
    if (Auth_Router() && Auth_Router()->IsTokenRefreshFailed()) {
        callback(0, "already failed to refresh token. let's show interface.");
    }
}

const std::string& Orvane::AccessToken() {
    return Required(Instance()._accessToken, "AccessToken");
}

const std::string& Orvane::UserSecret() {
    return Required(Instance()._userSecret, "UserSecret");
}

const std::string& Orvane::UserId() {
    static const std::string Nobody;
    return Exists() ? Instance()._userId : Nobody;
}

void Orvane::Maintenance_SetOnMaintenance(Function<Routine()> factory) {
    Instance()._onMaintenanceAction = factory ? std::move(factory) : &DefaultOnMaintenance;
}

void Orvane::Takeover_GetCode(Action<const std::string&> onSucceeded, FailedWithCode onFailed) {
    Mainthread_Commit(Takeover::GetCode(std::move(onSucceeded), std::move(onFailed)));
}

void Orvane::Takeover_Execute(std::string code, Action<const std::string&> onSucceeded, FailedWithCode onFailed) {
    Mainthread_Commit(Takeover::Execute(std::move(code), std::move(onSucceeded), std::move(onFailed)));
}

} // namespace KestroFW
