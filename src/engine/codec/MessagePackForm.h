#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine::MessagePack {

/// The first byte of a value. The short forms hold a number or a length in their low bits.
// clang-format off
enum Form : uint8_t {
    FixMap = 0x80, FixArray = 0x90, FixStr = 0xa0,
    Nil = 0xc0, Unused, False, True,
    Bin8, Bin16, Bin32,
    Ext8, Ext16, Ext32,
    Float32, Float64,
    UInt8, UInt16, UInt32, UInt64,
    Int8, Int16, Int32, Int64,
    FixExt1, FixExt2, FixExt4, FixExt8, FixExt16,
    Str8, Str16, Str32,
    Array16, Array32,
    Map16, Map32,
    NegativeFixInt,
};
// clang-format on

/// The forms of a text, an array or a map: a short one, then those whose length takes up to four bytes.
struct Family {
    Form fix;
    size_t fixCount;
    Form first;
    Form last;

    constexpr size_t LengthBytes(uint8_t form) const { return sizeof(uint32_t) >> (last - form); }
};

inline constexpr Family Texts = {FixStr, 32, Str8, Str32};
inline constexpr Family Arrays = {FixArray, 16, Array16, Array32};
inline constexpr Family Maps = {FixMap, 16, Map16, Map32};

inline constexpr int BitsPerByte = 8;
inline constexpr uint8_t Lz4Extension = 99;

} // namespace Engine::MessagePack
