#pragma once

#include <string_view>

/// What the names of scenes mean in a script.
namespace Tamsel::Pilot::SceneNames {

/// Whether that scene is up and ready for the player.
bool IsShowing(std::string_view name);

} // namespace Tamsel::Pilot::SceneNames
