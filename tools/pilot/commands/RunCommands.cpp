// Starting the game, and the time that it runs in.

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

const Command clock(
    "clock", "ISO-TIME | +SECONDS",
    [](Session& session, Arguments& arguments) {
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

} // namespace
} // namespace Tamsel::Pilot
