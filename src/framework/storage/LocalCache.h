#pragma once

#include <array>
#include <string_view>

namespace Tamsel::LocalCache {

/// What a reset spares: the player's identity lives there.
inline constexpr std::array<std::string_view, 1> IgnoreDirectories = {"framework"};

/// Wipes everything else that the game has stored. A link is removed, never followed. Throws for what cannot be
/// deleted.
void DeleteAllCaches();

} // namespace Tamsel::LocalCache
