#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace Engine::Strings {

namespace Detail {

template <class Word> Word WordAt(const char* bytes) {
    Word word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

} // namespace Detail

/// Whether two texts hold the same bytes, compared in place rather than by a call: for the short names of members and
/// enumerations, which are compared many times over, a call costs more than the comparison. The last word read overlaps
/// the one before it, so that no text is compared a byte at a time and nothing beyond either is read.
inline bool SameBytes(std::string_view text, std::string_view other) {
    using Detail::WordAt;
    const size_t size = text.size();
    if (size != other.size()) {
        return false;
    }
    const char* const a = text.data();
    const char* const b = other.data();
    if (size >= sizeof(uint64_t)) {
        for (size_t at = 0; at + sizeof(uint64_t) < size; at += sizeof(uint64_t)) {
            if (WordAt<uint64_t>(a + at) != WordAt<uint64_t>(b + at)) {
                return false;
            }
        }
        return WordAt<uint64_t>(a + size - sizeof(uint64_t)) == WordAt<uint64_t>(b + size - sizeof(uint64_t));
    }
    if (size >= sizeof(uint32_t)) {
        return WordAt<uint32_t>(a) == WordAt<uint32_t>(b) &&
               WordAt<uint32_t>(a + size - sizeof(uint32_t)) == WordAt<uint32_t>(b + size - sizeof(uint32_t));
    }
    for (size_t at = 0; at < size; ++at) {
        if (a[at] != b[at]) {
            return false;
        }
    }
    return true;
}

} // namespace Engine::Strings
