#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

/// A file without a name in a folder, for bytes that may be too many to hold in memory while they arrive. It goes
/// with the object, or with the process, whatever ends first. Every failure throws std::filesystem::filesystem_error.
class SpoolFile {
public:
    /// Makes the folder if it is missing.
    explicit SpoolFile(const std::filesystem::path& folder);
    ~SpoolFile();
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    void Append(std::string_view bytes);
    uint64_t Size() const { return _size; }

    /// All that was appended, with `spare` bytes of room beyond its end.
    std::string ReadAll(size_t spare = 0) const;

private:
    [[noreturn]] void Fail(const char* what) const;

    std::filesystem::path _folder;
    int _descriptor = -1;
    uint64_t _size = 0;
};

} // namespace Platform
