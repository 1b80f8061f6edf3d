// Random play, to shake out errors that no journey thought of.

#include "engine/input/InputQueue.h"
#include "engine/render/Screen.h"
#include "pilot/screen/Finger.h"
#include "pilot/screen/Sight.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

#include <random>

namespace Tamsel::Pilot {
namespace {

/// It draws from a source of its own, so the game's random choices do not depend on its own.
class Monkey {
public:
    explicit Monkey(Session& session)
        : _session(session), _finger(session), _random(session.Seed() + session.Frames().count) {}

    void Act() {
        switch (static_cast<Move>(_moves(_random))) {
        case Move::TapControl:
            _finger.Tap(AnyControl());
            break;
        case Move::TapAnywhere:
            _finger.Tap(AnyPoint());
            break;
        case Move::Swipe: {
            const Vec2 from = AnyPoint();
            _finger.Swipe(from, AnyPoint());
            break;
        }
        case Move::Back:
            InputQueue::PressKey(Key::Back);
            _finger.Deliver();
            break;
        }
        _session.StepSeconds(Fraction() * Fraction() * LongestPause);
    }

private:
    enum class Move { TapControl, TapAnywhere, Swipe, Back };
    static constexpr float LongestPause = 1.5f;

    float Fraction() { return std::uniform_real_distribution<float>()(_random); }
    Vec2 AnyPoint() { return Vec2{Fraction(), Fraction()} * Screen::Size(); }

    Vec2 AnyControl() {
        std::vector<Vec2> points;
        for (const Seen& seen : LookAtScreen()) {
            if (TakesTouches(seen.node) && ObstacleTo(seen.node, seen.area.Center()).empty()) {
                points.push_back(seen.area.Center());
            }
        }
        return points.empty() ? AnyPoint() : points[_random() % points.size()];
    }

    Session& _session;
    Finger _finger;
    std::mt19937_64 _random;

    // In the order of Move.
    std::discrete_distribution<> _moves{65, 12, 15, 8};
};

const Command monkey("monkey", "STEPS", [](Session& session, Arguments& arguments) {
    Monkey player(session);
    for (int steps = arguments.TakeCount("STEPS"); steps > 0; --steps) {
        player.Act();
        if (Runtime::QuitRequested()) {
            session.Quit();
            session.EnsureStarted();
        }
    }
});

} // namespace
} // namespace Tamsel::Pilot
