/*
 * Stores a text behind a first line that names its key and type. SaveText writes both in one
 * replacement; each LoadText compares that line with the one its caller expects and gives back
 * only what follows, or nothing when they differ.
 */
#include "platform/files/SmallFile.h"

#include "platform/files/Files.h"

#include <fmt/core.h>

namespace Platform::SmallFile {
namespace {

// Key "volume" and type "int" give "volume: int" and a line break, 12 bytes. The break ends the
// type's name, so "int" does not match a file of type "int64".
std::string FirstLine(std::string_view key, std::string_view typeName) {
    return fmt::format("{}: {}\n", key, typeName);
}

} // namespace

void SaveText(const std::filesystem::path& path, std::string_view key, std::string_view typeName,
              std::string_view text) {
    Files::Write(path, FirstLine(key, typeName).append(text));
}

std::optional<std::string> LoadText(const std::filesystem::path& path, std::string_view key, std::string_view typeName,
                                    uintmax_t largest, size_t spare) {
    const std::string firstLine = FirstLine(key, typeName);
    // The limit is for the text alone: 100 bytes of it after a 12-byte first line allow a file of
    // 112.
    std::optional<std::string> content = Files::ReadStored(path, largest + firstLine.size(), spare);
    if (!content || !content->starts_with(firstLine)) {
        return std::nullopt;
    }
    content->erase(0, firstLine.size());
    return content;
}

std::optional<std::string_view> LoadText(const std::filesystem::path& path, std::string_view key,
                                         std::string_view typeName, uintmax_t largest, size_t spare,
                                         Files::Buffer& buffer) {
    const std::string firstLine = FirstLine(key, typeName);
    const std::optional<std::string_view> content = Files::ReadStored(path, largest + firstLine.size(), spare, buffer);
    if (!content || !content->starts_with(firstLine)) {
        return std::nullopt;
    }
    // The view points into `buffer`, so it holds only until the buffer is filled again.
    return content->substr(firstLine.size());
}

} // namespace Platform::SmallFile
