#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Thrown for packed bytes that are damaged, or were packed for other descriptions.
class PackedDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes the few forms that all packed content is made of.
class PackedWriter {
public:
    /// Seven bits to a byte.
    void Number(uint64_t number);

    /// Its length and its bytes.
    void Text(std::string_view text);

    /// As it lies in memory.
    template <class T> void Plain(const T& value) { _bytes.append(reinterpret_cast<const char*>(&value), sizeof(T)); }

    std::string Take() { return std::move(_bytes); }

private:
    std::string _bytes;
};

/// Reads what PackedWriter wrote, and never past the end.
class PackedReader {
public:
    explicit PackedReader(std::string_view bytes) : _rest(bytes) {}

    uint64_t Number();

    /// A number of things that follow, each of a byte or more.
    size_t Count();
    std::string_view Text() { return Take(Count()); }

    template <class T> T Plain() {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

private:
    std::string_view Take(size_t size);

    std::string_view _rest;
};

} // namespace Engine
