// Starting the game, and the time that it runs in.

#include "engine/core/Time.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

const Command start(
    "start", "SCENE",
    [](Session& session, Arguments& arguments) {
        session.SetFirstScene(arguments.TakeText("SCENE"));
        session.Quit();
    },
    Command::Needs::Nothing);

// The next command that needs the game starts it again.
const Command restart("restart", "", [](Session& session, Arguments&) { session.Quit(); }, Command::Needs::Nothing);

// Alone it prints the clock to the tick, so that a script can set it back to that time before a battle whose course
// it relies on: the battle's seed is the clock at its start.
const Command clock(
    "clock", "[ISO-TIME | +SECONDS]",
    [](Session& session, Arguments& arguments) {
        if (arguments.IsEmpty()) {
            return session.Say("The clock is " + session.Clock().ToText());
        }
        if (arguments.NextIsNumber()) {
            return session.SetClock(session.Clock().AddSeconds(arguments.TakeNumber("SECONDS")));
        }
        const std::string text = arguments.TakeRest("the time");
        const std::optional<DateTimeOffset> time = DateTimeOffset::FromText(text);
        if (!time) {
            throw Failure("'{}' is no time like 2026-01-05T12:00:00+09:00", text);
        }
        session.SetClock(*time);
    },
    Command::Needs::Nothing);

// The game steps at this many frames a second from here on, as on a device that draws faster or slower; the game time
// that each wait takes stays the same.
const Command frameRate("frame rate", "FRAMES-PER-SECOND", [](Session&, Arguments& arguments) {
    const int frames = static_cast<int>(arguments.TakeNumber("FRAMES-PER-SECOND"));
    if (frames < 1 || frames > 240) {
        throw Failure("a frame rate goes from 1 to 240, not {}", frames);
    }
    Time::SetTargetFrameRate(frames);
});

} // namespace
} // namespace Tamsel::Pilot
