#pragma once

#include <string>

/// What the client tells the server about its device.
namespace KestroFW::DeviceInfo {

inline constexpr const char* DeviceCategory = "Android";
inline constexpr const char* AdId = "";
inline constexpr const char* DeviceId = "";

const std::string& OsVersion();

} // namespace KestroFW::DeviceInfo
