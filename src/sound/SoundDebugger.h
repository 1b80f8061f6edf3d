#pragma once

#include <fmt/core.h>
#include <string_view>

namespace Tamsel::SoundDebugger {

// Debug lines of the sound system, coloured and stamped with the frame. Release builds leave them out.

void Log(std::string_view colorCode, std::string_view text);
void Log(std::string_view colorCode, std::string_view tag, std::string_view text);

template <class... Args>
void LogFormat(std::string_view colorCode, std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    Log(colorCode, tag, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Tamsel::SoundDebugger
