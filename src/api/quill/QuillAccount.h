#pragma once

#include "api/account/IAccount.h"

namespace Tamsel {

namespace LoginTypeEx {
VHA::VHLoginType ToVHLoginType(LoginType type);
} // namespace LoginTypeEx

namespace VHLoginTypeEx {
LoginType ToLoginType(VHA::VHLoginType type);
} // namespace VHLoginTypeEx

/// The account of the publisher's SDK.
class QuillAccount final : public IAccount, public Trackable {
public:
    std::string VhSn() const override { return _identity.serial; }
    std::string VhToken() const override { return _identity.token; }
    std::string VhaCode() const override { return _identity.code; }
    Tamsel::LoginType LoginType() const override;
    bool NeedsLogin(int errorCode) const override;

    Routine EnterState(Action<> onSucceeded, OnAccountFailed onFailed) override;
    Routine LoginState(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed) override;
    Routine GetUserInfoState(Action<> onSucceeded, OnAccountFailed onFailed) override;

    /// The SDK offers its own choice of account, whatever the type.
    Routine ChangeAccount(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed) override;

private:
    Action<const AccountIdentity&> Keeping(Action<> onSucceeded);

    AccountIdentity _identity;
};

} // namespace Tamsel
