#pragma once

#include "Prelude.h"
#include "framework/settings/AuthSettings.h"

namespace KestroFW {

/// Where the content server keeps one list of bundles, and the version in force.
struct AssetBundleListInfo {
    /// The list's URL below the content domain. Throws NullReference, naming the first member that is empty.
    std::string GetAssetBundleEndpoint(std::string_view platform) const;
    std::string ToString() const;

    std::string listIdentity;
    std::string listDownloadUrl;
    std::string listVersion;

    RECORD(AssetBundleListInfo, listIdentity, listDownloadUrl, listVersion);
};

/// The game server's statement of the content in force.
struct RuntimeManifestObject {
    /// The first of that identity, or null.
    AssetBundleListInfo* FindInfo(std::string_view listIdentity);
    std::string ToString() const;

    std::string resourceVersion = AuthSettings::AUTH_RESOURCE_VERSION;
    std::vector<AssetBundleListInfo> resourceInfos;
    int64_t createdAt = 0;
    int64_t publishedAt = 0;

    RECORD(RuntimeManifestObject, resourceVersion, resourceInfos, createdAt, publishedAt);
};

/// The parameters of the build, as they are shipped with the application.
struct BuildManifestObject {
    std::string appVerion;
    std::string buildNo;
    std::string buildMessage;
    std::string buildDate;
    std::string scmCommitId;
    std::string scmBranch;
    std::string buildNumber;
    std::string buildStartTime;
    std::string projectId;
    std::string bundleId;
    std::string engineVersion;
    std::string xcodeVersion;
    std::string cloudBuildTargetName;

    RECORD(BuildManifestObject, appVerion, buildNo, buildMessage, buildDate, scmCommitId, scmBranch, buildNumber,
           buildStartTime, projectId, bundleId, engineVersion, xcodeVersion, cloudBuildTargetName);
};

} // namespace KestroFW
