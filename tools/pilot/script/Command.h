#pragma once

#include "pilot/script/Arguments.h"

namespace Tamsel::Pilot {

class Session;

/// One command of the scripts. Defining it at namespace scope, in any file under tools/pilot, is all it takes:
///     const Command back("back", "", [](Session& session, Arguments&) { ... });
/// The name may be several words; the longest that fits a line wins.
class Command {
public:
    using Body = void (*)(Session& session, Arguments& arguments);

    enum class Needs {
        RunningGame,

        /// It may come before the first frame, to prepare for it.
        Nothing,
    };

    Command(std::string_view name, std::string_view usage, Body body, Needs needs = Needs::RunningGame);

    /// Runs one line of a script. Throws Failure.
    static void Run(Session& session, std::string_view line);

    /// Each command with its usage, in alphabetical order.
    static std::vector<std::string> Usages();

private:
    std::string_view _name;
    std::string_view _usage;
    Body _body;
    Needs _needs;
};

} // namespace Tamsel::Pilot
