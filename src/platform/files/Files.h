#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reading and writing, and the checks for names that come from outside. Usable from any thread.
namespace Platform::Files {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Read, but nothing, without reading it, for a file of more than `largest` bytes. The text has `spare` bytes of
/// capacity beyond it, such as what a parser that reads where the text lies needs.
std::optional<std::string> Read(const std::filesystem::path& path, uintmax_t largest, size_t spare = 0);

/// Read for a file that the game stored itself: one of more than `largest` bytes is larger than any of its kind, so
/// it counts as damaged and is deleted unread, with a warning. Nothing then, as for a missing file.
std::optional<std::string> ReadStored(const std::filesystem::path& path, uintmax_t largest, size_t spare = 0);

/// Memory for reading files, kept from one read to the next: a file read into it again costs neither fresh pages nor
/// clearing them, as a new text would.
class Buffer {
public:
    /// The bytes of the last read.
    std::string_view View() const { return {_bytes.get(), _size}; }

    /// How many bytes after a part of the view may be read: the rest of the view and the room beyond it, whose
    /// bytes are not to be relied upon.
    size_t SpareAfter(std::string_view part) const {
        return static_cast<size_t>(_bytes.get() + _capacity - (part.data() + part.size()));
    }

    /// Room for `size` bytes and `spare` more, the view then `size` bytes long; what it held is lost.
    char* Make(size_t size, size_t spare);

private:
    std::unique_ptr<char[]> _bytes;
    size_t _capacity = 0;
    size_t _size = 0;
};

/// ReadStored into the buffer: the view of the file's bytes, with at least `spare` bytes of room beyond it.
std::optional<std::string_view> ReadStored(const std::filesystem::path& path, uintmax_t largest, size_t spare,
                                           Buffer& buffer);

/// Replaces the file all at once or not at all, making the folders it needs. Throws std::system_error.
void Write(const std::filesystem::path& path, std::string_view content);

/// Write, for a file that only its owner may read.
void WritePrivate(const std::filesystem::path& path, std::string_view content);

/// Write that logs a warning and answers false in place of throwing.
[[nodiscard]] bool TryWrite(const std::filesystem::path& path, std::string_view content);

/// Whether it is a regular file.
bool Exists(const std::filesystem::path& path);

/// The files directly in a folder, sorted by name; none for a missing folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

/// One path component: not empty, "." or "..", and without slashes, backslashes or control characters.
bool IsPlainName(std::string_view name);

/// Plain names joined by "/", so that it cannot lead out of the folder it is joined to.
bool IsSafeRelativePath(std::string_view path);

} // namespace Platform::Files
