#include "app/boot/Launch.h"
#include "engine/audio/Audio.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/Runtime.h"
#include "platform/files/Directories.h"
#include "platform/keyring/Keyring.h"

#include <CLI/CLI.hpp>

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
    CLI11_PARSE(command, argc, argv);

    Engine::WindowHost window("Tamsel");
    Engine::Runtime runtime;
    Engine::Audio::OpenDevice();
    Platform::Keyring::UseDesktopKeyring();
    Tamsel::Launch::Start(options);
    window.Run(runtime);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
