/*
 * Makes, prints and reads 16-byte identifiers. Text is built from the hexadecimal digits with the
 * hyphens put in afterwards, and FromText relies on that same printing to check what it has read.
 */
#include "engine/format/Guid.h"

#include "engine/format/Strings.h"

#include <charconv>
#include <cstring>
#include <random>

namespace Engine {
namespace {

// Each place counts the hyphens inserted before it, so the order must stay ascending: 12 digits
// and one hyphen give 13.
constexpr size_t HyphenPlaces[] = {8, 13, 18, 23};

// What marks an identifier as a random one (RFC 4122).
constexpr size_t VersionByte = 6;
constexpr size_t VariantByte = 8;

} // namespace

Guid Guid::NewGuid() {
    // Kept open on each thread that asks, and read a whole word at a time: a download or a request makes one each.
    thread_local std::random_device source("/dev/urandom");
    Guid guid;
    static_assert(sizeof(guid._bytes) % sizeof(std::random_device::result_type) == 0);
    for (size_t offset = 0; offset < sizeof(guid._bytes); offset += sizeof(std::random_device::result_type)) {
        const std::random_device::result_type word = source();
        std::memcpy(guid._bytes.data() + offset, &word, sizeof(word));
    }
    // Only the upper bits are replaced and the rest stay random: 0xAB becomes 0x4B here, and 0xFF
    // becomes 0xBF on the next line.
    guid._bytes[VersionByte] = (guid._bytes[VersionByte] & 0x0F) | 0x40;
    guid._bytes[VariantByte] = (guid._bytes[VariantByte] & 0x3F) | 0x80;
    return guid;
}

std::string Guid::ToText() const {
    std::string text = ToDigits();
    for (const size_t place : HyphenPlaces) {
        text.insert(place, 1, '-');
    }
    return text;
}

std::string Guid::ToDigits() const {
    return Strings::ToHex(std::string(_bytes.begin(), _bytes.end()));
}

std::optional<Guid> Guid::FromText(std::string_view text) {
    constexpr int Hexadecimal = 16;
    const std::string digits = Strings::Replace(text, "-", "");
    Guid guid;
    if (digits.size() != 2 * guid._bytes.size()) {
        return std::nullopt;
    }
    for (size_t index = 0; index < guid._bytes.size(); ++index) {
        const char* pair = digits.data() + 2 * index;
        std::from_chars(pair, pair + 2, guid._bytes[index], Hexadecimal);
    }
    // The results of from_chars are not looked at above, so this comparison turns away bad digits
    // and misplaced hyphens: "1z" reads as 1, prints as "01" and no longer matches.
    const bool isWellFormed =
        Strings::EqualsIgnoreCase(text, guid.ToText()) || Strings::EqualsIgnoreCase(text, guid.ToDigits());
    return isWellFormed ? std::optional(guid) : std::nullopt;
}

} // namespace Engine
