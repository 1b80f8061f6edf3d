/*
 * Reads the command line into a ServerOptions, runs one DevServer from it, and then either plays a
 * load test or waits for a signal. Switches and faults are gathered as pairs during parsing and
 * applied once the server exists, in the order switches, faults. Results go to standard output; an
 * exception goes to standard error and gives exit status 1.
 */
#include "devserver/DevServer.h"
#include "devserver/realtime/LoadTest.h"
#include "engine/assets/Resources.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <random>

int main(int argc, char** argv) try {
    using namespace Tamsel::Server;

    // The random seed stands unless --seed replaces it. A Backend whose folder holds a saved
    // generator state goes on from that state instead of its seed.
    ServerOptions options{.content = Engine::Resources::DefaultFolder(), .seed = std::random_device()()};
    std::vector<std::pair<std::string, std::string>> switches;
    std::vector<std::pair<std::string, std::string>> faults;
    bool isVerbose = false;
    std::vector<double> load;
    int vanishing = 0;
    CLI::App command("Tamsel's development server. It prints the address of its gate, and serves until it is stopped.");
    command.add_option("--data", options.data, "The folder that keeps its secrets, its players and deployment.json")
        ->required();
    command.add_option("--content", options.content, "The folder of the packed content");
    command.add_option("--port", options.port, "The port on loopback; a free one by default");
    command.add_option("--seed", options.seed, "Makes its draws repeatable");
    command.add_option("--switch", switches, "A switch and its value: maintenance on");
    command.add_option("--fault", faults, "A path and the fault that all its requests get: api/user/status 504");
    command.add_option("--realtime-queue-limit", options.realtimeQueueLimit,
                       "The bytes that may wait to be sent to one client of the realtime channel before it is cut");
    command.add_flag("--verbose", isVerbose, "Prints every request");
    command
        .add_option("--load", load,
                    "Plays ROOMS rooms of CLIENTS scripted players for SECONDS on the realtime channel, prints "
                    "the figures and ends; it fails when an attack was lost or counted twice")
        ->expected(3);
    command.add_option("--vanish", vanishing,
                       "With --load: members of each room who vanish halfway through, without a word, and come back");
    // Returns from main on --help or a malformed option, before a thread, a folder or a port has
    // been touched.
    CLI11_PARSE(command, argc, argv);
    Engine::Log::SetPrintLevel(isVerbose ? Engine::Log::Level::Debug : Engine::Log::Level::Info);

    // Blocked before any thread exists, so that only the wait below hears them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&endings, ending);
    }
    // Threads inherit the mask of the thread that makes them, so this has to come before the
    // server. sigwait needs the signals blocked as well: otherwise their default action would end
    // the process without running destructors.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    DevServer server(options);
    for (const auto& [name, value] : switches) {
        server.SetSwitch(name, value);
    }
    for (const auto& [path, fault] : faults) {
        server.Arm(path, fault, DevServer::Always);
    }
    if (!load.empty()) {
        // expected(3) guarantees the three values. They are parsed as doubles for the sake of the
        // seconds, and the counts are truncated: "4 25 7.5" gives 4 rooms of 25 clients for 7.5
        // seconds.
        const LoadReport report = RunLoad(server, {.rooms = static_cast<int>(load[0]),
                                                   .clientsPerRoom = static_cast<int>(load[1]),
                                                   .seconds = load[2],
                                                   .vanishing = vanishing});
        fmt::print("{}\n", report.Describe());
        return report.IsSound() ? 0 : 1;
    }
    fmt::print("{}\n", server.GateUrl());
    // Output to a pipe is buffered in blocks, and the process now sleeps in sigwait; without the
    // flush a reader would wait for the address until the server ended.
    std::fflush(stdout);
    Engine::Log::Info("development server: the realtime channel listens at {}", server.QueueHost());

    int heard = 0;
    // Each of the three signals leads to the same normal return, which destroys the server on the
    // way out.
    sigwait(&endings, &heard);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
