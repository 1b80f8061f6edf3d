#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Anything that is played and tells when it is done. Callers play first and add their end handler afterwards,
/// since some modules drop what is pending when a new play begins:
///     module->Play();
///     module->OnAnimationEnd().Add(this, &Window::Hide);
class IPlayModuleCtrlBase {
public:
    virtual ~IPlayModuleCtrlBase() = default;

    virtual Event<>& OnAnimationEnd() = 0;
    virtual float PlaySpeed() const = 0;
    virtual void SetPlaySpeed(float speed) = 0;
    virtual bool IsPlaying() const = 0;

    /// The delay is in milliseconds for SpineCtrl and BishamonCtrl, and in seconds for the others.
    virtual void Play(float delay = 0) = 0;
};

class IPlayModuleLoopable {
public:
    virtual ~IPlayModuleLoopable() = default;

    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
};

/// A module whose figure has named parts.
class IHadPartsModule {
public:
    virtual ~IHadPartsModule() = default;

    /// In the world.
    virtual Vec3 GetPartsPosition(const std::string& name) = 0;
};

/// Base of the components that are play modules.
class PlayModuleCtrlObjectBase : public Component, public IPlayModuleCtrlBase {
    DESCRIBED(PlayModuleCtrlObjectBase, Component);

public:
    Event<>& OnAnimationEnd() final { return _onAnimationEnd; }
    float PlaySpeed() const override { return _playSpeed; }
    void SetPlaySpeed(float speed) override { _playSpeed = speed; }

protected:
    static constexpr float SecondsPerMillisecond = 0.001f;

    void WhenDestroyed() override;

    /// Takes the end handlers off and then calls them, so that they may attach new ones.
    void FireAnimationEndOnce();

    Event<> _onAnimationEnd;

private:
    float _playSpeed = 0;
};

/// A module that plays named motions. A subclass that declares a `Play` keeps the others with `using Super::Play`.
class PlayMotionModuleCtrlObject : public PlayModuleCtrlObjectBase {
    DESCRIBED(PlayMotionModuleCtrlObject, PlayModuleCtrlObjectBase);

public:
    using PlayModuleCtrlObjectBase::Play;
    virtual void Play(const std::string& name, float delay = 0) = 0;

    /// Only skeletons can be told to loop; the other modules ignore this form.
    virtual void Play(const std::string& name, bool loop, float delay);

    /// A template, so that `Play("In", 0)` means a delay and `Play("Idle", true)` a loop.
    void Play(const std::string& name, std::same_as<bool> auto loop) { Play(name, loop, 0.0f); }
};

} // namespace Tamsel
