#include "framework/http/RequestHeaderBuilder.h"

#include "framework/Orvane.h"
#include "framework/encryption/Hashes.h"
#include "platform/net/Url.h"

namespace KestroFW {

RequestHeaderBuilder& RequestHeaderBuilder::SetHeader(const IHeader& header) {
    _header = &header;
    return *this;
}

RequestHeaderBuilder& RequestHeaderBuilder::SetAccessToken(std::optional<std::string> accessToken) {
    _accessToken = accessToken ? std::move(*accessToken) : Orvane::AccessToken();
    return *this;
}

RequestHeaderBuilder& RequestHeaderBuilder::SetSignature(std::string_view key, std::string_view data) {
    _signature = HeaderSafeSHA256(key).ComputeHashFor(data);
    return *this;
}

RequestHeaderBuilder& RequestHeaderBuilder::SetSignatureForAuthenticatedHTTP(std::string_view key,
                                                                             std::string_view data) {
    return SetSignature(key, SerializedHeader().append(".").append(data));
}

HttpHeaders RequestHeaderBuilder::Build(HttpHeaders requestHeader) const {
    if (!_signature) {
        throw std::invalid_argument("signature is null.");
    }
    std::string value;
    if (_header || _accessToken) {
        value += SerializedHeader() + ".";
    }
    if (_accessToken) {
        value += *_accessToken + ".";
    }
    requestHeader["Authorization"] = value + *_signature;
    requestHeader.try_emplace("Content-Type", "text/plain");
    return requestHeader;
}

std::string RequestHeaderBuilder::SerializedHeader() const {
    if (!_header) {
        throw std::logic_error("header is null.");
    }
    return _header->Serialize();
}

std::string UriExtensions::ToSignature(std::string_view uri) {
    const std::optional<Platform::Url> url = Platform::Url::Parse(uri);
    if (!url) {
        throw std::invalid_argument("not an address: " + std::string(uri));
    }
    return url->host + url->pathAndQuery;
}

} // namespace KestroFW
