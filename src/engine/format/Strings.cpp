/*
 * Basic text operations that work on bytes and leave multi-byte UTF-8 characters whole. Replace is
 * a Split followed by a Join, and Trim uses a table built at compile time from the list of spaces,
 * so a new space needs adding only to that list.
 */
#include "engine/format/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Engine::Strings {
namespace {

// The last two take two and three bytes in UTF-8, which is why spaces are texts and not single
// characters.
constexpr std::string_view Spaces[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00a0", "\u3000"};

template <class Matches> size_t SpaceLength(Matches matches) {
    const auto* space = std::ranges::find_if(Spaces, matches);
    return space == std::end(Spaces) ? 0 : space->size();
}

/// For each byte, whether some space begins (`first`) or ends (`last`) with it: most texts have none at either end,
/// and are told so by one look-up rather than by comparing each space.
struct SpaceEnds {
    std::array<bool, 256> first{};
    std::array<bool, 256> last{};
};

constexpr SpaceEnds EndsOfSpaces = [] {
    SpaceEnds ends;
    for (const std::string_view space : Spaces) {
        // The cast is needed because char may be signed, and a byte above 0x7F would then be a
        // negative index.
        ends.first[static_cast<unsigned char>(space.front())] = true;
        ends.last[static_cast<unsigned char>(space.back())] = true;
    }
    return ends;
}();

std::string Mapped(std::string_view text, char (*map)(char)) {
    // Mapping byte by byte is harmless to UTF-8, as both maps change ASCII letters alone.
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

} // namespace

std::string ToLower(std::string_view text) {
    return Mapped(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, ToUpper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const auto at = [](char letter) { return static_cast<unsigned char>(letter); };
    while (!text.empty() && EndsOfSpaces.first[at(text.front())]) {
        const size_t length = SpaceLength([&](std::string_view space) { return text.starts_with(space); });
        // The table only says that a space may begin here: the first byte of the ideographic space
        // also begins Japanese letters. Without this exit the loop would not end on them.
        if (length == 0) {
            break;
        }
        text.remove_prefix(length);
    }
    while (!text.empty() && EndsOfSpaces.last[at(text.back())]) {
        const size_t length = SpaceLength([&](std::string_view space) { return text.ends_with(space); });
        // Likewise at the end: "à" ends in 0xA0, as the no-break space does, and must stay.
        if (length == 0) {
            break;
        }
        text.remove_suffix(length);
    }
    return text;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` leaves the text as it is, since Split then yields one piece.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty) {
    std::vector<std::string> pieces;
    while (true) {
        // Searching for an empty separator would match at 0 again and again without shortening the
        // text.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // With Keep, "a;;b" gives three pieces and a separator at the end gives a last empty one;
        // Drop leaves both empties out.
        if (!piece.empty() || empty == Empty::Keep) {
            pieces.emplace_back(piece);
        }
        if (end == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Finds the first piece by its address, so an empty first piece is still followed by a
        // separator and Join restores what Split kept.
        if (&piece != pieces.data()) {
            text += separator;
        }
        text += piece;
    }
    return text;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        // The cast keeps bytes above 0x7F from counting as negative, so each gives exactly two
        // digits.
        text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return text;
}

} // namespace Engine::Strings
