#include "devserver/core/Authorization.h"

#include "devserver/core/Backend.h"
#include "devserver/core/Routes.h"
#include "engine/format/Strings.h"
#include "framework/auth/AuthRecords.h"
#include "framework/encryption/Hashes.h"
#include "framework/settings/BackyardSettings.h"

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

std::string TokenNamedIn(const std::string& body) {
    try {
        return Json::Read<KestroFW::AccessTokenRequestParams>(body).userId;
    } catch (const CodecError&) {
        return {};
    }
}

} // namespace

std::optional<Session> Authorize(const Backend& backend, const Incoming& request, Proof proof) {
    const std::vector<std::string> parts = Strings::Split(request.Header("Authorization"), ".");
    std::optional<Session> session;
    std::string key;
    std::string text = request.body;
    if (proof == Proof::Application && parts.size() == 1) {
        session.emplace();
        key = backend.credentials.appSecret;
    } else if (proof == Proof::TokenInBody && parts.size() == 2) {
        session = backend.accounts.FindSession(TokenNamedIn(request.body));
        key = session ? session->secret : "";
    } else if ((proof == Proof::Session || proof == Proof::SessionByToken) && parts.size() == 3) {
        session = backend.accounts.FindSession(parts[1]);
        key = session && proof == Proof::Session ? session->secret : parts[1];
        text = parts[0] + "." + SignedText(request);
    }
    return session && HeaderSafeSHA256(key).Verify(text, parts.back()) ? session : std::nullopt;
}

void Sign(Reply& reply, const std::string& secret) {
    const std::string contentType = Platform::HeaderValue(reply.headers, "Content-Type");
    reply.headers[KestroFW::BackyardSettings::SIGN_NAME] =
        HeaderSafeSHA256(secret).ComputeHashFor(contentType + reply.body);
}

} // namespace Tamsel::Server
