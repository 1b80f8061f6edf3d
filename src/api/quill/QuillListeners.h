#pragma once

#include "api/account/IAccount.h"
#include "platform/publisher/VHAccount.h"

namespace Tamsel {

/// Base of the objects that start one request of the publisher's SDK and hear its result. They are made with
/// std::make_shared, since the SDK keeps them until it has answered.
class QuillBase : public VHA::IVHListener, public std::enable_shared_from_this<QuillBase> {
public:
    void OnResult(const VHA::VHResult& result) override;
    std::string ErrorMessage() const;

    // Of the last result
    VHA::VHRequestTypeTag VhRequestTag{};
    JsonValue ResultJson;
    int ErrorCode = 0;

protected:
    const Ref<VHA::VHAccount> Account = VHA::VHAccount::Instance();
};

/// A request that ends in the player's identity or in a failure. A result of the wrong kind is a failure, whatever
/// its code.
class QuillRequest : public QuillBase {
public:
    using OnSucceeded = Action<const AccountIdentity&>;

    void OnResult(const VHA::VHResult& result) override;

protected:
    /// Keeps the callbacks, and gives the listener for the SDK.
    VHA::VHAccount::Listener Listen(OnSucceeded onSucceeded, OnAccountFailed onFailed);
    virtual bool Expects(VHA::VHRequestTypeTag tag) const = 0;

private:
    OnSucceeded _onSucceeded;
    OnAccountFailed _onFailed;
};

/// Checks the login that the SDK keeps.
class QuillEnter final : public QuillRequest {
public:
    void Start(OnSucceeded onSucceeded, OnAccountFailed onFailed);

private:
    bool Expects(VHA::VHRequestTypeTag tag) const override;
};

/// Logs in with one type of account.
class QuillLogin final : public QuillRequest {
public:
    void Start(VHA::VHLoginType loginType, OnSucceeded onSucceeded, OnAccountFailed onFailed);

private:
    bool Expects(VHA::VHRequestTypeTag tag) const override;
};

/// Reads who is logged in.
class QuillGetUserInfo final : public QuillRequest {
public:
    void Start(OnSucceeded onSucceeded, OnAccountFailed onFailed);

private:
    bool Expects(VHA::VHRequestTypeTag tag) const override;
};

} // namespace Tamsel
