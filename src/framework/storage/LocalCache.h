#pragma once

#include <array>
#include <string_view>

namespace Tamsel::LocalCache {

/// What a reset spares: the player's identity lives there.
inline constexpr std::array<std::string_view, 1> IgnoreDirectories = {"framework"};

/// Wipes everything else that the game has stored: it is gone from the data folder at once, moved into a hidden
/// folder there, which is deleted on another thread before the run ends. A link is removed, never followed. Throws for
/// what cannot be moved.
void DeleteAllCaches();

} // namespace Tamsel::LocalCache
