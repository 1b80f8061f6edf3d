/*
 * Shows the login choices, reports a tapped one to the caller, and on closing plays the window out
 * before it tells the caller. Open stores both actions and wires the buttons; Close unwires them
 * again, so the window has to be opened anew before it can report another choice.
 */
#include "api/account/AccountWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

DESCRIBE(AccountWindow) {
    FIELDS(_googleButton, _twitterButton, _animator);
    OPTIONAL_FIELDS(_startButton, _closeButton);
    type.States("_animator", {"In", "Out"});
}

void AccountWindow::Open(Action<LoginType> onClicked, Action<> onClosed) {
    _onClicked = std::move(onClicked);
    _onClosed = std::move(onClosed);
    _animator->Play("In");
    Offer(_startButton, LoginType::Guest);
    Offer(_googleButton, LoginType::Google);
    Offer(_twitterButton, LoginType::Twitter);
    if (_closeButton) {
        ButtonEx::SetOnClick(_closeButton, Bind(this, &AccountWindow::Close));
    }
}

void AccountWindow::Offer(const Ref<Button>& button, LoginType type) {
    if (button) {
        ButtonEx::SetOnClick(button, Bind(this, [this, type] { OnClicked(type); }));
    }
}

void AccountWindow::Close() {
    // Without listeners, a tap during the closing animation can neither choose a login nor close
    // the window a second time.
    for (const Ref<Button>& button : {_startButton, _googleButton, _twitterButton, _closeButton}) {
        if (button) {
            ButtonEx::RemoveAllListeners(button);
        }
    }
    _animator->Play("Out");
    // The window stays active until the animation ends, since switching it off at once would cut
    // the animation short.
    _animator->OnAnimationEnd().Add(this, [this] {
        Owner().SetActive(false);
        _onClosed();
    });
}

} // namespace Tamsel
