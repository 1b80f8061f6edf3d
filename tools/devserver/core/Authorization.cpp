/*
 * Decides whether a request carries the proof that its route asks for, and signs answers.
 * Authorize splits the header at its dots; the number of parts and the Proof together choose the
 * session, the key and the text that the last part must sign. The helpers build the signed text,
 * recognise a device header and find a token in a body. Nothing is kept between calls.
 */
#include "devserver/core/Authorization.h"

#include "devserver/core/Backend.h"
#include "devserver/core/Routes.h"
#include "engine/format/Strings.h"
#include "framework/auth/AuthRecords.h"
#include "framework/encryption/ConvertUtil.h"
#include "framework/encryption/Hashes.h"
#include "framework/http/HTTPHelper.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/BackyardSettings.h"

#include <array>
#include <map>

namespace Tamsel::Server {
namespace {

using KestroFW::HeaderSafeSHA256;

std::string SignedText(const Incoming& request) {
    if (request.method == "POST" || request.method == "PUT") {
        return request.body;
    }
    const std::string authority = request.Header("Host");
    return authority.substr(0, authority.rfind(':')) + request.target;
}

/// Where the framework's own requests go; the game's go elsewhere and always name their request.
constexpr std::string_view FrameworkPaths = "api/v1/";

/// What every device header names, and what the game's own adds.
constexpr std::array DeviceMembers = {"apv", "rsv", "dvv", "dca", "sca"};
constexpr const char* IssuerMember = "iss";

/// The framework's token refresh and takeover carry its own device header; every other signed request carries the
/// game's, which names the issuer as well.
bool CarriesGameHeader(const Incoming& request) {
    using namespace KestroFW::AuthSettings;
    return !request.path.starts_with(AUTH_URL_REFRESH_TOKEN) && !request.path.starts_with(URL_TAKEOVER);
}

/// Whether the first part of "Authorization" is a device header: a JSON object in URL-safe Base64 with its members.
bool IsDeviceHeader(const std::string& part, bool isGames) {
    // Bad Base64 and bad JSON both end in the catch, so a malformed part counts as no device
    // header. Additional members are accepted.
    try {
        const auto members =
            Json::Read<std::map<std::string, std::string>>(KestroFW::ConvertUtil::FromUrlSafeBase64String(part));
        const auto has = [&](const char* name) { return members.contains(name); };
        return std::ranges::all_of(DeviceMembers, has) && (!isGames || has(IssuerMember));
    } catch (const std::exception&) {
        return false;
    }
}

// The token travels in the member named userId. A body that does not decode gives an empty text
// rather than an exception.
std::string TokenNamedIn(const std::string& body) {
    try {
        return Json::Read<KestroFW::AccessTokenRequestParams>(body).userId;
    } catch (const CodecError&) {
        return {};
    }
}

} // namespace

// Content-Type is looked at first, so it is the one reported when both headers are missing. The
// request id is asked for only with Proof::Session outside the framework's paths.
const char* MissingHeader(const Incoming& request, Proof proof) {
    if (request.Header("Content-Type").empty()) {
        return "Content-Type";
    }
    const bool isGames = proof == Proof::Session && !request.path.starts_with(FrameworkPaths);
    return isGames && request.Header(KestroFW::HTTPHelper::RequestIdKey).empty() ? KestroFW::HTTPHelper::RequestIdKey
                                                                                 : nullptr;
}

std::optional<Session> Authorize(const Backend& backend, const Incoming& request, Proof proof) {
    const std::vector<std::string> parts = Strings::Split(request.Header("Authorization"), ".");
    std::optional<Session> session;
    std::string key;
    // The body is what Application and TokenInBody sign; the branch for three parts replaces it.
    std::string text = request.body;
    if (proof == Proof::Application && parts.size() == 1) {
        session.emplace();
        key = backend.credentials.appSecret;
    } else if (proof == Proof::TokenInBody && parts.size() == 2) {
        session = backend.accounts.FindSession(TokenNamedIn(request.body));
        key = session ? session->secret : "";
    } else if ((proof == Proof::Session || proof == Proof::SessionByToken) && parts.size() == 3) {
        // In "h.t.s", t names the session and s must sign "h." plus the signed text. The key is
        // the session's secret for Proof::Session, and t itself for SessionByToken. An unknown t
        // also leaves t as the key, but the empty session refuses the request below.
        session = backend.accounts.FindSession(parts[1]);
        key = session && proof == Proof::Session ? session->secret : parts[1];
        text = parts[0] + "." + SignedText(request);
    }
    // An application's header is a bare signature, so it has no device header to check. A number
    // of parts that does not fit the proof has left the session empty, and the signature is then
    // not computed.
    const bool hasDeviceHeader = proof == Proof::Application || IsDeviceHeader(parts[0], CarriesGameHeader(request));
    return session && hasDeviceHeader && HeaderSafeSHA256(key).Verify(text, parts.back()) ? session : std::nullopt;
}

// The signature covers the content type directly followed by the body, "application/json{}" for
// instance, so both must be final before this runs.
void Sign(Reply& reply, const std::string& secret) {
    const std::string contentType = Platform::HeaderValue(reply.headers, "Content-Type");
    reply.headers[KestroFW::BackyardSettings::SIGN_NAME] =
        HeaderSafeSHA256(secret).ComputeHashFor(contentType + reply.body);
}

} // namespace Tamsel::Server
