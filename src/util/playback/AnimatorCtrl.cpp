/*
 * Starts an animator state and watches it until its end. Play cancels the earlier wait and starts
 * ProcPlay, which polls the animator once a frame and then calls the end handlers through
 * FinishAnimation. Where no routine can do this, FinishLater sets a timer in its place. _playProc
 * and _lateEnd hold these two kinds of wait; IsPlaying reads both and FinishProc ends both.
 */
#include "util/playback/AnimatorCtrl.h"

#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"

namespace Tamsel {
namespace {

// Switches the animator on just long enough to enter the state and advance it by hand, so the pose
// is set within this call. normalizedTime is a fraction of the state, while seconds is an advance
// on top of it.
void HoldPose(const Ref<Animator>& animator, const std::string& name, int layer, float normalizedTime, float seconds) {
    if (animator) {
        animator->SetEnabled(true);
        animator->Play(name, layer, normalizedTime);
        animator->Update(seconds);
        animator->SetEnabled(false);
    }
}

} // namespace

DESCRIBE(AnimatorCtrl) {
    OPTIONAL_FIELDS(_refAnimator);
    FIELDS(_defAnimeName);
}

void AnimatorCtrl::WhenCreated() {
    _playProc = nullptr;
}

void AnimatorCtrl::Dispose() {
    // From here on IsPlayingTarget matches any state, since hash 0 names none.
    _playAnimeHash = 0;
}

Ref<Animator> AnimatorCtrl::RefAnimator() const {
    return _refAnimator ? _refAnimator : GetComponent<Animator>();
}

void AnimatorCtrl::SetClip(const std::string& key, std::shared_ptr<const AnimationClip> clip) {
    RefAnimator()->OverrideClip(key, std::move(clip));
}

float AnimatorCtrl::PlaySpeed() const {
    const auto animator = RefAnimator();
    return animator ? animator->Speed() : 0;
}

void AnimatorCtrl::SetPlaySpeed(float speed) {
    if (const auto animator = RefAnimator()) {
        animator->SetSpeed(speed);
    }
}

bool AnimatorCtrl::IsPlaying(AnimatorName state, int layer) const {
    // Both parts must hold, so a play is over when its state has run through and also when another
    // state has taken its place.
    return (state.hash == 0 || IsCurrentAnimation(state, layer)) && IsCurrentAnimationPlaying(layer);
}

bool AnimatorCtrl::IsCurrentAnimationPlaying(int layer) const {
    const auto animator = RefAnimator();
    // A normalizedTime of 0.99 still counts as playing, and 1 as run through.
    return animator && animator->CurrentState(layer).normalizedTime < 1;
}

bool AnimatorCtrl::IsCurrentAnimation(AnimatorName state, int layer) const {
    const auto animator = RefAnimator();
    return animator && animator->CurrentState(layer).IsName(state);
}

void AnimatorCtrl::Play(float delay) {
    Play(_defAnimeName, delay);
}

void AnimatorCtrl::Play(const std::string& name, float delay) {
    Play(name, 0, delay);
}

void AnimatorCtrl::Play(AnimatorName state, int layer, float delay) {
    const auto animator = RefAnimator();
    if (!animator) {
        // Nothing can play, but whoever waits for the end still hears it.
        if (IsPlaying()) {
            _onAnimationEnd.Clear();
        }
        FinishProc();
        FinishLater();
        return;
    }
    SetEnabled(true);
    animator->SetEnabled(true);
    // Has to be asked before FinishProc, which resets what IsPlaying reads. Handlers attached
    // while the module was idle are kept and belong to this play.
    if (IsPlaying()) {
        _onAnimationEnd.Clear();
    }
    FinishProc();
    Owner().SetActive(true);
    // Asked after SetActive, because an inactive parent can still keep the node inactive.
    if (Owner().ActiveInHierarchy()) {
        _playProc = StartRoutine(ProcPlay(std::string(state.text), state.hash, layer, delay));
    } else {
        FinishLater();
    }
}

// Ends a pending wait without calling the end handlers.
void AnimatorCtrl::FinishProc() {
    _playProc.Stop();
    _lateEnd.Dispose();
    _lateEnd = {};
}

void AnimatorCtrl::FinishLater() {
    // A timer, since no routine runs on an inactive node; it never fires in the frame that set it.
    _lateEnd = AfterFrames(1, Bind(this,
                                   [this] {
                                       // Cleared before the handlers run, so that IsPlaying is
                                       // false for them and the late end of a play they start is
                                       // not wiped out.
                                       _lateEnd.Dispose();
                                       _lateEnd = {};
                                       FinishAnimation();
                                   }))
                   .UntilDestroyed(*this);
}

Routine AnimatorCtrl::PlayToEnd(std::string name) {
    Play(name);
    // Asks the routine and not IsPlaying: a play that only has a late end has no routine to wait
    // for.
    co_await While([this] { return _playProc.IsRunning(); });
}

// Starts no state and, unlike Play, keeps the handlers of a running play. Without an animator it
// does nothing, so no end is reported.
void AnimatorCtrl::CatchFinish(int hash, int layer) {
    if (!RefAnimator()) {
        return;
    }
    FinishProc();
    if (Owner().ActiveInHierarchy()) {
        _playProc = StartRoutine(ProcCatchFinish(hash, layer));
    } else {
        FinishLater();
    }
}

// Takes the name by value, because the routine outlives the call that started it.
Routine AnimatorCtrl::ProcPlay(std::string name, int hash, int layer, float delay) {
    // Set before the delay, so PlayAnimeHash names the coming state during the wait.
    _playAnimeHash = hash;
    _playAnimeLayer = layer;
    if (delay > 0) {
        co_await Seconds(delay);
    }
    // The name serves only to say which state is missing.
    PlayAnimation(_playAnimeHash == Animator::Hash(name) ? AnimatorName(name) : _playAnimeHash, layer);

    // At least one frame passes, since the caller has yet to attach its handler.
    do {
        co_await NextFrame();
    } while (IsPlayingTarget());
    FinishAnimation();
    // Comes after the handlers, so it also stops a routine that one of them has started through
    // Play.
    FinishProc();
}

Routine AnimatorCtrl::ProcCatchFinish(int hash, int layer) {
    _playAnimeHash = hash;
    _playAnimeLayer = layer;
    do {
        co_await NextFrame();
    } while (IsPlayingTarget());
    FinishAnimation();
    FinishProc();
}

void AnimatorCtrl::PlayAnimation(AnimatorName state, int layer) {
    if (const auto animator = RefAnimator()) {
        animator->Play(state, layer);
        // Advances by no time, so that the state is taken up now and not with the next frame.
        animator->Update(0);
    }
}

void AnimatorCtrl::FinishAnimation() {
    // Comes first, so the handlers find the target already cleared.
    Dispose();
    FireAnimationEndOnce();
}

void AnimatorCtrl::ShotAndDisable(const std::string& name) {
    Play(name.empty() ? _defAnimeName : name);
    // Added after Play, which would drop it together with the handlers of a play still running.
    _onAnimationEnd.Add(this, [this] {
        if (const auto animator = RefAnimator()) {
            animator->SetEnabled(false);
        }
    });
}

void AnimatorCtrl::ReshotAndDisable(const std::string& name) {
    if (const auto animator = RefAnimator()) {
        animator->SetEnabled(true);
    }
    ShotAndDisable(name);
}

void AnimatorCtrl::SetFirstFrame(const Ref<Animator>& animator, const std::string& name, int layer) {
    HoldPose(animator, name, layer, 0, 0);
}

void AnimatorCtrl::SetLastFrame(const Ref<Animator>& animator, const std::string& name, int layer) {
    // Enters the state at its end and advances one second more, where SetFirstFrame uses 0 for
    // both.
    HoldPose(animator, name, layer, 1, 1);
}

void AnimatorCtrl::SetFrameAt(float seconds) {
    HoldPose(RefAnimator(), _defAnimeName, 0, 0, seconds);
}

void AnimatorCtrl::BeginPlayTimeCtrl(const std::string& name, int layer) {
    if (const auto animator = RefAnimator()) {
        _playAnimeLayer = layer;
        // Kept for SetPlayTime, which enters this state anew at each position. Any later play
        // replaces it.
        _playAnimeHash = Animator::Hash(name);
        PlayAnimation(name, layer);
        // Stops the animator's own progress and is also what lets SetPlayTime act; the speed stays
        // 0 until SetPlaySpeed changes it.
        animator->SetSpeed(0);
    }
}

void AnimatorCtrl::SetPlayTime(float normalizeTime) {
    // Ignored while the animator runs at a positive speed. Positions are clamped, so 1.5 poses the
    // end and -0.2 the start.
    if (const auto animator = RefAnimator(); animator && animator->Speed() <= 0) {
        animator->Play(_playAnimeHash, _playAnimeLayer, Math::Clamp01(normalizeTime));
    }
}

// Without an animator, this and the parameter methods below do nothing.
void AnimatorCtrl::SetBool(const std::string& paramName, bool value) {
    if (const auto animator = RefAnimator()) {
        animator->SetBool(paramName, value);
    }
}

void AnimatorCtrl::SetValue(const std::string& paramName, int value) {
    if (const auto animator = RefAnimator()) {
        animator->SetInteger(paramName, value);
    }
}

void AnimatorCtrl::SetTrigger(AnimatorName trigger) {
    if (const auto animator = RefAnimator()) {
        animator->SetTrigger(trigger);
    }
}

void AnimatorCtrl::ResetTrigger(AnimatorName trigger) {
    if (const auto animator = RefAnimator()) {
        animator->ResetTrigger(trigger);
    }
}

} // namespace Tamsel
