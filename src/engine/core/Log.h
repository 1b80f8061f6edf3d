#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string>
#include <string_view>

/// The one log of the process. Safe to write from any thread. Nearly every file includes this, so it holds the
/// writing alone and stays as it is; who listens to the log includes LogListener.h.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string text);

/// Entries below this level reach listeners but are not printed.
void SetPrintLevel(Level level);

/// Logs the exception that is being handled as an error. Call it from a catch block.
void CurrentException(std::string_view place);

/// "File.cpp:12".
std::string PlaceOf(const std::source_location& location);

template <class... Args> void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Something outside the program went wrong (a file, an answer, a device) and was handled.
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A fault of the program or its content. Tests and journeys fail on one that they did not expect.
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Engine::Log
