#pragma once

// This brings in the JSON codec: include it from .cpp files.

#include "engine/codec/Json.h"
#include "platform/files/Files.h"

#include <filesystem>

/// Files that hold one value of any described type under a key. A record keeps the defaults of the fields that its
/// file lacks, and an absent list stays distinct from an empty one. Usable from any thread.
namespace Platform::SmallFile {

/// What such a file may hold unless its reader allows more. A larger one is damaged, and deleted unread.
inline constexpr uintmax_t DefaultLargest = 4 * 1024 * 1024;

void SaveText(const std::filesystem::path& path, std::string_view key, std::string_view typeName,
              std::string_view text);
/// `spare` as for Files::Read.
std::optional<std::string> LoadText(const std::filesystem::path& path, std::string_view key, std::string_view typeName,
                                    uintmax_t largest = DefaultLargest, size_t spare = 0);

/// LoadText into a buffer that the caller keeps: the text is left where it lies, past the file's first line, with at
/// least `spare` bytes of the buffer beyond it.
std::optional<std::string_view> LoadText(const std::filesystem::path& path, std::string_view key,
                                         std::string_view typeName, uintmax_t largest, size_t spare,
                                         Files::Buffer& buffer);

/// Makes the folders it needs and replaces the file all at once. Throws std::system_error.
template <class T> void Save(const std::filesystem::path& path, std::string_view key, const T& value) {
    SaveText(path, key, Engine::TypeOf<T>().name, Engine::Json::Write(value));
}

/// Nothing when the file is missing or damaged, or holds another key or another type.
template <class T> std::optional<T> Load(const std::filesystem::path& path, std::string_view key) {
    const std::optional<std::string> text = LoadText(path, key, Engine::TypeOf<T>().name);
    try {
        return text ? std::optional<T>(Engine::Json::Read<T>(*text)) : std::nullopt;
    } catch (const Engine::CodecError&) {
        return std::nullopt;
    }
}

} // namespace Platform::SmallFile
