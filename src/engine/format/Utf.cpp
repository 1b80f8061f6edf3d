/*
 * Converts text between UTF-8, UTF-32 and UTF-16, and counts, checks and cuts UTF-8 by character.
 * Decoding goes through Next, which takes one character off the front of a view, and UTF-8 is
 * written through Append; both accept the same set of characters. Malformed input becomes
 * Replacement instead of an error. Next takes at least one byte each time, which is what ends the
 * loops built on it.
 */
#include "engine/format/Utf.h"

#include <algorithm>
#include <bit>

namespace Engine::Utf {
namespace {

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr int SurrogateBits = 10;

constexpr size_t LongestSequence = 4;
constexpr int TrailBits = 6;
constexpr unsigned char TrailMark = 0x80;
constexpr unsigned char TrailMask = 0x3F;

// Both by the length of the sequence.
constexpr char32_t FirstOfLength[] = {0, 0, 0x80, 0x800, FirstSupplementary};
constexpr unsigned char LeadMark[] = {0, 0, 0xC0, 0xE0, 0xF0};

// The gap from U+D800 to U+DFFF is reserved for the halves of UTF-16 pairs, which are not
// characters by themselves.
bool IsCharacter(char32_t value) {
    return value <= LastCharacter && (value < FirstHighSurrogate || value >= SurrogatesEnd);
}

void SkipCharacters(std::string_view& text, size_t count) {
    for (; count > 0 && !text.empty(); --count) {
        Next(text);
    }
}

} // namespace

// The lead byte goes at once, the trail bytes only when the whole sequence has passed, so a
// failure costs one byte and reading resumes right behind it. The bytes E2 82 41 give U+FFFD
// twice, then "A".
char32_t Next(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Leading one bits give the length of the sequence: 0 means ASCII, 1 a stray trail byte, and 2
    // to 4 a lead byte.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > LongestSequence || length - 1 > text.size()) {
        return Replacement;
    }
    // For E2 82 AC this starts at 2, becomes 0x82 with the first trail byte and 0x20AC with the
    // second.
    char32_t character = lead - LeadMark[length];
    for (const unsigned char trail : text.substr(0, length - 1)) {
        if (std::countl_one(trail) != 1) {
            return Replacement;
        }
        character = character << TrailBits | (trail & TrailMask);
    }
    // Refuses a character written longer than it needs to be, such as C0 80 for zero, as well as
    // surrogates and values past the last character.
    if (character < FirstOfLength[length] || !IsCharacter(character)) {
        return Replacement;
    }
    text.remove_prefix(length - 1);
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) {
        character = Replacement;
    }
    size_t length = LongestSequence;
    // Stops at length 1 at the latest, where the first character is 0. U+20AC is below 0x10000 but
    // not below 0x800, so it takes 3 bytes.
    while (character < FirstOfLength[length]) {
        --length;
    }
    int shift = static_cast<int>(length - 1) * TrailBits;
    text += static_cast<char>(LeadMark[length] | character >> shift);
    for (shift -= TrailBits; shift >= 0; shift -= TrailBits) {
        text += static_cast<char>(TrailMark | (character >> shift & TrailMask));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += Next(text);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Decode(text)) {
        if (character < FirstSupplementary) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 leaves 0xF600: the upper bits, 0x3D, give the unit D83D and the lower ten,
            // 0x200, give DE00.
            const char32_t beyond = character - FirstSupplementary;
            units += static_cast<char16_t>(FirstHighSurrogate + (beyond >> SurrogateBits));
            units += static_cast<char16_t>(FirstLowSurrogate + beyond % (1 << SurrogateBits));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t index = 0; index < units.size(); ++index) {
        char32_t character = units[index];
        const char32_t next = index + 1 < units.size() ? units[index + 1] : 0;
        // Only a high half directly followed by a low one is joined. A lone half goes to Append as
        // it is and is written as U+FFFD.
        if (character >= FirstHighSurrogate && character < FirstLowSurrogate && next >= FirstLowSurrogate &&
            next < SurrogatesEnd) {
            character =
                FirstSupplementary + ((character - FirstHighSurrogate) << SurrogateBits) + (next - FirstLowSurrogate);
            ++index;
        }
        Append(text, character);
    }
    return text;
}

bool IsValid(std::string_view text) {
    while (!text.empty()) {
        // ASCII, which most texts are nearly all of, is valid a byte at a time.
        text.remove_prefix(std::ranges::find_if(text, [](unsigned char letter) { return letter >= 0x80; }) -
                           text.begin());
        if (text.empty()) {
            break;
        }
        const size_t before = text.size();
        // A U+FFFD that really stands in the text takes three bytes, a failure just one, so the
        // bytes taken tell them apart.
        if (Next(text) == Replacement && before - text.size() == 1) {
            return false;
        }
    }
    return true;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); Next(text)) {
        ++length;
    }
    return length;
}

size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

// The size of what is left after `count` characters shows where to cut: for "aéb", 1 and 1, "éb"
// has 3 bytes and "b" has 1, so the first 2 are kept.
std::string_view Substring(std::string_view text, size_t first, size_t count) {
    SkipCharacters(text, first);
    std::string_view rest = text;
    SkipCharacters(rest, count);
    return text.substr(0, text.size() - rest.size());
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

} // namespace Engine::Utf
