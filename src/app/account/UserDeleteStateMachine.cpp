/*
 * Walks a guest through deletion: two confirmations, the reset, the logout and the farewell to the
 * splash screen. Each state's routine sets the next state before it ends, and Run loops until End.
 * ResetUser stands apart from the states, so the login can use it without any dialog.
 */
#include "app/account/UserDeleteStateMachine.h"

#include "api/account/AccountWrapper.h"
#include "api/client/INetworkManager.h"
#include "app/account/Farewell.h"
#include "app/main/GameMainManager.h"
#include "app/scene/SceneID.h"

namespace Tamsel {
namespace {

Routine Ask(const std::string& titleKey, const std::string& messageKey, Flag agreed) {
    return GameMainManager::Instance()->ShowDialogYN(GameMainManager::GetCommonTxt(titleKey),
                                                     GameMainManager::GetCommonTxt(messageKey),
                                                     [agreed](bool yes) { agreed.Set(yes); });
}

} // namespace

Routine UserDeleteStateMachine::Run() {
    using Machine = UserDeleteStateMachine;
    static const std::map<State, Routine (Machine::*)()> Routines = {
        {State::Confirm, &Machine::ConfirmState},
        {State::Delete, &Machine::DeleteState},
        {State::Logout, &Machine::LogoutState},
        {State::BackToSplash, &Machine::BackToSplashState},
    };
    _state = State::Confirm;
    while (_state != State::End) {
        Log::Debug("<color=#0f0>state={}</color>", EnumName(_state));
        co_await (this->*Routines.at(_state))();
    }
}

Routine UserDeleteStateMachine::ResetUser() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->DeleteUserDataCache();
    // The request reports through the flag's setter, and nothing else ends the wait: there is no
    // timeout here.
    const Flag finished;
    main->NetworkManager()->GetUserReset(finished.Setter());
    co_await Until(finished);
}

Routine UserDeleteStateMachine::ConfirmState() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const Flag agreed;
    // For an account that is no guest's the flag stays unset, so the notice leads straight to End.
    if (AccountWrapper::Instance()->LoginType() != LoginType::Guest) {
        co_await main->ShowDialogOK(main->GetCommonTxt("UserDeleteUnavailableTitle"),
                                    main->GetCommonTxt("UserDeleteUnavailableMessage"));
    } else {
        co_await Ask("UserDeleteFirstConfirmTitle", "UserDeleteFirstConfirmMessage", agreed);
    }
    if (agreed) {
        // Both questions write to the same flag. Yes and then no leaves it false, and nothing is
        // deleted; only yes twice leads to Delete.
        co_await Ask("UserDeleteSecondConfirmTitle", "UserDeleteSecondConfirmMessage", agreed);
    }
    _state = agreed ? State::Delete : State::End;
}

Routine UserDeleteStateMachine::DeleteState() {
    // The loading indicator stays on through the logout as well; BackToSplashState turns it off
    // before the message.
    GameMainManager::Instance()->SetNowLoading(true);
    co_await ResetUser();
    _state = State::Logout;
}

Routine UserDeleteStateMachine::LogoutState() {
    const std::shared_ptr<AccountWrapper> account = AccountWrapper::Instance();
    account->Logout({}, {});
    // Disposal and the new authentication wait until the wrapper no longer reports a login.
    co_await While([&] { return account->IsLogined(); });
    account->Dispose();
    account->StartReauthentication();
    _state = State::BackToSplash;
}

Routine UserDeleteStateMachine::BackToSplashState() {
    GameMainManager::Instance()->SetNowLoading(false);
    co_await Farewell::SayAndLeave(GameMainManager::GetCommonTxt("UserDeleteCompleteMessage"), SceneID::Splash);
    _state = State::End;
}

} // namespace Tamsel
