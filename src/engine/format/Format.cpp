/*
 * Fills the items of a pattern from a list of arguments. FormatList scans the pattern and hands
 * what stands between two braces to FillItem, which picks the argument, has it print itself and
 * pads the result. An argument holds a text, a value, both or neither, and the type of the value
 * decides how it is printed.
 */
#include "engine/format/Format.h"

#include "engine/format/NumberFormat.h"
#include "engine/format/Parse.h"
#include "engine/format/Utf.h"

#include <algorithm>

namespace Engine {
namespace {

/// Fills what stands between two braces: index[,width][:format].
std::optional<std::string> FillItem(std::string_view item, std::span<const FormatArgument> arguments) {
    // Only the first colon separates, so "0:H:mm" has the format "H:mm". The comma is sought
    // before that colon alone, so the one in "0:#,0" belongs to the format and not to a width.
    const size_t colon = item.find(':');
    const std::string_view format = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    const std::string_view place = item.substr(0, colon);
    const size_t comma = place.find(',');
    const auto index = TryParse<uint16_t>(place.substr(0, comma));
    const auto width = TryParse<int16_t>(comma == std::string_view::npos ? "0" : place.substr(comma + 1));
    if (!index || !width || *index >= arguments.size()) {
        return std::nullopt;
    }
    const std::string text = arguments[*index].ToString(format);
    // The width is a minimum: 4 puts two spaces before "12", while a longer text makes the
    // difference negative, which becomes 0, and is not cut.
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(Utf::Length(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

FormatArgument::FormatArgument(const char* text) : _text(text ? text : "") {}
FormatArgument::FormatArgument(std::string_view text) : _text(text) {}
FormatArgument::FormatArgument(const std::string& text) : _text(text) {}
FormatArgument::FormatArgument(char character) : _text(1, character) {}
FormatArgument::FormatArgument(float number) : _value(number) {}
FormatArgument::FormatArgument(double number) : _value(number) {}
FormatArgument::FormatArgument(DateTime time) : _value(time) {}
FormatArgument::FormatArgument(DateTimeOffset time) : _value(time) {}
FormatArgument::FormatArgument(TimeSpan span) : _value(span) {}

std::string FormatArgument::ToString(std::string_view format) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::monostate>) {
                return _text;
            } else if constexpr (std::is_arithmetic_v<T>) {
                return format.empty() && !_text.empty() ? _text : NumberFormat::Write(value, format);
            } else {
                return value.ToString(format);
            }
        },
        _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t index = 0; index < pattern.size(); ++index) {
        const std::string_view rest = pattern.substr(index);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips one brace of the pair; the other is added after the branches.
            ++index;
        } else if (const size_t end = rest.front() == '{' ? rest.find('}') : rest.npos; end != rest.npos) {
            if (const auto filled = FillItem(rest.substr(1, end - 1), arguments)) {
                text += *filled;
                // Lands on the closing brace, which the loop then steps over. Without a filled
                // item only the opening brace is copied, and the scan goes on right behind it.
                index += end;
                continue;
            }
        }
        text += rest.front();
    }
    return text;
}

std::string ToString(const FormatArgument& value, std::string_view format) {
    return value.ToString(format);
}

} // namespace Engine
