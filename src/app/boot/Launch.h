#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Tamsel {

/// What a run of the game is started with. Whatever is left empty takes its usual value.
struct LaunchOptions {
    /// The scene to begin with. A development scene, such as the gallery, is loaded alone in place of the splash; a
    /// screen of the game is opened once the player has logged in, in place of the home screen.
    std::string scene;

    /// The file that names the servers and holds their secret and pins; see KestroFW::Deployment.
    std::filesystem::path deployment;

    /// The address of the gate file, in place of the deployment's.
    std::string gate;

    /// The player's folder. Without one, everything is kept in a temporary folder that ends with the run.
    std::filesystem::path data;

    /// The packer's output.
    std::filesystem::path content;
};

/// The start of the game, shared by the client and the pilot.
namespace Launch {

/// Call it once for each Runtime, before its first frame. Throws when the content or the scene is missing.
void Start(const LaunchOptions& options);

/// What this run was started with.
const LaunchOptions& Options();

/// Opens that screen of the scene settings, once, in place of the home screen that follows the login.
void OpenAfterLogin(std::optional<std::string> scene);

/// The screen asked for in place of the home screen; later calls give nothing.
std::optional<std::string> TakeScreenAfterLogin();

/// The picture that a window shows the desktop as its icon, once the content is mounted; empty when it is missing.
Engine::Bitmap WindowIcon();

} // namespace Launch
} // namespace Tamsel
