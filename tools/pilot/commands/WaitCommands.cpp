// Letting time pass, and checking what is there.

#include "pilot/screen/Finger.h"
#include "pilot/script/Command.h"
#include "pilot/session/SceneNames.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

const Command wait("wait", "SECONDS | TARGET", [](Session& session, Arguments& arguments) {
    if (arguments.NextIsNumber()) {
        session.StepSeconds(arguments.TakeNumber("SECONDS"));
    } else {
        Finger(session).Locate(Target(arguments));
    }
});

const Command waitGone("wait gone", "TARGET", [](Session& session, Arguments& arguments) {
    const Target target(arguments);
    if (!session.StepUntil([&] { return !target.IsVisible(); })) {
        throw Failure("{} is still visible", target.Name());
    }
});

const Command waitScene("wait scene", "NAME", [](Session& session, Arguments& arguments) {
    const std::string name = arguments.TakeText("NAME");
    if (!session.StepUntil([&] { return SceneNames::IsShowing(name); })) {
        throw Failure("the scene {} has not come up", name);
    }
});

const Command waitQuit(
    "wait quit", "",
    [](Session& session, Arguments&) {
        session.EnsureStarted();
        if (!session.StepUntil(&Runtime::QuitRequested)) {
            throw Failure("the game has not quit");
        }
        session.Quit();
    },
    Command::Needs::Nothing);

const Command timeout(
    "timeout", "SECONDS",
    [](Session& session, Arguments& arguments) { session.SetTimeout(arguments.TakeNumber("SECONDS")); },
    Command::Needs::Nothing);

const Command expect("expect", "TARGET", [](Session&, Arguments& arguments) {
    if (const Target target(arguments); !target.IsVisible()) {
        throw Failure("{} is not visible", target.Name());
    }
});

const Command expectNo("expect no", "TARGET", [](Session&, Arguments& arguments) {
    if (const Target target(arguments); target.IsVisible()) {
        throw Failure("{} is visible at {}", target.Name(), PlaceText(target.Find().front().point));
    }
});

const Command expectError(
    "expect error", "TEXT",
    [](Session& session, Arguments& arguments) { session.Errors().Expect(arguments.TakeRest("TEXT")); },
    Command::Needs::Nothing);

const Command allowError(
    "allow error", "TEXT",
    [](Session& session, Arguments& arguments) { session.Errors().Allow(arguments.TakeRest("TEXT")); },
    Command::Needs::Nothing);

} // namespace
} // namespace Tamsel::Pilot
