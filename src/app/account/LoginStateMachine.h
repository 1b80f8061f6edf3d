#pragma once

#include "Prelude.h"
#include "api/account/LoginType.h"

namespace Tamsel {

/// Brings the player from the splash screen to a logged-in client, once. It shows no failure: the framework's boot
/// reports that to the screen, and the machine merely ends.
class LoginStateMachine : public Trackable {
public:
    NESTED_ENUM(LoginPhase, int32_t, None, Init, Enter, Select, Login, GetTutorial, NewUserCheck, DeleteUser, Logout,
                Error, End, Retry);

    /// Without `first` it has the framework authenticate again.
    Routine Run(bool first);
    bool IsCompleted() const { return _isCompleted; }

private:
    void InitStateMachine(LoginPhase begin);
    void ChangeState(LoginPhase phase);
    Routine UpdateStateMachine();

    Routine InitState();
    Routine EnterState();
    Routine SelectState();
    Routine LoginState();
    Routine GetTutorialState();
    Routine NewUserCheckState();
    Routine DeleteState();
    Routine LogoutState();
    Routine ErrorState();
    Routine RetryState();

    void OnSelected(LoginType loginType) { _loginType = loginType; }

    /// The routine of each phase, while the machine runs.
    std::map<LoginPhase, Routine (LoginStateMachine::*)()> _map;
    LoginPhase _phase = LoginPhase::None;
    bool _isCompleted = false;

    // Of the logout
    bool _hasError = false;
    std::string _errorMessage;

    /// Choosing Guest means to start anew, so a guest who has played before is reset.
    bool _needsCheckNewUser = false;
    std::optional<LoginType> _loginType;
};

} // namespace Tamsel
