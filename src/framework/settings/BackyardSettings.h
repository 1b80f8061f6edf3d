#pragma once

/// The statuses and texts that the framework and the game server have agreed on.
namespace KestroFW::BackyardSettings {

inline constexpr int MAINTENANCE_CODE = 9001;
inline constexpr int SHOULD_APP_UPD_CODE = 299;
inline constexpr int MUST_RES_UPD_CODE = 498;
inline constexpr int MUST_APP_UPD_CODE = 599;

inline constexpr int HTTP_TIMEOUT_CODE = 408;
/// A server that is too busy to take the request, which it has therefore not handled.
inline constexpr int HTTP_BUSY_CODE = 503;
inline constexpr double HTTP_TIMEOUT_SEC = 10.0;
inline constexpr const char* HTTP_TIMEOUT_MESSAGE = "timeout. sec:";
inline constexpr const char* HTTP_CODE_ERROR_SUFFIX = "httpResponseCodeError:";

inline constexpr const char* SIGN_NAME = "X-SIGN";

} // namespace KestroFW::BackyardSettings
