#pragma once

#include "engine/core/Version.h"

#include <string>
#include <string_view>

/// The names, paths and limits of authentication.
namespace KestroFW::AuthSettings {

inline constexpr const char* AUTH_RESPONSEHEADER_APPVERSION = "appversion";
inline constexpr const char* AUTH_RESPONSEHEADER_RESVERSION = "resversion";

inline constexpr const char* AUTH_URL_BOOT = "api/v1/identification";
inline constexpr const char* AUTH_CONNECTIONID_BOOT_PREFIX = "boot_";
inline constexpr const char* AUTH_URL_REFRESH_TOKEN = "api/v1/auth/token";
inline constexpr const char* AUTH_CONNECTIONID_REFRESH_TOKEN_PREFIX = "ref_token_";
inline constexpr const char* URL_TAKEOVER = "api/v1/takeover";

inline constexpr const char* AUTH_STORED_FRAMEWORK_DOMAIN = "framework";
inline constexpr const char* AUTH_STORED_ID_FILENAME = "id.orvane";
inline constexpr const char* AUTH_STORED_TOKEN_FILENAME = "token.orvane";
inline constexpr const char* AUTH_STORED_TOKEN_DOMAIN = "token";
inline constexpr const char* AUTH_STORED_ACCESSTOKEN_FILENAME = "accesstoken.orvane";

inline constexpr int AUTH_FIRSTBOOT_MAX_RETRY_COUNT = 3;
inline constexpr int AUTH_TOKENREFRESH_MAX_RETRY_COUNT = 3;

inline constexpr int AUTH_HTTP_CODE_UNAUTHORIZED = 401;
inline constexpr int ORVANE_HTTP_CODE_INTERNAL_UNAUTHORIZED = 10401;
inline constexpr int FORCE_FAIL_FIRSTBOOT_CODE = 499;

inline constexpr const char* AUTH_APP_VERSION = Engine::Version;
inline constexpr const char* AUTH_RESOURCE_VERSION = "0.0.0";
inline constexpr const char* AUTH_STORE_CATEGORY = "GooglePlay";

const std::string& AUTH_APP_SECRET();

/// The API domain: the deployment's default until a gate lookup replaces it.
const std::string& URL_DOMAIN();
void SetUrlDomain(std::string domain);

/// The address of one of the paths above.
std::string JoinToDomain(std::string_view path);

} // namespace KestroFW::AuthSettings

namespace KestroFW::GateEndPoint {

/// The address of the gate file, which names all other servers.
const std::string& GATE();

} // namespace KestroFW::GateEndPoint
