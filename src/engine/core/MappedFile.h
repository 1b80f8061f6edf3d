#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace Engine {

/// A file's bytes, mapped into memory for as long as this lives and read in place. Empty when the file cannot be
/// read. Its pages are the file's own: the system reads them as they are touched and may drop them again.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {_bytes.data(), _bytes.size()}; }

    /// Gives back the pages that lie wholly within `part` of the bytes, which are read from the file again when next
    /// touched: for bytes read once, such as those checked, that need not stay in memory.
    void Release(std::string_view part) const;

private:
    std::span<char> _bytes;
};

} // namespace Engine
