#pragma once

#include <string_view>

/// What the names of scenes mean in a script.
namespace Tamsel::Pilot::SceneNames {

/// The name of a SceneID: that screen is the current one and its transition is over. Any other: that scene is loaded.
bool IsShowing(std::string_view name);

} // namespace Tamsel::Pilot::SceneNames
