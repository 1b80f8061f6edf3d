#pragma once

#include "api/account/IAccount.h"

namespace Tamsel {

/// An account for development that needs no SDK: it makes up its ids and keeps them in the framework's files.
class NotQuillAccount final : public IAccount, public Trackable {
public:
    static constexpr int ErrorCodeNeedsLogin = 5001;

    std::string VhResultJsonString() const override { return _resultJson; }
    std::string VhMessage() const override { return _message; }
    std::string VhSn() const override { return _identity.serial; }
    std::string VhToken() const override { return _identity.token; }
    std::string VhaCode() const override;
    Tamsel::LoginType LoginType() const override { return Tamsel::LoginType::Guest; }
    bool IsLogined() const override { return _loginType.has_value(); }
    bool NeedsLogin(int errorCode) const override { return errorCode == ErrorCodeNeedsLogin; }

    Routine EnterState(Action<> onSucceeded, OnAccountFailed onFailed) override;
    Routine LoginState(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed) override;
    Routine GetUserInfoState(Action<> onSucceeded, OnAccountFailed onFailed) override;
    Routine ChangeAccount(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed) override;

private:
    std::optional<Tamsel::LoginType> _loginType;

    // As they are stored; the identity is derived from them.
    std::string _vhsn;
    std::string _vhtoken;

    AccountIdentity _identity;
    std::string _resultJson;
    std::string _message;
};

} // namespace Tamsel
