#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Deletes a guest player after two confirmations, and returns to the splash screen for a new login.
///     co_await UserDeleteStateMachine().Run();
class UserDeleteStateMachine : public Trackable {
public:
    NESTED_ENUM(State, int32_t, None, Confirm, Delete, Logout, BackToSplash, End);

    Routine Run();

    /// Deletes the local player and has the server do the same. Ends only when that has succeeded.
    static Routine ResetUser();

private:
    Routine ConfirmState();
    Routine DeleteState();
    Routine LogoutState();
    Routine BackToSplashState();

    State _state = State::None;
};

} // namespace Tamsel
