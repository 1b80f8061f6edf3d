#include "pilot/script/Script.h"

#include "pilot/screen/Sight.h"
#include "pilot/screen/Tree.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

#include <istream>

namespace Tamsel::Pilot {
namespace {

/// Leaves what it takes to see why a command failed.
void ReportScene(Session& session) {
    try {
        session.SayAll("On screen:", DescribeScreen());
        session.SayAll("Waiting:", DescribeWaitingRoutines());
        session.SaveScreenshot("failure.png");
    } catch (const std::exception& error) {
        session.Say(fmt::format("The report is incomplete: {}", error.what()));
    }
}

bool PlayLines(Session& session, std::istream& script, std::string_view name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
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

bool PlayScript(Session& session, std::istream& script, std::string_view name) {
    const bool played = PlayLines(session, script, name);
    session.Quit();
    const std::vector<std::string> complaints = session.Errors().Complaints();
    for (const std::string& complaint : complaints) {
        session.Say(fmt::format("{}: {}", name, complaint));
    }
    const bool passed = played && complaints.empty();
    session.Say(fmt::format("{}: {} ({} frames, --seed {})", name, passed ? "passed" : "FAILED", session.Frames().count,
                            session.Seed()));
    return passed;
}

} // namespace Tamsel::Pilot
