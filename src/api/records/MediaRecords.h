#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/SystemEnums.h"

#include <string>
#include <vector>

namespace Tamsel {

/// One external file list.
struct MediaFileInfo {
    MediaFileCategory Category{};
    std::string ListIdentity;
    std::string ListRevision;
    std::string ListDownloadUrl;

    RECORD(MediaFileInfo, Category, ListIdentity, ListRevision, ListDownloadUrl);
};

/// The answer of GetExternalResources.
struct MediaFileManifest {
    std::string ResourceVersion;
    std::vector<MediaFileInfo> ResourceInfos;

    RECORD(MediaFileManifest, ResourceVersion, ResourceInfos);
};

} // namespace Tamsel
