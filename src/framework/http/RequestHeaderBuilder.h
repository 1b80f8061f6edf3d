#pragma once

#include "framework/http/DefaultHeader.h"
#include "platform/net/HttpHeaders.h"

#include <optional>

namespace KestroFW {

/// Builds an "Authorization" value: the device header, the access token and the signature, joined by dots. The
/// signature alone, or the header and the signature, are complete values too.
class RequestHeaderBuilder {
public:
    /// The header must outlive the builder.
    RequestHeaderBuilder& SetHeader(const IHeader& header = DefaultHeader::GetInstance());

    /// The facade's current token unless one is given. It needs a header.
    RequestHeaderBuilder& SetAccessToken(std::optional<std::string> accessToken = {});

    /// Signs the data alone.
    RequestHeaderBuilder& SetSignature(std::string_view key, std::string_view data);

    /// Signs the device header, a dot and the data.
    RequestHeaderBuilder& SetSignatureForAuthenticatedHTTP(std::string_view key, std::string_view data);

    /// Adds the value, and a plain-text content type unless there is one. Throws without a signature.
    Platform::HttpHeaders Build(Platform::HttpHeaders requestHeader = {}) const;

private:
    std::string SerializedHeader() const;

    const IHeader* _header = nullptr;
    std::optional<std::string> _accessToken;
    std::optional<std::string> _signature;
};

namespace UriExtensions {

/// What is signed of an address: its host, path and query as they are sent. Throws for a malformed one.
std::string ToSignature(std::string_view uri);

} // namespace UriExtensions
} // namespace KestroFW
