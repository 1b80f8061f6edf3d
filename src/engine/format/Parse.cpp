/*
 * Reads numbers and flags from text on top of std::from_chars, after trimming. Failure is an empty
 * optional here, and ThrowUnparsable serves callers that want an exception.
 */
#include "engine/format/Parse.h"

#include "engine/format/Strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine {

template <class T> std::optional<T> TryParse(std::string_view text) {
    text = Strings::Trim(text);
    // std::from_chars takes a minus but no plus, so the plus is removed; "+-5" keeps it and fails,
    // or it would pass with two signs.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, which rejects "12px", and the finite test rejects "inf" and "nan",
    // which from_chars accepts for floating point.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The template is defined in this source file, so a further number type needs its own line here to
// link.
template std::optional<int8_t> TryParse(std::string_view);
template std::optional<uint8_t> TryParse(std::string_view);
template std::optional<int16_t> TryParse(std::string_view);
template std::optional<uint16_t> TryParse(std::string_view);
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<uint32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

template <> std::optional<bool> TryParse<bool>(std::string_view text) {
    text = Strings::Trim(text);
    if (Strings::EqualsIgnoreCase(text, "true")) {
        return true;
    }
    return Strings::EqualsIgnoreCase(text, "false") ? std::optional(false) : std::nullopt;
}

void ThrowUnparsable(std::string_view text) {
    throw std::invalid_argument(fmt::format("'{}' is not a value of the expected type", text));
}

} // namespace Engine
