/*
 * Runs the publisher SDK's account requests as routines and keeps the identity they return. Each
 * request goes through Ask, which waits for the listener's answer and then calls the success or
 * failure callback. Only GetUserInfoState and ChangeAccount store the identity; entering and
 * logging in discard it, so the serial, token and code stay as they were until one of those two
 * succeeds.
 */
#include "api/quill/QuillAccount.h"

#include "api/quill/QuillListeners.h"

namespace Tamsel {

using VHA::VHLoginType;

namespace {

/// Starts a request, and calls back from inside the routine once it has been answered.
template <class Request, class... Argument>
Routine Ask(QuillRequest::OnSucceeded onSucceeded, OnAccountFailed onFailed, Argument... argument) {
    // Holds the answer as a call ready to make. The listener's callbacks capture copies of this
    // cell, and the wait below sees what they set, so the copies must share one value.
    const Cell<Action<>> outcome;
    std::make_shared<Request>()->Start(
        argument...,
        [=](const AccountIdentity& identity) { outcome.Set([onSucceeded, identity] { onSucceeded(identity); }); },
        [=](int code, const std::string& message) {
            outcome.Set([onFailed, code, message] { onFailed(code, message); });
        });
    co_await Until([&] { return static_cast<bool>(*outcome); });
    (*outcome)();
}

QuillRequest::OnSucceeded Ignoring(Action<> onSucceeded) {
    return [onSucceeded](const AccountIdentity&) { onSucceeded(); };
}

} // namespace

VHLoginType LoginTypeEx::ToVHLoginType(LoginType type) {
    switch (type) {
    case LoginType::Google:
        return VHLoginType::GooglePlus;
    case LoginType::Twitter:
        return VHLoginType::Twitter;
    // Types without an SDK counterpart log in as a guest. The mapping is therefore not reversible:
    // Unknown becomes the SDK's Guest, which ToLoginType turns into Guest.
    default:
        return VHLoginType::Guest;
    }
}

LoginType VHLoginTypeEx::ToLoginType(VHLoginType type) {
    switch (type) {
    case VHLoginType::GooglePlus:
        return LoginType::Google;
    case VHLoginType::Twitter:
        return LoginType::Twitter;
    case VHLoginType::Guest:
        return LoginType::Guest;
    default:
        return LoginType::Unknown;
    }
}

LoginType QuillAccount::LoginType() const {
    return VHLoginTypeEx::ToLoginType(VHA::VHAccount::Instance()->GetLoginType());
}

bool QuillAccount::NeedsLogin(int errorCode) const {
    return VHA::VHAccount::isAuthCrashError(errorCode);
}

Routine QuillAccount::EnterState(Action<> onSucceeded, OnAccountFailed onFailed) {
    return Ask<QuillEnter>(Ignoring(onSucceeded), onFailed);
}

Routine QuillAccount::LoginState(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed) {
    return Ask<QuillLogin>(Ignoring(onSucceeded), onFailed, LoginTypeEx::ToVHLoginType(loginType));
}

Routine QuillAccount::GetUserInfoState(Action<> onSucceeded, OnAccountFailed onFailed) {
    return Ask<QuillGetUserInfo>(Keeping(onSucceeded), onFailed);
}

Routine QuillAccount::ChangeAccount(Tamsel::LoginType, Action<> onSucceeded, OnAccountFailed onFailed) {
    // The login's own answer carries the identity, so it is kept here without a separate
    // GetUserInfoState.
    return Ask<QuillLogin>(Keeping(onSucceeded), onFailed, VHLoginType::Default);
}

// Stores the identity before calling on, so that the callback already reads the new serial, token
// and code.
Action<const AccountIdentity&> QuillAccount::Keeping(Action<> onSucceeded) {
    return Bind(this, [this, onSucceeded](const AccountIdentity& identity) {
        _identity = identity;
        onSucceeded();
    });
}

} // namespace Tamsel
