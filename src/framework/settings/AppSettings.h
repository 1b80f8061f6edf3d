#pragma once

/// Where the runtime manifest is stored.
namespace KestroFW::AppSettings {

inline constexpr const char* APP_STORED_RUNTIME_MANIFEST_DOMAIN = "app";
inline constexpr const char* APP_STORED_RUNTIME_MANIFEST_FILENAME = "app.runtimemanifest";

} // namespace KestroFW::AppSettings
