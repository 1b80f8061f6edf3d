#pragma once

#include "engine/animation/Animator.h"
#include "util/playback/PlayModule.h"

namespace Tamsel {

/// Plays one state of an animator and calls back once it has run through or has given way to another. Windows derive
/// from it to open and close. Delays are in seconds.
///
/// A play activates the node, and drops the handlers of a play that is still running. A play that cannot run, for want
/// of an animator or under an inactive parent, ends in the next frame, so that the handler attached after the call
/// is heard. A play made from the module's own end handler shows, but is not waited for.
class AnimatorCtrl : public PlayMotionModuleCtrlObject {
    DESCRIBED(AnimatorCtrl, PlayMotionModuleCtrlObject);

public:
    /// The one on this node unless another is set; null when there is none, and then nothing plays.
    Ref<Animator> RefAnimator() const;
    void SetRefAnimator(Ref<Animator> animator) { _refAnimator = std::move(animator); }

    /// Replaces the clip named `key`, for this animator alone.
    void SetClip(const std::string& key, std::shared_ptr<const AnimationClip> clip);

    float PlaySpeed() const override;
    void SetPlaySpeed(float speed) override;

    int PlayAnimeLayer() const { return _playAnimeLayer; }
    void SetPlayAnimeLayer(int layer) { _playAnimeLayer = layer; }
    int PlayAnimeHash() const { return _playAnimeHash; }
    const RoutineHandle& PlayProc() const { return _playProc; }

    /// Stays true when a deactivation has cut the play short, until the next one ends; true too while a play that
    /// could not run waits for its end.
    bool IsPlaying() const override { return static_cast<bool>(_playProc) || _lateEnd.IsActive(); }
    bool IsPlaying(AnimatorName state, int layer = 0) const;
    bool IsCurrentAnimationPlaying(int layer = 0) const;
    bool IsCurrentAnimation(AnimatorName state, int layer = 0) const;

    using PlayMotionModuleCtrlObject::Play;
    void Play(float delay = 0) override;
    void Play(const std::string& name, float delay = 0) override;
    void Play(AnimatorName state, int layer, float delay);
    void Play(const std::string& name, int layer, float delay) { Play(AnimatorName(name), layer, delay); }
    void Play(const char* name, int layer, float delay) { Play(AnimatorName(name), layer, delay); }

    /// Plays, and waits while the play runs on an active node.
    Routine PlayToEnd(std::string name);

    /// Waits for the end of what is playing already: of that state, or with 0 of any.
    void CatchFinish(int hash = 0, int layer = 0);

    /// Plays, by default the default state, and switches the animator off at the end.
    void ShotAndDisable(const std::string& name = {});
    void ReshotAndDisable(const std::string& name = {});

    // These pose the animator and leave it switched off.

    void SetFirstFrame() { SetFirstFrame(_defAnimeName); }
    void SetLastFrame() { SetLastFrame(_defAnimeName); }
    void SetFirstFrame(const std::string& name, int layer = 0) { SetFirstFrame(RefAnimator(), name, layer); }
    void SetLastFrame(const std::string& name, int layer = 0) { SetLastFrame(RefAnimator(), name, layer); }
    static void SetFirstFrame(const Ref<Animator>& animator, const std::string& name, int layer = 0);
    static void SetLastFrame(const Ref<Animator>& animator, const std::string& name, int layer = 0);
    /// As the default state stands `seconds` into its play.
    void SetFrameAt(float seconds);

    /// Halts the animator at the start of a state, through which SetPlayTime then scrubs.
    void BeginPlayTimeCtrl(const std::string& name, int layer = 0);
    void SetPlayTime(float normalizeTime);

    void SetBool(const std::string& paramName, bool value);
    void SetValue(const std::string& paramName, int value);
    void SetTrigger(AnimatorName trigger);
    void ResetTrigger(AnimatorName trigger);

    /// Runs at the end of every play, before the handlers.
    virtual void Dispose();

protected:
    void WhenCreated() override;

    std::string _defAnimeName = "Action";

private:
    bool IsPlayingTarget() const { return IsPlaying(_playAnimeHash, _playAnimeLayer); }
    Routine ProcPlay(std::string name, int hash, int layer, float delay);
    Routine ProcCatchFinish(int hash, int layer);
    void PlayAnimation(AnimatorName state, int layer);
    void FinishAnimation();
    void FinishProc();
    void FinishLater();

    Ref<Animator> _refAnimator;
    int _playAnimeLayer = 0;
    int _playAnimeHash = 0;
    RoutineHandle _playProc;

    /// The end of a play that could not run, due in the next frame.
    Subscription _lateEnd;
};

} // namespace Tamsel
