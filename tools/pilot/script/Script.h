#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace Tamsel::Pilot {

class Session;

/// Plays a script line by line, as it arrives, and then quits the game. False when a command failed, which ends the
/// script, or when the logged errors were not the expected ones. `name` stands in its messages; its includes are found
/// from `folder` (Steps).
bool PlayScript(Session& session, std::istream& script, std::string_view name,
                const std::filesystem::path& folder = {});

} // namespace Tamsel::Pilot
