#pragma once

#include "engine/reflect/Record.h"

namespace Tamsel {

/// What the build service says about the build that it made.
struct BuildServiceManifest {
    std::string commitId;
    std::string branch;
    std::string buildNumber;
    std::string buildStartTime;
    std::string projectId;
    std::string bundleId;
    std::string engineVersion;
    std::string toolchainVersion;
    std::string buildTargetName;
    RECORD(BuildServiceManifest, commitId, branch, buildNumber, buildStartTime, projectId, bundleId, engineVersion,
           toolchainVersion, buildTargetName);
};

namespace BuildServiceManifestLoader {

/// Reads the shipped text "BuildServiceManifest". Nothing for a build that has none.
std::optional<BuildServiceManifest> Load();

} // namespace BuildServiceManifestLoader

} // namespace Tamsel
