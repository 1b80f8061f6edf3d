// Steering the development server, and checking what reached it. docs/server.md lists the faults and switches.

#include "battle/realtime/WsController.h"
#include "devserver/DevServer.h"
#include "devserver/http/Message.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

const Command fault(
    "fault", "PATH KIND [TIMES [PLAYER]]",
    [](Session& session, Arguments& arguments) {
        const std::string path = arguments.TakeText("PATH");
        const std::string kind = arguments.TakeText("KIND");
        const int times = arguments.IsEmpty() ? 1 : arguments.TakeCount("TIMES");
        session.GetServer().Arm(path, kind, times, arguments.IsEmpty() ? 0 : arguments.TakeCount("PLAYER"));
    },
    Command::Needs::Nothing);

// What a hold kept goes on to the client, as an answer that has been slow to come, and the path is held no more.
const Command letGo(
    "let go", "PATH",
    [](Session& session, Arguments& arguments) {
        const std::string path = arguments.TakeText("PATH");
        if (session.GetServer().Release(path) == 0) {
            throw Failure("the server holds no answer for {}", path);
        }
    },
    Command::Needs::Nothing);

const Command setSwitch(
    "switch", "NAME VALUE",
    [](Session& session, Arguments& arguments) {
        const std::string name = arguments.TakeText("NAME");
        session.GetServer().SetSwitch(name, arguments.TakeText("VALUE"));
    },
    Command::Needs::Nothing);

// A co-operative room that one of the server's neighbours opens for the lobby to list, or that the player hosts.
const Command openRoom(
    "room", "GROUP STAGE QUEST [PLAYER]",
    [](Session& session, Arguments& arguments) {
        const int group = arguments.TakeCount("GROUP");
        const int stage = arguments.TakeCount("STAGE");
        const int quest = arguments.TakeCount("QUEST");
        const int player = arguments.IsEmpty() ? 0 : arguments.TakeCount("PLAYER");
        if (session.GetServer().OpenRoom(group, stage, quest, player) == 0) {
            throw Failure("quest {} of stage {} cannot be fought together", quest, stage);
        }
    },
    Command::Needs::Nothing);

// Ends a room as won or lost, as its boss's fall or its time would. The game's attacks that are still on their way go
// first, for two seconds at most: one that reached a room already ended would count for nothing, and the reward that
// the player's contribution earns would then hang on how busy the machine was.
const Command finishRoom(
    "room end", "BATTLE win|lose",
    [](Session& session, Arguments& arguments) {
        const int battle = arguments.TakeCount("BATTLE");
        const bool won = arguments.TakeText("RESULT") == "win";
        const auto onItsWay = [] {
            const Ref<Multi::WsController> channel = Multi::WsController::Instance();
            return channel && channel->IsConnected() && (channel->WaitSync() || channel->RequestsToResend() > 0);
        };
        session.AwaitBackgroundWork();
        for (int frame = 0; frame < 60 && onItsWay(); ++frame) {
            session.Step();
        }
        session.GetServer().FinishRoom(battle, won);
    },
    Command::Needs::Nothing);

// The server going down and coming back: the game runs on in between, and finds it at the same address.
const Command
    stopServer("server stop", "", [](Session& session, Arguments&) { session.StopServer(); }, Command::Needs::Nothing);

const Command startServer(
    "server start", "", [](Session& session, Arguments&) { session.StartServer(); }, Command::Needs::Nothing);

const Command expectRequest("expect request", "PATH [COUNT]", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.TakeText("PATH");
    session.AwaitBackgroundWork();
    const int count = session.GetServer().RequestCount(path);
    if (arguments.IsEmpty() ? count == 0 : count != arguments.TakeCount("COUNT")) {
        throw Failure("the server has had {} requests for {}", count, path);
    }
});

// The body of the last request for the path, read without its quotation marks, holds the text: partyNo:1.
const Command expectBody("expect body", "PATH TEXT", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.TakeText("PATH");
    const std::string text = arguments.TakeRest("TEXT");
    session.AwaitBackgroundWork();
    const auto requests = session.GetServer().Requests(path);
    if (requests.empty()) {
        throw Failure("the server has had no request for {}", path);
    }
    std::string body = requests.back().body;
    std::erase(body, '"');
    if (body.find(text) == std::string::npos) {
        throw Failure("the last request for {} was {}", path, requests.back().body);
    }
});

const Command waitRequest("wait request", "PATH [COUNT]", [](Session& session, Arguments& arguments) {
    const std::string path = arguments.TakeText("PATH");
    const int least = arguments.IsEmpty() ? 1 : arguments.TakeCount("COUNT");
    const auto hasArrived = [&] {
        session.AwaitBackgroundWork();
        return session.GetServer().RequestCount(path) >= least;
    };
    if (!session.StepUntil(hasArrived)) {
        throw Failure("the server has had {} requests for {}", session.GetServer().RequestCount(path), path);
    }
});

const Command requests("requests", "[PATH]", [](Session& session, Arguments& arguments) {
    session.AwaitBackgroundWork();
    std::vector<std::string> lines;
    for (const auto& request : session.GetServer().Requests(arguments.IsEmpty() ? "*" : arguments.TakeText("PATH"))) {
        // The player's number comes last, so that the method and the target stay the first words of a line.
        lines.push_back(fmt::format("{} {} {}{}", request.method, request.target, request.body,
                                    request.player ? fmt::format(" (player {})", request.player) : ""));
    }
    session.SayAll("Requests:", lines);
});

// What the server keeps of the player, to compare between runs: the records of those types, or all.
const Command records(
    "records", "[TYPE...]",
    [](Session& session, Arguments& arguments) {
        std::set<std::string> wanted;
        while (!arguments.IsEmpty()) {
            wanted.insert(arguments.TakeText("TYPE"));
        }
        session.AwaitBackgroundWork();
        std::vector<std::string> lines;
        for (const auto& [type, json] : session.GetServer().Records()) {
            if (wanted.empty() || wanted.contains(type)) {
                lines.push_back(fmt::format("{} {}", type, json));
            }
        }
        session.SayAll("Records:", lines);
    },
    Command::Needs::Nothing);

const Command forgetRequests("forget requests", "", [](Session& session, Arguments&) {
    session.AwaitBackgroundWork();
    session.GetServer().ForgetRequests();
});

} // namespace
} // namespace Tamsel::Pilot
