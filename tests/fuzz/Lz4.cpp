/*
 * Checks that compressing loses nothing, and that whatever block decompresses survives another
 * round trip.
 */
#include "engine/codec/Lz4.h"

#include "Fuzzing.h"

using namespace Engine;

FUZZ_TARGET() {
    if (Lz4::Decompress(Lz4::Compress(input), input.size()) != input) {
        std::abort();
    }
    if (!input.empty()) {
        // The first byte, 0 to 255, is the size given for the block after it.
        const size_t size = static_cast<uint8_t>(input.front());
        Testing::CheckRoundTrip(
            input.substr(1), [size](std::string_view block) { return Lz4::Decompress(block, size); }, &Lz4::Compress);
    }
}
