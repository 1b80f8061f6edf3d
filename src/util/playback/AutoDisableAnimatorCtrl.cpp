/*
 * Plays a state, polls its layer once a frame until the time reaches 1, then switches the animator
 * off and calls the end handlers. The wait does not check which state is current, so a transition
 * to another state prolongs it. Play and CheckLayerPlaying both end up in ProcWait.
 */
#include "util/playback/AutoDisableAnimatorCtrl.h"

#include "engine/reflect/Describe.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

DESCRIBE(AutoDisableAnimatorCtrl) {
    OPTIONAL_FIELDS(_refAnimator);
    FIELDS(_defAnimeName);
}

void AutoDisableAnimatorCtrl::WhenCreated() {
    _playProc = nullptr;
}

Ref<Animator> AutoDisableAnimatorCtrl::RefAnimator() const {
    return _refAnimator ? _refAnimator : GetComponent<Animator>();
}

void AutoDisableAnimatorCtrl::Play(float delay) {
    Play(_defAnimeName, delay);
}

void AutoDisableAnimatorCtrl::Play(const std::string& name, float delay) {
    Play(name, 0, delay);
}

void AutoDisableAnimatorCtrl::Play(const std::string& name, int layer, float delay) {
    // Returns before anything is touched, so pending handlers stay and no end is reported.
    if (!RefAnimator()) {
        return;
    }
    // Clears the handlers too, so a handler for this play has to be attached after the call.
    FinishProc();
    Owner().SetActive(true);
    // Only a delay leaves time in which an old pose would show. This switches the animator off,
    // and ProcPlay switches it on again.
    if (delay > 0) {
        SetFirstFrame(name, layer);
    }
    _playProc = StartRoutine(ProcPlay(name, layer, delay));
}

void AutoDisableAnimatorCtrl::CheckLayerPlaying(int layer) {
    // An animator that is switched off has nothing to wait for. Unlike Play, this keeps the
    // handlers attached so far.
    if (const auto animator = RefAnimator(); animator && animator->IsEnabled()) {
        _playProc = StartRoutine(ProcWait(layer));
    }
}

void AutoDisableAnimatorCtrl::SetValue(const std::string& key, int value) {
    if (const auto animator = RefAnimator()) {
        animator->SetInteger(key, value);
    }
}

void AutoDisableAnimatorCtrl::SetFirstFrame(const std::string& name, int layer) {
    SetFirstFrame(RefAnimator(), name.empty() ? _defAnimeName : name, layer);
}

void AutoDisableAnimatorCtrl::SetFirstFrame(const Ref<Animator>& animator, const std::string& name, int layer) {
    AnimatorCtrl::SetFirstFrame(animator, name, layer);
}

Routine AutoDisableAnimatorCtrl::ProcPlay(std::string name, int layer, float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    if (const auto animator = RefAnimator()) {
        animator->SetEnabled(true);
        animator->Play(name, layer);
    }
    co_await ProcWait(layer);
}

Routine AutoDisableAnimatorCtrl::ProcWait(int layer) {
    // The first frame lets the animator take up the state, and the caller attach its handler.
    const Ref<Animator> animator = RefAnimator();
    do {
        co_await NextFrame();
    } while (animator && animator->CurrentState(layer).normalizedTime < 1);
    // If the animator is missing, the handlers are dropped below without being called.
    if (animator) {
        // Switched off before the handlers run, so they find the animator already at rest.
        animator->SetEnabled(false);
        FireAnimationEndOnce();
    }
    FinishProc();
}

void AutoDisableAnimatorCtrl::FinishProc() {
    _playProc.Stop();
    _onAnimationEnd.Clear();
}

} // namespace Tamsel
