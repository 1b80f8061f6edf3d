/*
 * Pairs one resource version with a set of file lists, each with its own category and revision.
 * RECORD takes the field names, so a new field must be added there too.
 */
#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/SystemEnums.h"

#include <string>
#include <vector>

namespace Tamsel {

/// One external file list.
struct MediaFileInfo {
    // Starts as the enum's zero value rather than an indeterminate one.
    MediaFileCategory Category{};
    Engine::Nullable<std::string> ListIdentity;
    Engine::Nullable<std::string> ListRevision;
    Engine::Nullable<std::string> ListDownloadUrl;

    RECORD(MediaFileInfo, Category, ListIdentity, ListRevision, ListDownloadUrl);
};

/// The answer of GetExternalResources.
struct MediaFileManifest {
    Engine::Nullable<std::string> ResourceVersion;
    Engine::Nullable<std::vector<MediaFileInfo>> ResourceInfos;

    RECORD(MediaFileManifest, ResourceVersion, ResourceInfos);
};

} // namespace Tamsel
