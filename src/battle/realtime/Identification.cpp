/*
 * Builds the handshake headers of the realtime channel, with a newly drawn session id for each
 * call.
 */
#include "battle/realtime/Identification.h"

#include "engine/core/Random.h"
#include "framework/Orvane.h"

namespace Tamsel::Multi {

std::string NewGuid() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string guid(32, '0');
    for (char& digit : guid) {
        digit = Digits[Random::Range(0, 16)];
    }
    return guid;
}

std::vector<std::pair<std::string, std::string>> Identification::CreateHeader(const std::string& url,
                                                                              ConnectType type) const {
    // Signed as a GET of the same address with an empty body; of the result only the Authorization
    // value is used.
    const KestroFW::HttpHeaders signedHeaders = KestroFW::Orvane::OnHttpRequest(KestroFW::HttpMethod::Get, url, {}, "");
    // The context id is padded with zeros to 19 places, the length of the largest int64_t.
    return {
        {SessionHeader, CreateSession()},
        {ContextIdHeader, fmt::format("{:019}", ContextId)},
        {HostNameHeader, QueueHost},
        {QueueNameHeader, QueueName},
        {AuthorizationHeader, Platform::HeaderValue(signedHeaders, "Authorization")},
        {ConnectTypeHeader, std::to_string(static_cast<int>(type))},
    };
}

} // namespace Tamsel::Multi
