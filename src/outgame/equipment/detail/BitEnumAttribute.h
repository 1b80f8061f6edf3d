#pragma once

#include "engine/reflect/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel {

/// A set of flags of the enumeration E in a described field. Content writes it as the members' names joined by "|",
/// such as "Enhace | Change", or as a number; it is written back by names, with a number for any bits that no member
/// names.
template <class E> class BitEnumAttribute {
public:
    constexpr BitEnumAttribute() = default;
    constexpr BitEnumAttribute(int32_t bits) : _bits(bits) {}

    constexpr int32_t Bits() const { return _bits; }
    constexpr operator int32_t() const { return _bits; }
    bool operator==(const BitEnumAttribute&) const = default;

    std::string ToText() const {
        std::string text;
        int32_t rest = _bits;
        for (const Engine::EnumInfo::Member& member : Engine::EnumOf<E>().Members()) {
            const auto bits = static_cast<int32_t>(member.value);
            if (bits != 0 && (rest & bits) == bits) {
                text += (text.empty() ? "" : " | ") + std::string(member.name);
                rest &= ~bits;
            }
        }
        if (rest != 0 || text.empty()) {
            text += (text.empty() ? "" : " | ") + std::to_string(rest);
        }
        return text;
    }

    /// None for a part that is neither a member's name nor a number.
    static std::optional<BitEnumAttribute> FromText(std::string_view text) {
        int32_t bits = 0;
        while (true) {
            const size_t bar = text.find('|');
            const std::optional<int64_t> part = Part(text.substr(0, bar));
            if (!part) {
                return std::nullopt;
            }
            bits |= static_cast<int32_t>(*part);
            if (bar == text.npos) {
                return BitEnumAttribute(bits);
            }
            text.remove_prefix(bar + 1);
        }
    }

private:
    static std::optional<int64_t> Part(std::string_view part) {
        const size_t first = part.find_first_not_of(' ');
        if (first == part.npos) {
            return std::nullopt;
        }
        part = part.substr(first, part.find_last_not_of(' ') - first + 1);
        if (const std::optional<int64_t> member = Engine::EnumOf<E>().ValueOf(part)) {
            return member;
        }
        int64_t number = 0;
        for (const char digit : part) {
            if (digit < '0' || digit > '9' || number > INT32_MAX) {
                return std::nullopt;
            }
            number = number * 10 + (digit - '0');
        }
        return number;
    }

    int32_t _bits = 0;
};

} // namespace Tamsel
