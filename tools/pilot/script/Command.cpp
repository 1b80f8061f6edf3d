/*
 * Keeps a table of commands that enter themselves as they are constructed, and runs a script line
 * by the command whose name it begins with. Run splits the line into words, lets Skip take the
 * name off the front, starts the game when the command needs it, and hands the remaining words to
 * the body, which must use them up.
 */
#include "pilot/script/Command.h"

#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

// Built on first use, so commands at namespace scope can enter themselves in whatever order their
// files are initialised.
std::map<std::string_view, const Command*>& Table() {
    static std::map<std::string_view, const Command*> table;
    return table;
}

} // namespace

// The table keeps this pointer and a view of the name, so both must outlive it.
Command::Command(std::string_view name, std::string_view usage, Body body, Needs needs)
    : _name(name), _usage(usage), _body(body), _needs(needs) {
    if (!Table().emplace(name, this).second) {
        throw std::logic_error(fmt::format("two pilot commands are named '{}'", name));
    }
}

void Command::Run(Session& session, std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) {
        return;
    }
    // From the back, since a name sorts before the longer ones that begin with it.
    const auto found =
        std::find_if(Table().rbegin(), Table().rend(), [&](const auto& entry) { return arguments.Skip(entry.first); });
    // With "wait" and "wait quit" in the table, "wait quit" is tried first.
    if (found == Table().rend()) {
        throw Failure("there is no command '{}'; 'help' lists them", arguments.TakeText("the command"));
    }
    const Command& command = *found->second;
    if (command._needs == Needs::RunningGame) {
        session.EnsureStarted();
        if (Runtime::QuitRequested()) {
            throw Failure("the game has quit; if it should, say 'wait quit'");
        }
    }
    command._body(session, arguments);
    // Checked after the body has run, so a line with a word too many fails although its command
    // has already acted.
    if (!arguments.IsEmpty()) {
        throw Failure("'{}' is too much for: {} {}", arguments.TakeRest(""), command._name, command._usage);
    }
}

std::vector<std::string> Command::Usages() {
    std::vector<std::string> usages;
    for (const auto& [name, command] : Table()) {
        usages.push_back(fmt::format("{} {}", name, command->_usage));
    }
    return usages;
}

} // namespace Tamsel::Pilot
