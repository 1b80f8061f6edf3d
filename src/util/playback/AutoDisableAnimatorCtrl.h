#pragma once

#include "engine/animation/Animator.h"
#include "util/playback/PlayModule.h"

namespace Tamsel {

/// Plays a state and switches the animator off once whatever it then plays has run through. Every play drops the
/// pending end handlers. Delays are in seconds, and the first frame shows meanwhile.
class AutoDisableAnimatorCtrl : public PlayMotionModuleCtrlObject {
    DESCRIBED(AutoDisableAnimatorCtrl, PlayMotionModuleCtrlObject);

public:
    /// The one on this node unless another is set; null when there is none, and then nothing plays.
    Ref<Animator> RefAnimator() const;
    void SetRefAnimator(Ref<Animator> animator) { _refAnimator = std::move(animator); }

    const RoutineHandle& PlayProc() const { return _playProc; }
    bool IsPlaying() const override { return static_cast<bool>(_playProc); }

    using PlayMotionModuleCtrlObject::Play;
    void Play(float delay = 0) override;
    void Play(const std::string& name, float delay = 0) override;
    void Play(const std::string& name, int layer, float delay);

    /// Waits for the end of a state that a parameter has started.
    void CheckLayerPlaying(int layer);
    void SetValue(const std::string& key, int value);

    /// Poses the animator, by default in the default state, and leaves it switched off.
    void SetFirstFrame(const std::string& name = {}, int layer = 0);
    static void SetFirstFrame(const Ref<Animator>& animator, const std::string& name, int layer = 0);

protected:
    void WhenCreated() override;

    std::string _defAnimeName = "Action";

private:
    Routine ProcPlay(std::string name, int layer, float delay);
    Routine ProcWait(int layer);
    void FinishProc();

    Ref<Animator> _refAnimator;
    RoutineHandle _playProc;
};

} // namespace Tamsel
