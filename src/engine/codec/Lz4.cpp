/*
 * Packs and unpacks single LZ4 blocks with the lz4 library, checking sizes beforehand because the
 * library counts in int.
 */
#include "engine/codec/Lz4.h"

#include "engine/codec/CodecError.h"

#include <fmt/core.h>
#include <lz4.h>

namespace Engine::Lz4 {
namespace {

// The most bytes that one byte of a block may stand for: a block of 10 bytes may claim 2550 at
// most.
constexpr size_t BestRatio = 255;
// 512 MiB, which fits an int.
constexpr size_t LargestSize = size_t{512} << 20;

} // namespace

std::string Compress(std::string_view bytes) {
    if (bytes.size() > LargestSize) {
        throw CodecError(fmt::format("{} bytes are too many for one LZ4 block", bytes.size()));
    }
    const auto size = static_cast<int>(bytes.size());
    // Sized for the worst case, then cut to the length really written.
    std::string block(LZ4_compressBound(size), '\0');
    block.resize(LZ4_compress_default(bytes.data(), block.data(), size, static_cast<int>(block.size())));
    return block;
}

std::string Decompress(std::string_view block, size_t size) {
    if (size > LargestSize || block.size() > LZ4_MAX_INPUT_SIZE || size > block.size() * BestRatio) {
        throw CodecError(fmt::format("an LZ4 block of {} bytes cannot hold {}", block.size(), size));
    }
    std::string bytes(size, '\0');
    const auto wanted = static_cast<int>(size);
    // The library returns the bytes it wrote, or a negative number for a damaged block, so one
    // comparison catches both a fault and a short result.
    if (LZ4_decompress_safe(block.data(), bytes.data(), static_cast<int>(block.size()), wanted) != wanted) {
        throw CodecError(fmt::format("the LZ4 block is damaged or does not hold {} bytes", size));
    }
    return bytes;
}

} // namespace Engine::Lz4
