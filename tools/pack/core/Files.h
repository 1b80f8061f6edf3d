#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Pack {

/// Nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Makes the folders, and swaps the file in at once, so that a running game never sees half of it. Throws on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace Pack
