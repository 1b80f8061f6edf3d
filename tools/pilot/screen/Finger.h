#pragma once

#include "pilot/screen/Target.h"

namespace Tamsel::Pilot {

class Session;

/// The player's finger. Each gesture steps the game until it has been delivered.
class Finger {
public:
    explicit Finger(Session& session) : _session(session) {}

    /// Takes "[over] TARGET" and waits, as a player would, until the target is visible, has come to rest and would
    /// take the touch. With "over" it need only be visible, and whatever lies on top of it gets the touch.
    Vec2 Aim(Arguments& arguments);

    /// The same, unless `stop` comes true first: then nothing.
    std::optional<Vec2> AimUnless(Arguments& arguments, const Function<bool()>& stop);

    /// Waits only until the target is visible.
    Vec2 Locate(const Target& target);

    void Press(Vec2 point);

    /// Slides there over a few frames, passing over what lies between.
    void MoveTo(Vec2 point);
    void Release();

    void Tap(Vec2 point);
    void Swipe(Vec2 from, Vec2 to);

    /// Steps until all queued input has been taken.
    void Deliver();

private:
    Session& _session;
};

} // namespace Tamsel::Pilot
