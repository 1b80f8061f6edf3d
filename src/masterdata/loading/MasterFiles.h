#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Files {
class Buffer;
} // namespace Platform::Files

namespace Tamsel::MasterFiles {

// The device's copy of the tables: a file for each group and one for their revision. Usable from any thread. A file
// is replaced all at once; a write that fails is logged and gives false.

inline constexpr const char* ClientMasterRevision = "ClientMaster-Revision";

/// 0 when there is none.
int64_t ReadRevision();
bool WriteRevision(int64_t revision);

/// The folder of the group files, looked up once for the many files of a load.
class Folder {
public:
    Folder();

    /// None for a file that is missing, or is not as it was written. The text lies in the buffer, with the spare
    /// room beyond it that the JSON parser needs to read it there.
    std::optional<std::string_view> ReadGroup(std::string_view groupName, Platform::Files::Buffer& buffer) const;

    /// The size of a group's file, a little more than its text; 0 for a file that is missing.
    uintmax_t GroupFileSize(std::string_view groupName) const;

private:
    std::string PathOf(std::string_view groupName) const;

    std::string _path;
};

/// The same for one file, in a folder looked up for it. The text has the spare capacity that the JSON parser needs.
std::optional<std::string> ReadGroup(std::string_view groupName);
bool WriteGroup(std::string_view groupName, std::string_view json);
uintmax_t GroupFileSize(std::string_view groupName);

} // namespace Tamsel::MasterFiles
