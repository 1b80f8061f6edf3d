#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/SystemEnums.h"

#include <string>

namespace Tamsel {

/// Whether a version of the application is still welcome.
struct ApplicationVersionMaster {
    std::string ApplicationVersion;
    std::string StoreCategory;
    VersionState ApplicationVersionState{};

    RECORD(ApplicationVersionMaster, ApplicationVersion, StoreCategory, ApplicationVersionState);
};

/// The resources that belong to a version of the application.
struct ResourceVersionMaster {
    std::string ApplicationVersion;
    std::string StoreCategory;
    std::string ResourceVersion;

    RECORD(ResourceVersionMaster, ApplicationVersion, StoreCategory, ResourceVersion);
};

/// When a version of the resources was published.
struct RuntimeManifestMaster {
    std::string ResourceVersion;
    int64_t CreatedAt = 0;
    int64_t PublishedAt = 0;

    RECORD(RuntimeManifestMaster, ResourceVersion, CreatedAt, PublishedAt);
};

/// Where a list of asset bundles is found.
struct AssetBundleListInfoMaster {
    std::string ResourceVersion;
    std::string ListIdentity;
    std::string ListDownloadUrl;
    std::string ListVersion;

    RECORD(AssetBundleListInfoMaster, ResourceVersion, ListIdentity, ListDownloadUrl, ListVersion);
};

/// Where a list of sounds, voices or movies is found.
struct MediaFileInfoMaster {
    MediaFileCategory Category{};
    std::string ListIdentity;
    std::string ListDownloadUrl;
    std::string ListVersion;

    RECORD(MediaFileInfoMaster, Category, ListIdentity, ListDownloadUrl, ListVersion);
};

/// The sounds of a story; StoryId is the key.
struct SoundScenarioMaster {
    int StoryId = 0;
    std::string BGM;
    std::string AMBIENCE;
    std::string SE;

    RECORD(SoundScenarioMaster, StoryId, BGM, AMBIENCE, SE);
};

} // namespace Tamsel
