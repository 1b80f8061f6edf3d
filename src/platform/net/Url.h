#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// An absolute http, https, ws or wss address, in the form in which it is sent.
struct Url {
    static std::optional<Url> Parse(std::string_view text);

    /// Percent-encodes everything but letters, digits and "-._~", for one value of a query.
    static std::string Escape(std::string_view text);

    /// Undoes percent-encoding; a malformed escape stays as it is.
    static std::string Unescape(std::string_view text);

    /// The value of a Host header: the host, and the port unless it is the scheme's own.
    std::string Authority() const;

    bool isSecure = false;

    /// Lower case; an IPv6 address keeps its brackets.
    std::string host;
    uint16_t port = 0;

    /// Percent-encoded, beginning with "/" and without the fragment.
    std::string pathAndQuery;
};

} // namespace Platform
