/*
 * Plays a script line by line, with its includes played in place, and decides whether it passed.
 * PlayScript hands the stream to PlayLines, which calls itself for each include and stops at the
 * first failure. The game is then quit, and the session's complaints are gathered and weighed
 * together with that result.
 */
#include "pilot/script/Script.h"

#include "pilot/screen/Sight.h"
#include "pilot/screen/Tree.h"
#include "pilot/script/Command.h"
#include "pilot/script/Steps.h"
#include "pilot/session/Session.h"

#include <istream>
#include <sstream>

namespace Tamsel::Pilot {
namespace {

/// Leaves what it takes to see why a command failed.
void ReportScene(Session& session) {
    // Runs while a failure is being handled, so an exception here is turned into a message; if it
    // escaped, the failure itself would go unreported and PlayScript would never reach Quit.
    try {
        session.SayAll("On screen:", DescribeScreen());
        session.SayAll("Waiting:", DescribeWaitingRoutines());
        session.SaveScreenshot("failure.png");
    } catch (const std::exception& error) {
        session.Say(fmt::format("The report is incomplete: {}", error.what()));
    }
}

bool PlayLines(Session& session, std::istream& script, std::string_view name, const Steps& steps, int depth = 0) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Expand stands inside the try, so an include whose file is missing is reported at its
            // own line like a failed command.
            if (std::optional<Steps::Included> included = steps.Expand(line)) {
                // The script itself is depth 0, so steps play down to depth 8 and an include found
                // there fails.
                if (depth >= Steps::MostNested) {
                    throw Failure("steps nest more than {} deep", Steps::MostNested);
                }
                std::istringstream lines(included->Text());
                // The name grows with each level, as in "main:12 > login.steps", so a message
                // shows the whole way down to the line.
                if (!PlayLines(session, lines, fmt::format("{}:{} > {}.steps", name, number, included->name), steps,
                               depth + 1)) {
                    // The inner call has already reported the failure, so the outer ones only
                    // stop.
                    return false;
                }
                continue;
            }
            session.SetPlace(fmt::format("{}:{}: {}", name, number, line), line);
            if (session.HasStarted()) {
                ForgetWhatWasSeen();
            }
            Command::Run(session, line);
        } catch (const std::exception& error) {
            if (session.HasStarted()) {
                ReportScene(session);
            }
            session.Say(fmt::format("{}:{}: {}\n  failed: {}", name, number, line, error.what()));
            return false;
        }
    }
    return true;
}

} // namespace

bool PlayScript(Session& session, std::istream& script, std::string_view name, const std::filesystem::path& folder) {
    const bool played = PlayLines(session, script, name, Steps(folder));
    // Quits after a failure too, and before the errors are read, so that those logged while
    // quitting still count.
    session.Quit();
    std::vector<std::string> complaints = session.Errors().Complaints();
    complaints.insert(complaints.end(), session.SmallTexts().begin(), session.SmallTexts().end());
    for (const std::string& complaint : complaints) {
        session.Say(fmt::format("{}: {}", name, complaint));
    }
    // A script whose commands all succeeded still fails on a single complaint.
    const bool passed = played && complaints.empty();
    session.Say(fmt::format("{}: {} ({} frames, --seed {})", name, passed ? "passed" : "FAILED", session.Frames().count,
                            session.Seed()));
    return passed;
}

} // namespace Tamsel::Pilot
