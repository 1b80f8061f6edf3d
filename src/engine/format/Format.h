#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Enum.h"

#include <array>
#include <concepts>
#include <span>
#include <variant>

namespace Engine {

/// One argument of Format: a text, number, flag, enumeration, date or span, or nothing, which prints as empty.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(std::nullptr_t) {}
    FormatArgument(const char* text);
    FormatArgument(std::string_view text);
    FormatArgument(const std::string& text);
    FormatArgument(char character);
    FormatArgument(float number);
    FormatArgument(double number);
    FormatArgument(DateTime time);
    FormatArgument(DateTimeOffset time);
    FormatArgument(TimeSpan span);

    template <std::integral T> FormatArgument(T number) {
        if constexpr (std::same_as<T, bool>) {
            _text = number ? "True" : "False";
        } else {
            _value = static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(number);
        }
    }

    /// Prints its name, or its number when it has none or a format is given.
    template <DescribedEnum T> FormatArgument(T value) : _text(EnumName(value)), _value(static_cast<int64_t>(value)) {}

    template <class T> FormatArgument(const std::optional<T>& value) {
        if (value) {
            *this = FormatArgument(*value);
        }
    }

    std::string ToString(std::string_view format) const;

private:
    std::string _text;
    std::variant<std::monostate, int64_t, uint64_t, float, double, DateTime, DateTimeOffset, TimeSpan> _value;
};

/// Format for arguments that are gathered at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern that comes from data: "{0}", "{1,4}" (right-aligned; -4 for left), "{0:#,0}", "{0:yyyy/MM/dd}";
/// "{{" and "}}" are braces. See NumberFormat and DatePattern for the formats. An item that is malformed or has no
/// argument stays in the text as it stands.
template <class... Args> std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// One value as Format would print it: ToString(75.0f) is "75" and ToString(12, "D4") is "0012".
std::string ToString(const FormatArgument& value, std::string_view format = {});

} // namespace Engine
