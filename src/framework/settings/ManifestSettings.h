#pragma once

#include "framework/IApplication.h"

/// Where the runtime manifest comes from.
namespace KestroFW::ManifestSettings {

inline constexpr const char* RuntimeManifestPath = "api/v1/whole_resources";
inline constexpr double TimeoutSeconds = 5.0;

inline std::string APP_MANIFEST_URL_DOWNLOAD_RUNTIME_MANIFEST(const IApplication& application) {
    return application.GetApiDomain() + RuntimeManifestPath;
}

} // namespace KestroFW::ManifestSettings
