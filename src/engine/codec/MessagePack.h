#pragma once

#include "engine/codec/CodecError.h"
#include "engine/reflect/Describe.h"

/// MessagePack for every described type; bytes are held in strings. A record is an array of its fields by key, and an
/// absent value (an empty std::optional or std::shared_ptr) is nil. Integers take their shortest form and are read
/// only from forms no wider than their type. Callable from any thread; reading throws CodecError.
namespace Engine::MessagePack {

std::string Write(const TypeInfo& type, const void* value);

/// Reads the first value of the bytes and returns how many it took.
size_t ReadInto(std::string_view bytes, const TypeInfo& type, void* value);

/// Wraps an encoded value of 64 bytes or more in an extension that holds it as one LZ4 block.
std::string Compress(std::string_view encoded);

/// Undoes Compress; bytes without the envelope are returned as they are. Throws CodecError for an envelope that
/// would expand beyond `largest` bytes.
std::string Decompress(std::string_view bytes, size_t largest = SIZE_MAX);

template <class T> std::string Write(const T& value) {
    return Write(TypeOf<T>(), &value);
}

/// Read as std::optional<T> or std::shared_ptr<T> to tell nil from a default value.
template <class T> T Read(std::string_view bytes) {
    T value{};
    ReadInto(bytes, TypeOf<T>(), &value);
    return value;
}

template <class T> std::string WriteCompressed(const T& value) {
    return Compress(Write(value));
}

template <class T> T ReadCompressed(std::string_view bytes, size_t largest = SIZE_MAX) {
    return Read<T>(Decompress(bytes, largest));
}

} // namespace Engine::MessagePack
