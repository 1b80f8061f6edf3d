/*
 * Writes and reads numbers in groups of seven bits, lowest first, and texts as a length with
 * bytes. Reads go through Take, which checks the remaining size.
 */
#include "engine/assets/PackedBytes.h"

namespace Engine {
namespace {

constexpr int BitsPerGroup = 7;
constexpr uint64_t MoreFollows = 1 << BitsPerGroup;
constexpr int BitsPerNumber = 64;

} // namespace

void PackedWriter::Number(uint64_t number) {
    for (; number >= MoreFollows; number >>= BitsPerGroup) {
        // The high bit marks that more follows: 300 is written as 172 (44 + 128) and 2, and read
        // back as 44 + (2 << 7).
        _bytes.push_back(static_cast<char>(number | MoreFollows));
    }
    _bytes.push_back(static_cast<char>(number));
}

void PackedWriter::Text(std::string_view text) {
    Number(text.size());
    _bytes.append(text.data(), text.size());
}

uint64_t PackedReader::Number() {
    uint64_t number = 0;
    // Ten groups, with shifts 0 to 63, cover 64 bits; an eleventh is refused.
    for (int shift = 0; shift < BitsPerNumber; shift += BitsPerGroup) {
        const uint64_t group = static_cast<uint8_t>(*Take(1).data());
        number |= (group & ~MoreFollows) << shift;
        if (group < MoreFollows) {
            return number;
        }
    }
    throw PackedDataError("a number has no end");
}

size_t PackedReader::Count() {
    const uint64_t count = Number();
    // Each thing takes at least a byte, so a larger count cannot be true and is refused before
    // anyone loops over it.
    if (count > _rest.size()) {
        throw PackedDataError("a length reaches past the end");
    }
    return count;
}

std::string_view PackedReader::Take(size_t size) {
    if (size > _rest.size()) {
        throw PackedDataError("the data ends early");
    }
    const std::string_view taken(_rest.data(), size);
    _rest.remove_prefix(size);
    return taken;
}

} // namespace Engine
