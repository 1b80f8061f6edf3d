/*
 * Reads the command line, opens the script and plays it in a session, or only prints it with its
 * included steps. The exit code tells whether the script passed. Options are gathered first, then
 * the log level and the kept program are set, and only then does the session take the options
 * over.
 */
#include "engine/host/Letterbox.h"
#include "pilot/script/Script.h"
#include "pilot/script/Steps.h"
#include "pilot/session/KeptProgram.h"
#include "pilot/session/Session.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <random>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The try covers the whole body, so an exception from any step ends as a message on stderr and a
// failing exit code.
int main(int argc, char** argv) try {
    using namespace Tamsel;

    std::string script;
    bool verbose = false;
    // A random seed stands unless --seed overwrites it during parsing.
    Pilot::SessionOptions options{.seed = std::random_device()()};
    CLI::App command("Plays Tamsel from a script, without a window. The script line 'help' lists the commands.");
    command.add_option("script", script, "The script, or - for standard input")->required();
    command.add_option(
        "--scene", options.launch.scene,
        "The scene to begin with, such as Gallery, or the screen to open after the login, such as ClassicMap");
    command.add_option("--data", options.launch.data, "A folder that keeps player and server from run to run");
    command.add_option("--gate", options.launch.gate, "The gate file of a server to use in place of the pilot's own");
    command.add_option("--deployment", options.launch.deployment, "The file with that server's secret and pins");
    command.add_option("--content", options.launch.content, "The folder of the packed content");
    command.add_option("--seed", options.seed, "Repeats the random choices of an earlier run");
    // Given more than once, the last folder counts, where CLI11 would otherwise report an error.
    command.add_option("--shots", options.shots, "The folder for screenshots")->take_last();
    std::string window;
    command.add_option("--window", window, "Screenshots show what a window of this size would, such as 540x960")
        ->check([](const std::string& text) {
            // CLI11 takes an empty string as approval and any other as the error to show.
            return Engine::ParseWindowSize(text) ? "" : "wants a width and a height, such as 540x960";
        });
    command.add_option("--smallest-text", options.smallestText,
                       "Fails the script for each text that a screenshot shows smaller than this, in canvas units");
    command.add_option("--trace", options.trace,
                       "Writes each frame's work, the slowest frames and each touch's opening time to this file");
    command.add_option("--record", options.record,
                       "Records what the game plays to this WAV file and tells how loud each screen was");
    command.add_flag("--draw-frames", options.drawFrames,
                     "Draws every frame with the graphics library, as the window would, and reads nothing back");
    command.add_flag("--verbose", verbose, "Print the whole log, not just warnings and errors");
    bool expand = false;
    command.add_flag("--expand", expand,
                     "Prints the script with its included steps in their places, and plays nothing");
    // The macro returns from main by itself, on a bad command line as well as after --help.
    CLI11_PARSE(command, argc, argv);
    options.window = Engine::ParseWindowSize(window);

#if defined(__GLIBC__)
    // The allocator is set as the game's own window sets it, so that the memory that the pilot reports is the game's.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

    const bool readsInput = script == "-";
    std::ifstream file(readsInput ? "" : script);
    // Opening a directory as a stream succeeds on some platforms, so it is tested for separately.
    if (!readsInput && (!file || std::filesystem::is_directory(script))) {
        throw std::runtime_error("Cannot read " + script);
    }
    const std::filesystem::path folder =
        readsInput ? std::filesystem::path() : std::filesystem::path(script).parent_path();
    // Leaves before a program is kept or a session is made.
    if (expand) {
        Pilot::Steps(folder).WriteExpanded(readsInput ? std::cin : file, std::cout);
        return EXIT_SUCCESS;
    }
    Log::SetPrintLevel(verbose ? Log::Level::Debug : Log::Level::Warning);
    // Declared before the session so that it is destroyed after it, as the session is given its
    // program.
    const Pilot::KeptProgram kept = readsInput ? Pilot::KeptProgram() : Pilot::KeptProgram::ForScript(script);
    options.partnerProgram = kept.Program();
    // The options are moved from here, so they must be complete before this line and unread after
    // it.
    Pilot::Session session(std::move(options), std::cout);
    // A script that fails gives false here; an exception goes to the handler below. Both exit with
    // failure.
    const bool passed = Pilot::PlayScript(session, readsInput ? std::cin : file, readsInput ? "input" : script, folder);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
