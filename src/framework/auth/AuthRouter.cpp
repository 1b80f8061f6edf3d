/*
 * Runs the logon as a state machine: a boot, a token refresh and a logout, driven by coroutines
 * that are committed to the facade. FirstBoot prepares a request, sends it and passes the result
 * to OnBootResult, which leads either to OnBootSucceeded or to OnBootRefused; the latter gives up
 * or repeats FirstBoot after a pause. The refresh, started by Expired, follows the same pattern
 * with its own retry count. _authState decides which of these may start, so it is changed before a
 * coroutine is committed or an outcome is reported.
 */
#include "framework/auth/AuthRouter.h"

#include "engine/core/OutOfMemory.h"

#include "framework/http/Deadline.h"
#include "framework/http/HTTPConnection.h"
#include "framework/http/HTTPHelper.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/BackyardSettings.h"

namespace KestroFW {

using namespace AuthSettings;
using namespace HTTPHelper;

namespace {

struct PreparedRequest {
    HttpHeaders header;
    std::string body;
};

// Makes the callback through which a preparation step hands over its request. The cell is shared,
// so the coroutine can read the request after its co_await.
auto StoreIn(Cell<PreparedRequest> cell) {
    return [cell](HttpHeaders header, std::string body) { cell.Set({std::move(header), std::move(body)}); };
}

/// A POST, or a GET when there is no body.
Routine SendTo(const char* idPrefix, const char* path, const PreparedRequest& request, Action<HttpResult> onResult) {
    const std::string url = JoinToDomain(path);
    // The body alone decides the method, so a preparation that leaves it empty sends a GET.
    const HttpMethod method = request.body.empty() ? HttpMethod::Get : HttpMethod::Post;
    return HTTPConnection::HandleWebRequest(
        HTTPConnection::Prepare(method, url, request.header, request.body), NewRequestId(idPrefix),
        HTTPConnection::Byte2StringOnSucceeded(SuccessAsResult(url, onResult)), FailureAsResult(url, onResult),
        TransferOptions::Pinned(BackyardSettings::HTTP_TIMEOUT_SEC));
}

/// What the boot's failure carries when one of its own steps could not be taken.
constexpr int BootStepFailedCode = -1;

// Doubles the wait with every retry: a count of 1 gives a deadline of 2, a count of 3 gives 8.
// With `skip` the deadline is 0.
Wait BackOff(int retryCount, bool skip) {
    return Until([deadline = Deadline(skip ? 0 : 1 << retryCount)] { return deadline.IsReached(); });
}

} // namespace

Orvane::AuthRouter::AuthRouter(Orvane& facade, Action<> onBootSucceeded, FailedWithCode onBootFailed, bool isFirstBoot)
    : _facade(facade), _onBootSucceeded(std::move(onBootSucceeded)), _onBootFailed(std::move(onBootFailed)) {
    if (isFirstBoot) {
        _authState = AuthState::Booting;
        _facade.Commit(FirstBoot());
    } else {
        _authState = AuthState::Logon;
        // Without a first boot the callback runs inside the constructor, before the caller has the
        // finished router.
        _onBootSucceeded();
    }
}

bool Orvane::AuthRouter::RetryAuthentication() {
    // Turns the call down in other states, so that a second boot does not start beside one that is
    // running.
    if (_authState != AuthState::Logout && !IsBootAuthFailed() && !InMaintenance()) {
        return false;
    }
    _authState = AuthState::Booting;
    _facade.Commit(FirstBoot());
    return true;
}

void Orvane::AuthRouter::Logout(Action<> succeeded, Action<const std::string&> failed) {
    // The router's own logout and `succeeded` wait for OnLogout to report success; a failure goes
    // straight to the caller's `failed`.
    const auto finish = [this, succeeded] {
        Logout();
        succeeded();
    };
    _facade.Commit(OnLogout(Bind(this, finish), failed));
}

void Orvane::AuthRouter::Expired() {
    // Moving to Refreshing first means that further reports of the same expiry, which several
    // requests may bring, do not start another refresh.
    if (IsLogon() || IsTokenRefreshFailed()) {
        _authState = AuthState::Refreshing;
        _facade.Commit(RefreshToken());
    }
}

Routine Orvane::AuthRouter::FirstBoot() {
    const Cell<PreparedRequest> request;
    // Covers only the preparation: an exception there becomes a failed boot instead of leaving the
    // state at Booting.
    try {
        co_await _facade.OnBootAuthRequest(StoreIn(request));
    } catch (const std::exception& error) {
        FailBoot(error);
        co_return;
    }
    if (request->body.empty()) {
        // The preparation has told the screen why.
        _authState = AuthState::BootFailed;
        co_return;
    }
    co_await SendTo(AUTH_CONNECTIONID_BOOT_PREFIX, AUTH_URL_BOOT, *request, Bind(this, &AuthRouter::OnBootResult));
}

void Orvane::AuthRouter::OnBootResult(HttpResult result) {
    // Overwrites whatever the server answered before the result is sorted into success or failure.
    if (Switches().forceFailFirstBoot) {
        result.errorReason = "failed by forceFailFirstBoot = true.";
        result.httpCode = FORCE_FAIL_FIRSTBOOT_CODE;
    }
    // Both lambdas refer to locals of this method, so they must be called before
    // HttpResponseHandling returns.
    _facade.HttpResponseHandling(
        result, [&](auto&, auto& body) { _facade.Commit(OnBootSucceeded(result.responseHeader, body)); },
        [&](auto&, int code, auto& reason, OrvaneStatus status) { OnBootRefused(code, reason, status); });
}

void Orvane::AuthRouter::OnBootRefused(int code, const std::string& reason, OrvaneStatus status) {
    // Maintenance and a refused authentication end the boot at once, since neither is retried
    // here. Other failures are repeated until the count reaches the limit.
    if (status.inMaintenance || status.isAuthFailed || _bootRetryCount == AUTH_FIRSTBOOT_MAX_RETRY_COUNT) {
        _authState = status.inMaintenance ? AuthState::InMaintenance : AuthState::BootFailed;
        _onBootFailed(code, reason);
    } else {
        ++_bootRetryCount;
        _facade.Commit(BootRetryCoroutine());
    }
}

// Takes its headers and body by value, because the coroutine can outlive the HttpResult that they
// came from.
Routine Orvane::AuthRouter::OnBootSucceeded(HttpHeaders headers, std::string body) {
    // The response step can report a failure through its callback without throwing, so the cell is
    // checked once the step has ended.
    const Cell<std::optional<std::pair<int, std::string>>> failure;
    try {
        co_await _facade.OnBootAuthResponse(headers, body,
                                            [failure](int code, auto& reason) { failure->emplace(code, reason); });
    } catch (const std::exception& error) {
        FailBoot(error);
        co_return;
    }
    // The server has answered, so a later boot starts again with all its retries.
    _bootRetryCount = 0;
    if (const auto& cause = *failure) {
        _authState = AuthState::BootFailed;
        _onBootFailed(cause->first, cause->second);
    } else {
        _authState = AuthState::Logon;
        _onBootSucceeded();
    }
}

// A step of the boot that cannot be taken (a stored file that cannot be read or written, memory that runs out) fails
// the boot, so that the screen that waits for it says so rather than waiting for ever.
void Orvane::AuthRouter::FailBoot(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) {
        OutOfMemory::Note();
    }
    Log::Warning("the boot could not go on: {}", error.what());
    // The state changes before the callback, so that code called from there already sees a failed
    // boot.
    _authState = AuthState::BootFailed;
    _onBootFailed(BootStepFailedCode, error.what());
}

Routine Orvane::AuthRouter::BootRetryCoroutine() {
    constexpr int LongestBackOff = 6;
    // Caps the count at 6, which keeps the longest deadline at 1 << 6 = 64.
    _bootRetryCount = std::min(_bootRetryCount, LongestBackOff);
    co_await BackOff(_bootRetryCount, Switches().forceFailFirstBoot);
    // Starts over from the preparation, so the request is built anew rather than sent again.
    co_await FirstBoot();
}

Routine Orvane::AuthRouter::RefreshToken() {
    const Cell<PreparedRequest> request;
    co_await OnTokenRefreshRequest(StoreIn(request));
    co_await SendTo(AUTH_CONNECTIONID_REFRESH_TOKEN_PREFIX, AUTH_URL_REFRESH_TOKEN, *request,
                    Bind(this, &AuthRouter::OnRefreshResult));
}

void Orvane::AuthRouter::OnRefreshResult(HttpResult result) {
    constexpr int InternalServerError = 500;
    // Replaces the answer with a 500, the code of a server error, so that the retries can be tried
    // out.
    if (Switches().forceFailTokenRefresh) {
        result.errorReason = "failed by forceFailTokenRefresh = true.";
        result.httpCode = InternalServerError;
    }
    _facade.HttpResponseHandling(
        result, [&](auto&, auto& body) { _facade.Commit(OnTokenRefreshSucceeded(result.responseHeader, body)); },
        [&](auto&, int code, auto& reason, OrvaneStatus status) { OnRefreshRefused(code, reason, status); });
}

void Orvane::AuthRouter::OnRefreshRefused(int code, const std::string& reason, OrvaneStatus status) {
    // As with the boot, maintenance and a refused authentication are not retried.
    if (status.inMaintenance || status.isAuthFailed) {
        _authState = AuthState::RefreshFailed;
    } else if (_tokenRefreshRetryCount == AUTH_TOKENREFRESH_MAX_RETRY_COUNT) {
        _authState = AuthState::RefreshFailed;
        onRefreshFailed(code, reason);
    } else {
        ++_tokenRefreshRetryCount;
        _facade.Commit(TokenRefreshRetryCoroutine());
    }
}

// Values again, for the same reason as in OnBootSucceeded.
Routine Orvane::AuthRouter::OnTokenRefreshSucceeded(HttpHeaders headers, std::string body) {
    co_await OnTokenRefreshResponse(headers, body, onRefreshFailed);
    // Count and state are settled before the callback, so that requests it sends find the router
    // logged on and the next refresh has all its retries.
    _tokenRefreshRetryCount = 0;
    _authState = AuthState::Logon;
    onRefreshSucceeded();
}

Routine Orvane::AuthRouter::TokenRefreshRetryCoroutine() {
    co_await BackOff(_tokenRefreshRetryCount, Switches().forceFailTokenRefresh);
    // Prepares a fresh request as well; the state remains Refreshing throughout the wait, which
    // keeps Expired from starting a second one.
    co_await RefreshToken();
}

} // namespace KestroFW
