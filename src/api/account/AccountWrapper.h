#pragma once

#include "api/account/IAccount.h"
#include "framework/auth/IVhListenerState.h"

namespace Tamsel {

/// The game's one account. When the framework's boot asks who the player is, it takes its backend through the login;
/// LoginStateMachine runs beside it, watches its flags and brings it the player's choice.
class AccountWrapper final : public Trackable, public KestroFW::LoginStateProvider, public KestroFW::IVhListenerState {
public:
    NESTED_ENUM(AuthState, int32_t, None, Enter, WaitSelect, Login, GetUserInfo, Error, End);

    static const std::shared_ptr<AccountWrapper>& Instance();

    /// Creates the backend unless there is one: the SDK's, or the offline one if the deployment asks for that.
    void Init();
    void Init(std::shared_ptr<IAccount> account);
    void Dispose() { _account = nullptr; }

    /// Hands over the type to log in with.
    void Login(Tamsel::LoginType loginType) { _selectedLoginType = loginType; }
    void Logout(Action<> onSucceeded, Action<const std::string&> onFailed);

    /// Restarts the framework's boot, if it is logged out or has failed.
    void StartReauthentication();
    Routine ChangeAccount(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed);

    /// A failure takes the API client's common road.
    void CheckNewUser(Action<bool> onSucceeded);

    /// Unknown without a backend.
    Tamsel::LoginType LoginType() const;

    /// The framework is authenticated.
    bool IsLogined() const;
    bool IsAuthFailed() const;
    bool IsEnterFailed() const { return _isEnterFailed; }

    /// True for one frame after the player has canceled the SDK's login.
    bool IsCanceled() const { return _isCanceled; }
    void SetIsCanceled(bool canceled) { _isCanceled = canceled; }
    bool NeedsLogin() const { return _state == AuthState::WaitSelect; }

    Routine GetState(Action<const IVhListenerState&> callback) override;

    // A failed login may drop the backend before the framework reads these.
    bool IsDone() const override { return _account && _account->IsDone(); }
    int VhErrorCode() const override { return _errorCode; }
    VHA::VHRequestTypeTag VhRequestTag() const override { return Read(&IAccount::VhRequestTag); }
    std::string VhResultJsonString() const override { return Read(&IAccount::VhResultJsonString); }
    std::string VhMessage() const override { return _message; }
    std::string VhSn() const override { return Read(&IAccount::VhSn); }
    std::string VhToken() const override { return Read(&IAccount::VhToken); }
    std::string VhaCode() const override { return Read(&IAccount::VhaCode); }

private:
    template <class T> T Read(T (IAccount::*value)() const) const { return _account ? (*_account.*value)() : T{}; }

    void ChangeState(AuthState state);
    Routine UpdateStateMachine(std::shared_ptr<IAccount> account);
    Routine EnterState(std::shared_ptr<IAccount> account);
    Routine WaitSelectState(std::shared_ptr<IAccount> account);
    Routine LoginState(std::shared_ptr<IAccount> account);
    Routine GetUserInfoState(std::shared_ptr<IAccount> account);
    Routine ErrorState(std::shared_ptr<IAccount> account);

    void ClearFailure();
    void KeepFailure(int errorCode, const std::string& message);

    std::shared_ptr<IAccount> _account;
    AuthState _state = AuthState::None;

    /// The routine of each state, while GetState runs.
    std::map<AuthState, Routine (AccountWrapper::*)(std::shared_ptr<IAccount>)> _dic;
    std::optional<Tamsel::LoginType> _selectedLoginType;
    int _errorCode = Succeeded;
    std::string _message;
    bool _isAuthFailed = false;
    bool _isEnterFailed = false;
    bool _isCanceled = false;
};

} // namespace Tamsel
