#pragma once

#include "framework/Orvane.h"

namespace KestroFW {

/// The state machine that takes the client from unidentified to logged on, with retries, logout and token refresh.
/// It owns the sequence only; what the requests hold is the facade's business.
class Orvane::AuthRouter : public Trackable {
public:
    NESTED_ENUM(AuthState, int32_t, None, Booting, BootFailed, Logon, Logout, Refreshing, RefreshFailed, InMaintenance);

    /// Begins to identify when `isFirstBoot`, and otherwise counts as logged on at once.
    AuthRouter(Orvane& facade, Action<> onBootSucceeded, FailedWithCode onBootFailed, bool isFirstBoot);

    AuthState State() const { return _authState; }
    bool IsLogon() const { return _authState == AuthState::Logon; }
    bool IsBootAuthFailed() const { return _authState == AuthState::BootFailed; }
    bool IsTokenRefreshFailed() const { return _authState == AuthState::RefreshFailed; }
    bool InMaintenance() const { return _authState == AuthState::InMaintenance; }

    /// Identifies again after a logout, a failed boot or maintenance. False in any other state.
    bool RetryAuthentication();

    void Logout(Action<> succeeded, Action<const std::string&> failed);
    void Logout() { _authState = AuthState::Logout; }

    /// Refreshes the token, when logged on or after a failed refresh.
    void Expired();

    Action<> onRefreshSucceeded;
    FailedWithCode onRefreshFailed;

private:
    Routine FirstBoot();
    void OnBootResult(HttpResult result);
    void OnBootRefused(int code, const std::string& reason, OrvaneStatus status);
    void FailBoot(const std::exception& error);
    Routine OnBootSucceeded(HttpHeaders headers, std::string body);
    Routine BootRetryCoroutine();

    Routine RefreshToken();
    void OnRefreshResult(HttpResult result);
    void OnRefreshRefused(int code, const std::string& reason, OrvaneStatus status);
    Routine OnTokenRefreshSucceeded(HttpHeaders headers, std::string body);
    Routine TokenRefreshRetryCoroutine();

    Orvane& _facade;
    AuthState _authState = AuthState::None;
    Action<> _onBootSucceeded;
    FailedWithCode _onBootFailed;

    // Only an accepted answer resets these.
    int _bootRetryCount = 0;
    int _tokenRefreshRetryCount = 0;
};

} // namespace KestroFW
