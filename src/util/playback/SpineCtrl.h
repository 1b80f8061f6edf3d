#pragma once

#include "util/playback/PlayModule.h"

namespace Engine {
class Skeleton;
}

namespace Tamsel {

/// Plays a motion of a skeleton and calls back at its first completion, also when it loops. Delays are in
/// milliseconds, and a new play leaves the pending end handlers attached.
class SpineCtrl : public PlayMotionModuleCtrlObject, public IHadPartsModule {
    DESCRIBED(SpineCtrl, PlayMotionModuleCtrlObject);

public:
    /// The one on this node unless another is set.
    Ref<Skeleton> Skelton() const;

    bool IsPlaying() const override { return _playing; }

    using PlayMotionModuleCtrlObject::Play;
    void Play(float delay = 0) override;
    void Play(const std::string& name, float delay = 0) override;
    void Play(const std::string& name, bool loop, float delay) override;

    /// The place of that bone, or without one of this node.
    Vec3 GetPartsPosition(const std::string& name) override;

protected:
    std::string _defAnimeName = "Action";

private:
    void PlaySpineAnimation(const std::string& name, bool loop);
    void OnComplete();

    Ref<Skeleton> _skelton;
    bool _playing = false;
};

} // namespace Tamsel
