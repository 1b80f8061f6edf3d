/*
 * Turns address text into the parts a connection needs, and encodes or decodes single query
 * values. Parse peels the text from the left: scheme, fragment, authority with its port, then the
 * rest as path and query. It yields nothing when the scheme, port or host does not read. Authority
 * goes the other way and drops a port that is the scheme's default.
 */
#include "platform/net/Url.h"

#include "engine/format/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Platform {
namespace {

constexpr uint16_t PlainPort = 80;
constexpr uint16_t SecurePort = 443;

// True only if the number uses up the whole text, so "80a", an empty text and a value too large
// for the type all fail.
template <class Number> bool ParseWhole(std::string_view text, Number& number, int base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
    return error == std::errc() && end == text.end();
}

// Leaves "%" alone, so escapes already in an address are not encoded twice, while spaces, control
// characters and bytes beyond ASCII are encoded: "a b" becomes "a%20b".
std::string Escaped(std::string_view text) {
    constexpr std::string_view Unsafe = "\"<>\\^`{|}";
    std::string escaped;
    for (const unsigned char letter : text) {
        if (letter <= ' ' || letter > '~' || Unsafe.find(letter) != Unsafe.npos) {
            escaped += fmt::format("%{:02X}", letter);
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

bool IsHost(std::string_view host) {
    if (host.size() > 2 && host.starts_with('[') && host.ends_with(']')) {
        // The first character outside the set must be the closing bracket: in "[::1]" that is
        // index 4, one less than the size of 5.
        return host.find_first_not_of("0123456789abcdef:.", 1) == host.size() - 1;
    }
    return !host.empty() && host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._") == host.npos;
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    constexpr std::string_view Separator = "://";
    const size_t schemeEnd = text.find(Separator);
    const std::string scheme = Engine::Strings::ToLower(text.substr(0, schemeEnd));
    Url url;
    url.isSecure = scheme == "https" || scheme == "wss";
    if (schemeEnd == text.npos || !(url.isSecure || scheme == "http" || scheme == "ws")) {
        return std::nullopt;
    }
    text.remove_prefix(schemeEnd + Separator.size());
    text = text.substr(0, text.find('#'));

    std::string_view authority = text.substr(0, text.find_first_of("/?"));
    text.remove_prefix(authority.size());
    url.pathAndQuery = (text.starts_with('/') ? "" : "/") + Escaped(text);
    url.port = url.isSecure ? SecurePort : PlainPort;
    // A trailing "]" means the last colon lies inside an IPv6 address, as in "[::1]"; in
    // "[::1]:8443" it precedes the port.
    if (const size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
        if (!ParseWhole(authority.substr(colon + 1), url.port, 10)) {
            return std::nullopt;
        }
        authority = authority.substr(0, colon);
    }
    url.host = Engine::Strings::ToLower(authority);
    return IsHost(url.host) ? std::optional(url) : std::nullopt;
}

std::string Url::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isPlain =
            std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~").find(c) != text.npos;
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    for (size_t index = 0; index < text.size(); ++index) {
        uint8_t byte = 0;
        // A "%4" at the very end has too few digits and is copied as it is.
        if (text[index] == '%' && index + 2 < text.size() && ParseWhole(text.substr(index + 1, 2), byte, 16)) {
            plain += static_cast<char>(byte);
            index += 2;
        } else {
            plain += text[index];
        }
    }
    return plain;
}

std::string Url::Authority() const {
    return port == (isSecure ? SecurePort : PlainPort) ? host : fmt::format("{}:{}", host, port);
}

} // namespace Platform
