#pragma once

#include "Prelude.h"
#include "api/account/LoginType.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {

class AnimatorCtrl;

/// The window in which a player without a login chooses how to log in. A choice does not close it.
class AccountWindow : public Component {
    DESCRIBED(AccountWindow, Component);

public:
    void Open(Action<LoginType> onClicked, Action<> onClosed = {});
    void Close();

private:
    void Offer(const Ref<Button>& button, LoginType type);
    void OnClicked(LoginType type) { _onClicked(type); }

    Ref<Button> _startButton;
    Ref<Button> _googleButton;
    Ref<Button> _twitterButton;
    Ref<Button> _closeButton;
    Ref<AnimatorCtrl> _animator;

    Action<LoginType> _onClicked;
    Action<> _onClosed;
};

} // namespace Tamsel
