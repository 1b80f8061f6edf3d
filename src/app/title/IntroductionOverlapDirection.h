#pragma once

#include "util/input/ClickableObjectCtrl.h"
#include "util/instances/UniqueInstanceObject.h"
#include "util/playback/EffectHitNotifier.h"

namespace Tamsel {

class AnimatorCtrl;

/// The full-screen picture between the introduction's title and its battle. It takes the title's tap once its
/// animations have run, and at the tap it plays "Hit", lives on through the change to the battle and then removes
/// itself; the battle's first wave waits for it to be gone.
class IntroductionOverlapDirection final : public UniqueInstanceObject<IntroductionOverlapDirection>,
                                           public Battle::Presentation::IEffectHitNotifier {
    DESCRIBED(IntroductionOverlapDirection, Component);

public:
    /// Plays "In"; `onEnd` runs once when it ends.
    void In(Action<> onEnd = {});

    /// Plays "Hit", keeps the picture through scene loads and removes it at the end.
    void Hit();
    bool IsPlaying() const;

    /// The battle tells the picture that it has begun; the picture goes at the end of "Hit" in any case.
    void Out() {}
    void Idle();

    /// Run when the tap area is released while nothing plays.
    const Action<>& OnHit() const override { return _onHit; }
    void SetOnHit(Action<> onHit) override { _onHit = std::move(onHit); }

private:
    void AwakeObject() override;
    void DestoryObject() override { _onHit = nullptr; }
    void EachFrame() override;

    Ref<AnimatorCtrl> _module;
    Ref<Node> _tapCollider;
    Action<> _onHit;
    ClickableObjectCtrl TapArea;
};

} // namespace Tamsel
