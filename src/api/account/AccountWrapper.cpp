/*
 * Runs the login as a state machine that the framework drives through GetState. Each state's
 * routine awaits the backend, keeps a failure in shared fields and sets the next state. Enter
 * leads to GetUserInfo when the kept login holds; if its failure calls for a new login, WaitSelect
 * and Login come first. Login only stores the player's choice, which WaitSelect polls for, and
 * Init must supply a backend or GetState goes on waiting. At the end the framework's callback
 * reads the outcome from this same object.
 */
#include "api/account/AccountWrapper.h"

#include "api/account/NotQuillAccount.h"
#include "api/client/ApiServices.h"
#include "api/client/INetworkManager.h"
#include "api/measure/AdjustWrapper.h"
#include "api/measure/TapjoyWrapper.h"
#include "api/quill/QuillAccount.h"
#include "framework/Orvane.h"
#include "framework/settings/Deployment.h"

namespace Tamsel {

using KestroFW::Orvane;

namespace {

/// Stands for a failure without a code of its own, which the framework would take for a good login.
constexpr int UnnamedFailure = -1;

PerRun<std::shared_ptr<AccountWrapper>> _instance;

} // namespace

// Makes the account on first use. It has no backend until Init, so its reads give empty values up
// to then.
const std::shared_ptr<AccountWrapper>& AccountWrapper::Instance() {
    if (!*_instance) {
        *_instance = std::make_shared<AccountWrapper>();
    }
    return *_instance;
}

namespace {

// The framework's boot asks this login state unless a run gives it another.
const bool defaultLoginGiven =
    (KestroFW::Orvane::SetDefaultVhListener(
         []() -> std::shared_ptr<KestroFW::LoginStateProvider> { return AccountWrapper::Instance(); }),
     true);

} // namespace

void AccountWrapper::Init() {
    if (KestroFW::Deployment::Current().offlineAccount) {
        Init(std::make_shared<NotQuillAccount>());
    } else {
        Init(std::make_shared<QuillAccount>());
    }
}

void AccountWrapper::Init(std::shared_ptr<IAccount> account) {
    // While a backend is held, another Init changes neither it nor the flags; Dispose has to drop
    // the old one first.
    if (!_account) {
        _account = std::move(account);
        _isAuthFailed = _isEnterFailed = _isCanceled = false;
    }
}

void AccountWrapper::Logout(Action<> onSucceeded, Action<const std::string&> onFailed) {
    Orvane::Auth_Logout(std::move(onSucceeded), std::move(onFailed));
}

void AccountWrapper::StartReauthentication() {
    Orvane::Auth_AttemptAuthentication();
}

Routine AccountWrapper::ChangeAccount(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed) {
    // The local copy keeps the backend alive across the await, even if Dispose clears the field
    // meanwhile.
    if (const std::shared_ptr<IAccount> account = _account) {
        co_await account->ChangeAccount(loginType, onSucceeded, onFailed);
    } else {
        onFailed(UnnamedFailure, "not logged in yet.");
    }
}

void AccountWrapper::CheckNewUser(Action<bool> onSucceeded) {
    ApiServices::NetworkManager()->GetIsNewUser(std::move(onSucceeded));
}

LoginType AccountWrapper::LoginType() const {
    return _account ? _account->LoginType() : Tamsel::LoginType::Unknown;
}

bool AccountWrapper::IsLogined() const {
    return Orvane::Auth_IsAuthenticated();
}

// Counts a failed boot and maintenance besides this object's own failure, so LoginState can end
// the machine even though the backend reported success.
bool AccountWrapper::IsAuthFailed() const {
    return _isAuthFailed || Orvane::Auth_IsBootAuthFailed() || Orvane::Auth_InMaintenance();
}

Routine AccountWrapper::GetState(Action<const IVhListenerState&> callback) {
    _isAuthFailed = false;
    co_await Until([this] { return _account != nullptr; });
    using enum AuthState;
    // None and End have no routine. End stops the loop before it is looked up; for a state without
    // an entry, `at` throws.
    _dic = {
        {Enter, &AccountWrapper::EnterState}, {WaitSelect, &AccountWrapper::WaitSelectState},
        {Login, &AccountWrapper::LoginState}, {GetUserInfo, &AccountWrapper::GetUserInfoState},
        {Error, &AccountWrapper::ErrorState},
    };
    ChangeState(Enter);
    co_await UpdateStateMachine(_account);
    _dic.clear();
    // A failed login skips both services, but the callback below runs either way, and its receiver
    // tells the outcomes apart by the error code.
    if (!_isAuthFailed) {
        AdjustWrapper::Connect(VhaCode());
        co_await TapjoyWrapper::Connect(VhaCode());
    }
    callback(*this);
}

void AccountWrapper::ChangeState(AuthState state) {
    Log::Debug("<color=#0f0>ChangeState : {}</color>", EnumName(state));
    _state = state;
}

// The run keeps the backend that it began with, even when the login flows drop it meanwhile.
Routine AccountWrapper::UpdateStateMachine(std::shared_ptr<IAccount> account) {
    // Each routine has to set the next state before it ends, or the same state runs again.
    while (_state != AuthState::End) {
        co_await (this->*_dic.at(_state))(account);
    }
}

Routine AccountWrapper::EnterState(std::shared_ptr<IAccount> account) {
    ClearFailure();
    _isEnterFailed = false;
    co_await account->EnterState({}, Bind(this, &AccountWrapper::KeepFailure));
    // The backend's callback has run by now, so the flag tells the outcome. The next state clears
    // _isAuthFailed, while _isEnterFailed lasts until the next Enter or a new backend.
    _isEnterFailed = _isAuthFailed;
    if (!_isEnterFailed) {
        ChangeState(AuthState::GetUserInfo);
    } else {
        // With the offline backend, code 5001 leads to WaitSelect; any other code ends the login
        // with the failure kept.
        ChangeState(account->NeedsLogin(_errorCode) ? AuthState::WaitSelect : AuthState::End);
    }
}

Routine AccountWrapper::WaitSelectState(std::shared_ptr<IAccount>) {
    _isAuthFailed = _isCanceled = false;
    // Drops the choice of an earlier round; otherwise a canceled login would start again at once
    // with the same type instead of waiting for the player.
    _selectedLoginType.reset();
    co_await Until([this] { return _selectedLoginType.has_value(); });
    ChangeState(AuthState::Login);
}

Routine AccountWrapper::LoginState(std::shared_ptr<IAccount> account) {
    ClearFailure();
    _isCanceled = false;
    co_await account->LoginState(*_selectedLoginType, {}, Bind(this, [this](int code, const std::string& message) {
        // A cancel is not kept as a failure: the error code stays Succeeded, and the player goes
        // back to the choice.
        _isCanceled = code == VHA::CODE_USER_CANCELED;
        if (!_isCanceled) {
            KeepFailure(code, message);
        }
    }));

    // The frame in which the login state machine sees the outcome.
    co_await NextFrame();
    ChangeState(_isCanceled ? AuthState::WaitSelect : IsAuthFailed() ? AuthState::End : AuthState::GetUserInfo);
}

Routine AccountWrapper::GetUserInfoState(std::shared_ptr<IAccount> account) {
    ClearFailure();
    co_await account->GetUserInfoState({}, Bind(this, &AccountWrapper::KeepFailure));
    // Success and failure both end here; GetState tells them apart by _isAuthFailed.
    ChangeState(AuthState::End);
}

Routine AccountWrapper::ErrorState(std::shared_ptr<IAccount>) {
    ChangeState(AuthState::End);
    co_await NextFrame();
}

void AccountWrapper::ClearFailure() {
    _isAuthFailed = false;
    _errorCode = Succeeded;
    _message.clear();
}

void AccountWrapper::KeepFailure(int errorCode, const std::string& message) {
    _isAuthFailed = true;
    // Code 5001 is kept as it is, while a failure that comes with Succeeded becomes -1.
    _errorCode = errorCode == Succeeded ? UnnamedFailure : errorCode;
    _message = message;
}

} // namespace Tamsel
