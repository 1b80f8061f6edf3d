/*
 * Runs the login as a loop over phases, each a coroutine that awaits the account wrapper or the
 * player and then names its successor. A first run begins with Init, a later one with Retry, which
 * starts authentication anew and joins the same path. Phases share the chosen login type and the
 * new-user flag. A guest who has finished the intro battle goes Select, Login, NewUserCheck,
 * DeleteUser, Logout, Login, GetTutorial, End.
 */
#include "app/account/LoginStateMachine.h"

#include "api/account/AccountWrapper.h"
#include "app/account/UserDeleteStateMachine.h"
#include "app/main/GameMainManager.h"
#include "userdata/TutorialManager.h"

namespace Tamsel {
namespace {

constexpr float SecondsAfterReset = 1;

AccountWrapper& Account() {
    return *AccountWrapper::Instance();
}

} // namespace

Routine LoginStateMachine::Run(bool first) {
    InitStateMachine(first ? LoginPhase::Init : LoginPhase::Retry);
    co_await UpdateStateMachine();
    _map.clear();
    // Set after a failure too, since Error also leads to End: it tells that the machine has
    // stopped, not that the player is logged in.
    _isCompleted = true;
}

void LoginStateMachine::InitStateMachine(LoginPhase begin) {
    using enum LoginPhase;
    using Machine = LoginStateMachine;
    _map = {
        {Init, &Machine::InitState},
        {Enter, &Machine::EnterState},
        {Select, &Machine::SelectState},
        {Login, &Machine::LoginState},
        {GetTutorial, &Machine::GetTutorialState},
        {NewUserCheck, &Machine::NewUserCheckState},
        {DeleteUser, &Machine::DeleteState},
        {Error, &Machine::ErrorState},
        {Logout, &Machine::LogoutState},
        {Retry, &Machine::RetryState},
    };
    ChangeState(begin);
}

// Only records the phase. The loop enters it once the current routine has returned, so statements
// after this call still run, as in LoginState and ErrorState.
void LoginStateMachine::ChangeState(LoginPhase phase) {
    Log::Debug("<color=#00d>ChangeState : {}</color>", EnumName(phase));
    _phase = phase;
}

Routine LoginStateMachine::UpdateStateMachine() {
    while (_phase != LoginPhase::End) {
        co_await (this->*_map.at(_phase))();
    }
}

Routine LoginStateMachine::InitState() {
    Account().Init();
    ChangeState(LoginPhase::Enter);
    co_return;
}

Routine LoginStateMachine::EnterState() {
    // Any of the three outcomes ends the wait. A failed authentication is tested first and so wins
    // over the others; a failed entry opens the login window only if the wrapper needs a login.
    co_await Until([] { return Account().IsAuthFailed() || Account().IsLogined() || Account().IsEnterFailed(); });
    if (Account().IsAuthFailed()) {
        ChangeState(LoginPhase::Error);
    } else if (Account().IsLogined()) {
        ChangeState(LoginPhase::GetTutorial);
    } else {
        ChangeState(Account().NeedsLogin() ? LoginPhase::Select : LoginPhase::Error);
    }
}

Routine LoginStateMachine::SelectState() {
    // A cancelled login comes back here with the old choice still set, which would end the wait
    // below before the player has chosen.
    _loginType.reset();
    GameMainManager::Instance()->ShowLoginWindow(Bind(this, &LoginStateMachine::OnSelected));
    co_await Until([this] { return _loginType.has_value(); });
    GameMainManager::Instance()->CloseLoginWindow();
    _needsCheckNewUser = _loginType == LoginType::Guest;
    ChangeState(LoginPhase::Login);
}

Routine LoginStateMachine::LoginState() {
    GameMainManager::Instance()->SetNowLoading(true);
    Account().Init();
    Account().Login(*_loginType);
    while (!Account().IsAuthFailed() && !Account().IsLogined() && !Account().IsCanceled()) {
        // After a reset the wrapper begins to wait, and forgets the type, only when it has been handed over already.
        if (Account().NeedsLogin()) {
            Account().Login(*_loginType);
        }
        co_await NextFrame();
    }

    if (Account().IsAuthFailed()) {
        ChangeState(LoginPhase::Error);
    } else if (Account().IsLogined()) {
        ChangeState(_needsCheckNewUser ? LoginPhase::NewUserCheck : LoginPhase::GetTutorial);
    } else {
        // Neither failed nor logged in means cancelled, so the player chooses again.
        ChangeState(LoginPhase::Select);
    }
    GameMainManager::Instance()->SetNowLoading(false);
}

Routine LoginStateMachine::GetTutorialState() {
    co_await TutorialManager::Instance()->LoadAndWait();
    ChangeState(LoginPhase::End);
}

Routine LoginStateMachine::NewUserCheckState() {
    // Cleared so that the login after a reset goes on to GetTutorial instead of repeating this
    // check.
    _needsCheckNewUser = false;
    co_await TutorialManager::Instance()->LoadAndWait();
    ChangeState(TutorialManager::Instance()->IsEnd(TutorialId::IntroBattle) ? LoginPhase::DeleteUser : LoginPhase::End);
}

Routine LoginStateMachine::DeleteState() {
    co_await UserDeleteStateMachine::ResetUser();
    co_await Seconds(SecondsAfterReset);
    ChangeState(LoginPhase::Logout);
}

Routine LoginStateMachine::LogoutState() {
    _hasError = false;
    Account().Logout({}, Bind(this, [this](const std::string& message) {
                         _hasError = true;
                         _errorMessage = message;
                     }));
    // Either the error callback or the end of the login releases the wait; the flag is cleared
    // before Logout so that an earlier error cannot.
    co_await Until([this] { return _hasError || !Account().IsLogined(); });
    Account().Dispose();
    if (_hasError) {
        ChangeState(LoginPhase::Error);
        co_return;
    }
    Account().StartReauthentication();
    // This path skips the login window, and LoginState reads the type without testing that there
    // is one.
    _loginType = LoginType::Guest;
    ChangeState(LoginPhase::Login);
}

Routine LoginStateMachine::ErrorState() {
    ChangeState(LoginPhase::End);
    Account().Dispose();
    co_return;
}

Routine LoginStateMachine::RetryState() {
    Account().Dispose();
    Account().StartReauthentication();
    ChangeState(LoginPhase::Init);
    co_return;
}

} // namespace Tamsel
