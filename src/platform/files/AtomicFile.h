#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// A file that is written piece by piece under a hidden name and appears only when committed. Dropping it before
/// that leaves the old file, or none. Every failure throws std::system_error.
class AtomicFile {
public:
    enum class Readers { Anyone, Owner };

    /// Makes the folders it needs.
    explicit AtomicFile(std::filesystem::path path, Readers readers = Readers::Anyone);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Append(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path _path;
    std::string _temporary;
    int _descriptor = -1;
};

} // namespace Platform
