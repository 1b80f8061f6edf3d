/*
 * Reads the command line, runs one pack with it, and turns the report into printed lines and an
 * exit code.
 */
#include "pack/Packer.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    std::string content;
    std::string output;
    bool force = false;
    bool listUnused = false;
    CLI::App options("Turns Tamsel's content into shipped resources, bundles and their lists.");
    options.add_option("content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", output, "The folder to bring up to date")->required();
    options.add_flag("--force", force, "Redo everything");
    options.add_flag("--unused", listUnused,
                     "List the component types that no content uses and that code does not add itself");
    // On --help or a bad argument this macro prints its message and returns from main, so no pack
    // starts.
    CLI11_PARSE(options, argc, argv);

    try {
        const auto start = std::chrono::steady_clock::now();
        const auto report = Pack::PackContent(content, output, force ? Pack::Redo::Everything : Pack::Redo::Changed);
        for (const std::string& note : report.notes) {
            fmt::print(stderr, "{}\n", note);
        }
        for (const std::string& refusal : report.refusals) {
            fmt::print(stderr, "{}\n", refusal);
        }
        // The types alone go to standard output, so they can be piped apart from the notes and
        // totals. A refused task leaves this list empty, as Run then never fills it.
        for (const std::string& type : listUnused ? report.unusedComponents : std::vector<std::string>()) {
            fmt::print("{}\n", type);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        fmt::print(stderr, "content: {} files, {} redone, {} refused, {:.1f} s\n", report.jobCount, report.redoneCount,
                   report.refusals.size(), elapsed.count());
        // Refusals come back in the report, not as exceptions, so the exit code has to be drawn
        // from them here.
        return report.refusals.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "content: not packed: {}\n", error.what());
        return EXIT_FAILURE;
    } catch (...) {
        fmt::print(stderr, "content: not packed: an error that is not a standard exception\n");
        return EXIT_FAILURE;
    }
}
