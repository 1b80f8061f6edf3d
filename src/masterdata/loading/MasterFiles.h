#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::MasterFiles {

// The device's copy of the tables: a file for each group and one for their revision. Usable from any thread. A file
// is replaced all at once; a write that fails is logged and gives false.

inline constexpr const char* ClientMasterRevision = "ClientMaster-Revision";

/// 0 when there is none.
int64_t ReadRevision();
bool WriteRevision(int64_t revision);

/// None for a file that is missing, or is not as it was written. The text has the spare capacity that the JSON parser
/// needs to read it where it lies.
std::optional<std::string> ReadGroup(std::string_view groupName);
bool WriteGroup(std::string_view groupName, std::string_view json);

/// The size of a group's file, a little more than its text; 0 for a file that is missing.
uintmax_t GroupFileSize(std::string_view groupName);

} // namespace Tamsel::MasterFiles
