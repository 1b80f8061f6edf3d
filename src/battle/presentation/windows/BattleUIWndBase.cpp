/*
 * Drives a window through playing in, open and playing out, calling OnOpend and OnClose for
 * derived classes on the way. _playing is true only while the window is fully open, and PlayOut
 * uses it to choose between animating out and hiding at once.
 */
#include "battle/presentation/windows/BattleUIWndBase.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIWndBase) {
    FIELDS(_closeBtn);
}

void BattleUIWndBase::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _closeBtn.SetListener(Bind(this, &Self::OnButtonClose));
}

void BattleUIWndBase::PlayIn(bool enableCancelButton) {
    Owner().SetActive(true);
    // The close button stays off until Opened, which turns it on only if cancelling is allowed.
    _closeBtn.SetEnable(false);
    _playing = false;
    Play(InAnimationName());
    OnAnimationEnd().Add(Bind(this, [this, enableCancelButton] { Opened(enableCancelButton); }));
}

void BattleUIWndBase::Opened(bool enableCancelButton) {
    _playing = true;
    _closeBtn.SetEnable(enableCancelButton);
    OnOpend();
}

void BattleUIWndBase::PlayOut() {
    // A window that is already hidden is left alone, so OnClose does not run for it.
    if (!Owner().ActiveSelf()) {
        return;
    }
    if (_playing) {
        _playing = false;
        _closeBtn.SetEnable(false);
        Play(OutAnimationName());
        OnAnimationEnd().Add(this, &Self::Closed);
        OnClose();
        return;
    }
    // Still playing in: the window goes at once, and the end of its in-animation is no longer heard.
    OnClose();
    OnAnimationEnd().Clear();
    Owner().SetActive(false);
}

void BattleUIWndBase::Closed() {
    OnAnimationEnd().Clear();
    Owner().SetActive(false);
}

} // namespace Tamsel::Battle::Presentation
