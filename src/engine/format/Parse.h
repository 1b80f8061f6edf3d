#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// Reads a whole text as a decimal number, whatever the locale: white space around it and one sign are allowed, and
/// for float and double a fraction and an exponent. Nothing for any other text, or for a number that T cannot hold.
template <class T> std::optional<T> TryParse(std::string_view text);

/// "true" or "false", in any case.
template <> std::optional<bool> TryParse<bool>(std::string_view text);

[[noreturn]] void ThrowUnparsable(std::string_view text);

/// TryParse that throws std::invalid_argument.
template <class T> T Parse(std::string_view text) {
    const std::optional<T> value = TryParse<T>(text);
    if (!value) {
        ThrowUnparsable(text);
    }
    return *value;
}

} // namespace Engine
