#pragma once

#include <string>
#include <string_view>

/// The LZ4 block format, which has no header: the reader must be told the original size.
namespace Engine::Lz4 {

std::string Compress(std::string_view bytes);

/// Throws CodecError unless the block holds exactly `size` bytes. An impossible size is refused before allocating.
std::string Decompress(std::string_view block, size_t size);

} // namespace Engine::Lz4
