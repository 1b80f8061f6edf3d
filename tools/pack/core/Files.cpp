/*
 * Reads files whole and replaces them by writing a partial neighbour first, then renaming it over
 * the target.
 */
#include "pack/core/Files.h"

#include <fstream>

namespace Pack {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    return stream.read(bytes.data(), static_cast<std::streamsize>(size)) ? std::optional(std::move(bytes))
                                                                         : std::nullopt;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The thread's id keeps two threads that write one file off each other's partial; lying in the
    // target's folder lets the rename stay within one file system.
    const fs::path partial =
        fmt::format("{}.{:x}.part", file.string(), std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is buffered, so a full disk shows in the stream before the rename.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(partial, file);
}

} // namespace Pack
