/*
 * Compares header names without regard to case, looks them up and writes them out, so
 * "content-length" finds a stored "Content-Length".
 */
#include "platform/net/HttpHeaders.h"

#include "engine/format/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

bool CaselessLess::operator()(std::string_view left, std::string_view right) const {
    const auto lower = [](char letter) { return Engine::Strings::ToLower(letter); };
    return std::ranges::lexicographical_compare(left, right, {}, lower, lower);
}

std::string HeaderValue(const HttpHeaders& headers, std::string_view name) {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

std::string FormatHeaders(const HttpHeaders& headers) {
    const auto breaksName = [](unsigned char letter) { return letter <= ' ' || letter > '~' || letter == ':'; };
    // Read as unsigned, since where char is signed the bytes of UTF-8 text would be negative and
    // be refused as control characters. A tab may stand in a value.
    const auto breaksValue = [](unsigned char letter) { return letter < ' ' && letter != '\t'; };
    std::string text;
    for (const auto& [name, value] : headers) {
        if (name.empty() || std::ranges::any_of(name, breaksName) || std::ranges::any_of(value, breaksValue)) {
            throw std::invalid_argument("A header holds a character that it must not.");
        }
        text += name + ": " + value + "\r\n";
    }
    // Without any headers this is the blank line alone, which still ends a head.
    return text + "\r\n";
}

} // namespace Platform
