#pragma once

#include "util/playback/PlayModule.h"

namespace Engine {
class Effect;
}

namespace Tamsel {

/// Plays a composed effect and calls back when it has finished, which a looping one never does. Delays are in
/// milliseconds. The component is enabled only while it watches the effect.
class BishamonCtrl : public PlayModuleCtrlObjectBase, public IPlayModuleLoopable {
    DESCRIBED(BishamonCtrl, PlayModuleCtrlObjectBase);

public:
    bool Loop() const override;
    void SetLoop(bool loop) override;
    bool AutoRun() const;
    void SetAutoRun(bool autoRun);

    bool IsPlaying() const override { return _playing; }
    void Play(float delay = 0) override;

    /// Ends the play without calling back.
    void Dispose();

protected:
    /// Null when there is none.
    Ref<Effect> BishamonObject() const { return _bishamonObject ? _bishamonObject : GetBishamonEffect(); }

    /// Takes charge of the effect, the first time: it is stopped and no longer starts by itself.
    void Init();

    void EachFrame() override;
    virtual Ref<Effect> GetBishamonEffect() const;
    virtual void RemoveBishamonEffect();
    virtual void PlayBishamon();

private:
    Ref<Effect> _bishamonObject;
    bool _playing = false;

    /// The delayed start, or the enabling that follows the start.
    Subscription _nextStep;
};

} // namespace Tamsel
