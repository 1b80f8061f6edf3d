#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as text, whatever the locale. A format is a letter with an optional count (D4 digits, F2 decimals,
/// N0 grouped, P0 per cent, X8 hexadecimal, G general) or a picture of 0, #, "," and "." among literal characters,
/// with up to three sections for positive, negative and zero ("+0;-0;0"). Halves round away from zero.
namespace Engine::NumberFormat {

std::string Write(int64_t number, std::string_view format);
std::string Write(uint64_t number, std::string_view format);

/// To 7 significant digits.
std::string Write(float number, std::string_view format);

/// To 15 significant digits.
std::string Write(double number, std::string_view format);

} // namespace Engine::NumberFormat
