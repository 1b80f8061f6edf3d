/*
 * Gives an enumeration of single bits the operators of a set, by working on its underlying
 * integers and casting back. BIT_SET defines them as free functions, so it belongs at namespace
 * scope after the enumeration, where argument-dependent lookup finds them; its closing
 * static_assert takes the semicolon. The macro names BitsOf ahead of its definition, which works
 * because the text is expanded only at the place of use.
 */
#pragma once

#include <type_traits>

/// Follows an enumeration whose members are single bits, and lets them be combined with `|`, `&` and `~`.
#define BIT_SET(Name)                                                                                                  \
    [[maybe_unused]] constexpr Name operator|(Name a, Name b) {                                                        \
        return static_cast<Name>(::Tamsel::BitsOf(a) | ::Tamsel::BitsOf(b));                                           \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name operator&(Name a, Name b) {                                                        \
        return static_cast<Name>(::Tamsel::BitsOf(a) & ::Tamsel::BitsOf(b));                                           \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name operator~(Name a) {                                                                \
        return static_cast<Name>(~::Tamsel::BitsOf(a));                                                                \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name& operator|=(Name& a, Name b) {                                                     \
        return a = a | b;                                                                                              \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name& operator&=(Name& a, Name b) {                                                     \
        return a = a & b;                                                                                              \
    }                                                                                                                  \
    static_assert(true)

namespace Tamsel {

// Stays in the underlying type, but arithmetic on a type narrower than int is promoted, which is
// why the operators cast their result back. With uint8_t, ~1 is the int -2 and becomes 254, so
// bits without a member are set too; `set & ~bit` clears just that bit.
template <class Enum> constexpr std::underlying_type_t<Enum> BitsOf(Enum set) {
    return static_cast<std::underlying_type_t<Enum>>(set);
}

/// Whether the set holds at least one of the bits.
template <class Enum> constexpr bool HasAny(Enum set, Enum bits) {
    // One shared bit is enough: 5 and 6 share 4, so the result is true although 2 is missing from
    // 5. Empty `bits` give false.
    return (BitsOf(set) & BitsOf(bits)) != 0;
}

} // namespace Tamsel
