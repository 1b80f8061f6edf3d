// Texts that a script notes down and finds again later: a figure that it cannot know beforehand, such as a purse after
// a reward that depends on how the battle went, must still read the same after a step that should change nothing.

#include "pilot/screen/Sight.h"
#include "pilot/screen/Target.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

#include <map>

namespace Tamsel::Pilot {
namespace {

std::string TextOf(const Target& target) {
    const std::vector<Spot> spots = target.Find();
    if (spots.empty()) {
        throw Failure("{} is not visible", target.Name());
    }
    for (const Seen& seen : LookAtScreen()) {
        if (seen.node == spots.front().node && !seen.text.empty()) {
            return seen.text;
        }
    }
    throw Failure("{} shows no text", target.Name());
}

std::map<std::string, std::string>& Noted() {
    static std::map<std::string, std::string> noted;
    return noted;
}

const Command remember("remember", "NAME TARGET", [](Session& session, Arguments& arguments) {
    const std::string name = arguments.TakeText("NAME");
    const Target target(arguments);
    const std::string text = TextOf(target);
    session.Say(fmt::format("Remembered {} as \"{}\"", name, text));
    Noted()[name] = text;
});

const Command expectRemembered("expect remembered", "NAME TARGET", [](Session&, Arguments& arguments) {
    const std::string name = arguments.TakeText("NAME");
    const Target target(arguments);
    const auto found = Noted().find(name);
    if (found == Noted().end()) {
        throw Failure("nothing was remembered as {}", name);
    }
    if (const std::string text = TextOf(target); text != found->second) {
        throw Failure("{} says \"{}\", not \"{}\" as it did", target.Name(), text, found->second);
    }
});

} // namespace
} // namespace Tamsel::Pilot
