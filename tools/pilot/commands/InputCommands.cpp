// What a player can do with a finger and the keys.

#include "engine/input/InputQueue.h"
#include "engine/render/Screen.h"
#include "pilot/screen/Finger.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

const Command tap("tap", "[over] TARGET", [](Session& session, Arguments& arguments) {
    Finger finger(session);
    finger.Tap(finger.Aim(arguments));
});

// The finger stays down when the command ends. Move and release each build a Finger of their own,
// so the touch cannot live in this local one.
const Command press("press", "[over] TARGET", [](Session& session, Arguments& arguments) {
    Finger finger(session);
    finger.Press(finger.Aim(arguments));
});

// Takes a plain target, without the "over" form that the commands using Aim accept.
const Command move("move", "TARGET", [](Session& session, Arguments& arguments) {
    Finger finger(session);
    finger.MoveTo(finger.Locate(Target(arguments)));
});

const Command release("release", "", [](Session& session, Arguments&) { Finger(session).Release(); });

const Command hold("hold", "[over] TARGET SECONDS", [](Session& session, Arguments& arguments) {
    Finger finger(session);
    finger.Press(finger.Aim(arguments));
    // The game plays on for this time between press and release, which is what makes it a hold.
    session.StepSeconds(arguments.TakeNumber("SECONDS"));
    finger.Release();
});

const Command swipe("swipe", "[over] TARGET DX DY", [](Session& session, Arguments& arguments) {
    Finger finger(session);
    const Vec2 from = finger.Aim(arguments);
    const float right = arguments.TakeNumber("DX");
    const float down = arguments.TakeNumber("DY");
    // DY counts downwards while y grows upwards, hence the minus: from (300, 400), DX 100 and DY
    // 50 end at (400, 350).
    finger.Swipe(from, from + Vec2(right, -down));
});

const Command pinch("pinch", "FACTOR", [](Session& session, Arguments& arguments) {
    const float factor = arguments.TakeNumber("FACTOR");
    // Refused before anything is queued, so a bad factor leaves no half-made pinch behind.
    if (factor <= 0) {
        throw Failure("FACTOR must be above 0");
    }
    InputQueue::Pinch(Screen::Size() / 2.0f, factor);
    Finger(session).Deliver();
});

const Command type("type", "TEXT", [](Session& session, Arguments& arguments) {
    if (!Input::IsEnteringText()) {
        throw Failure("no field is taking text; tap one first");
    }
    InputQueue::TypeText(arguments.TakeRest("TEXT"));
    Finger(session).Deliver();
});

// The key is a template parameter, so that each command below can pass a plain function pointer.
template <Key Pressed> void PressKey(Session& session, Arguments& arguments) {
    for (int times = arguments.IsEmpty() ? 1 : arguments.TakeCount("TIMES"); times > 0; --times) {
        InputQueue::PressKey(Pressed);
        Finger(session).Deliver();
        // Each press gets a frame of its own: "back 3" is three deliveries and three steps, not
        // one burst.
        session.Step();
    }
}

const Command back("back", "[TIMES]", &PressKey<Key::Back>);
const Command enter("enter", "[TIMES]", &PressKey<Key::Enter>);
const Command erase("erase", "[TIMES]", &PressKey<Key::Backspace>);

} // namespace
} // namespace Tamsel::Pilot
