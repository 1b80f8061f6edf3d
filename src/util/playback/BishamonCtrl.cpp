/*
 * Runs an effect and polls it for its end. Play resets the effect and starts it through
 * PlayBishamon, at once or after a delay; one frame later the component is enabled, and EachFrame
 * then watches for the finish. _nextStep holds whichever of these steps is pending, so that
 * Dispose can cancel it.
 */
#include "util/playback/BishamonCtrl.h"

#include "engine/effects/Effect.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"

namespace Tamsel {

DESCRIBE(BishamonCtrl) {}

bool BishamonCtrl::Loop() const {
    const auto effect = BishamonObject();
    return effect && effect->Loop();
}

void BishamonCtrl::SetLoop(bool loop) {
    if (const auto effect = BishamonObject()) {
        effect->SetLoop(loop);
    }
}

bool BishamonCtrl::AutoRun() const {
    const auto effect = BishamonObject();
    return effect && effect->AutoRun();
}

void BishamonCtrl::SetAutoRun(bool autoRun) {
    if (const auto effect = BishamonObject()) {
        effect->SetAutoRun(autoRun);
    }
}

void BishamonCtrl::Init() {
    // Once an effect is found, later calls change nothing; until then each call looks again.
    if (_bishamonObject) {
        return;
    }
    _bishamonObject = GetBishamonEffect();
    if (_bishamonObject) {
        _bishamonObject->Reset();
        _bishamonObject->SetAutoRun(false);
    }
    SetEnabled(false);
    _playing = false;
}

void BishamonCtrl::Play(float delay) {
    Init();
    if (!_bishamonObject) {
        return;
    }
    RemoveBishamonEffect();
    // Has to follow RemoveBishamonEffect, which deactivates the effect's node, by default this
    // very node.
    Owner().SetActive(true);
    _playing = true;
    if (delay <= 0) {
        PlayBishamon();
    } else {
        // A delay of 500 starts the effect after half a second. IsPlaying is already true during
        // the wait.
        _nextStep = UntilDestroyed(AfterSeconds(delay * SecondsPerMillisecond, [this] { PlayBishamon(); }));
    }
}

void BishamonCtrl::Dispose() {
    // Otherwise a delayed start or the enabling could still come after the end.
    _nextStep.Dispose();
    RemoveBishamonEffect();
    _playing = false;
    SetEnabled(false);
}

void BishamonCtrl::EachFrame() {
    if (_playing && _bishamonObject && _bishamonObject->HasFinished()) {
        // Comes before the handlers, so that it does not undo a Play made by one of them.
        Dispose();
        FireAnimationEndOnce();
    }
}

Ref<Effect> BishamonCtrl::GetBishamonEffect() const {
    return GetComponent<Effect>();
}

void BishamonCtrl::RemoveBishamonEffect() {
    if (const auto effect = BishamonObject()) {
        effect->Owner().SetActive(false);
        effect->Reset();
    }
}

void BishamonCtrl::PlayBishamon() {
    if (const auto effect = BishamonObject()) {
        effect->Owner().SetActive(true);
        effect->Start();
    }
    // Waits a frame, so the effect is not asked whether it has finished in the frame that starts
    // it.
    _nextStep = UntilDestroyed(AfterFrames(1, [this] { SetEnabled(true); }));
}

} // namespace Tamsel
