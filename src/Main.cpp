#include "app/boot/Launch.h"
#include "engine/audio/Audio.h"
#include "engine/host/Letterbox.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/Runtime.h"
#include "platform/files/Directories.h"
#include "platform/keyring/Keyring.h"

#include <CLI/CLI.hpp>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) try {
    Tamsel::LaunchOptions options{.data = Platform::Directories::UserProfile()};
    CLI::App command("Tamsel: link the panels, wake the isles.");
    command.add_option(
        "--scene", options.scene,
        "The scene to begin with, such as Gallery, or the screen to open after the login, such as ClassicMap");
    command.add_option("--deployment", options.deployment, "The file with the servers' secret, pins and gate");
    command.add_option("--gate", options.gate, "The address of the server's gate file");
    command.add_option("--data", options.data, "The folder that keeps the player's files");
    command.add_option("--content", options.content, "The folder of the packed content");
    std::string window;
    command.add_option("--window", window, "The window's size, such as 540x960")->check([](const std::string& text) {
        return Engine::ParseWindowSize(text) ? "" : "wants a width and a height, such as 540x960";
    });
    float frameReport = 0;
    command
        .add_option("--frame-rate", frameReport,
                    "Every so many seconds, how many frames the window showed and how long they took")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(command, argc, argv);

#if defined(__GLIBC__)
    // A picture's pixels go back to the system when they are freed. Otherwise the allocator, once it has seen a large
    // block freed, keeps blocks up to that size in its heap, where the screens that follow leave them scattered.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

    // The sound device opens while the window and its context do, which take about as long.
    Engine::Audio::StartOpeningDevice();
    Engine::WindowHost host("Tamsel", Engine::ParseWindowSize(window));
    host.ReportFrames(frameReport);
    Engine::Runtime runtime;
    Engine::Audio::UseOpenedDevice();
    Platform::Keyring::UseDesktopKeyring();
    Tamsel::Launch::Start(options);
    host.SetIcon(Tamsel::Launch::WindowIcon());
    host.Run(runtime);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
