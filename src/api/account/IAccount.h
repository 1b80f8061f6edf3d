#pragma once

#include "Prelude.h"
#include "api/account/LoginType.h"
#include "platform/publisher/VHTypes.h"

namespace Tamsel {

using OnAccountFailed = Action<int /*errorCode*/, const std::string& /*message*/>;

/// Who the player is to the publisher.
struct AccountIdentity {
    std::string serial;
    std::string token;
    std::string code;
};

/// A way to log the player in. Each routine calls exactly one of its callbacks before it ends.
class IAccount {
public:
    virtual ~IAccount() = default;

    virtual bool IsDone() const { return false; }
    virtual VHA::VHRequestTypeTag VhRequestTag() const { return {}; }
    virtual std::string VhResultJsonString() const { return {}; }
    virtual std::string VhMessage() const { return {}; }
    virtual std::string VhSn() const = 0;
    virtual std::string VhToken() const = 0;
    virtual std::string VhaCode() const = 0;
    virtual Tamsel::LoginType LoginType() const = 0;
    virtual bool IsLogined() const { return false; }

    /// A backend tells of a cancel by its error code; see AccountWrapper::IsCanceled.
    virtual bool IsCanceled() const { return false; }

    /// That failure calls for a new login.
    virtual bool NeedsLogin(int errorCode) const = 0;

    /// Checks the login that is kept.
    virtual Routine EnterState(Action<> onSucceeded, OnAccountFailed onFailed) = 0;
    virtual Routine LoginState(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed) = 0;

    /// Reads the serial number, the token and the account code.
    virtual Routine GetUserInfoState(Action<> onSucceeded, OnAccountFailed onFailed) = 0;

    /// Links another account.
    virtual Routine ChangeAccount(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed) = 0;
};

} // namespace Tamsel
