#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A graphic with its own way of covering the screen.
struct IFade {
    virtual ~IFade() = default;

    /// From 0, clear, to 1, covered.
    virtual float Range() const = 0;
    virtual void SetRange(float range) = 0;

    /// Set while it uncovers, for a pattern that leaves by the other side.
    virtual void SetMirror(bool mirror) = 0;
};

/// Covers and uncovers the screen with the graphic of its node: through IFade if the node has one, or else by alpha.
/// The cover blocks fingers while any of it shows. It runs on unscaled time. While it covers the screen whole, the
/// pictures drawn beneath it for the first time are decoded off the game's thread (DecodeThreads::SetHides).
class ScreenFade : public Component {
    DESCRIBED(ScreenFade, Component);

public:
    /// Each goes on from the present cover and ends a fade under way; the handle runs while the fade does. The cover
    /// moves in the components' pass of each frame after the call, and `onDone` comes in the frame that reaches the
    /// end, before that frame's routines, which therefore see the fade ended at once. A fade to the cover that is
    /// already there ends, and calls `onDone`, inside the call.
    RoutineHandle FadeIn(float seconds, Action<> onDone = nullptr);
    RoutineHandle FadeOut(float seconds, Action<> onDone = nullptr);

    float Range() const { return _range; }
    void SetRange(float range);

private:
    void WhenCreated() override { SetRange(_range); }
    void WhenEnabled() override { SetRange(_range); }
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    RoutineHandle Begin(float target, float seconds, Action<> onDone);
    Routine Moving();

    float _range = 0;

    /// The fade under way: where it goes, over how long, what it calls at the end and the frame that began it.
    std::optional<float> _target;
    float _seconds = 0;
    Action<> _onDone;
    int _begunFrame = 0;
};

} // namespace Engine
