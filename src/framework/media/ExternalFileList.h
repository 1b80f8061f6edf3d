#pragma once

#include "engine/reflect/Record.h"

namespace Tamsel {

/// One file that the content server offers.
struct ExternalFileInfo {
    /// Relative to the family's base address and to its local folder.
    std::string FileName;

    /// Only ever compared with the one recorded at the last download.
    std::string Hash;
    int64_t Size = 0;
    RECORD(ExternalFileInfo, FileName, Hash, Size);
};

/// Every file of one family.
struct ExternalFileList {
    std::string Revision;
    std::vector<ExternalFileInfo> ExternalFiles;
    RECORD(ExternalFileList, Revision, ExternalFiles);
};

} // namespace Tamsel
