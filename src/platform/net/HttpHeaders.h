#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Platform {

/// Orders ASCII texts without regard to case.
struct CaselessLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

using HttpHeaders = std::map<std::string, std::string, CaselessLess>;

/// The header's value; empty when there is none.
std::string HeaderValue(const HttpHeaders& headers, std::string_view name);

/// The lines of a message head and the blank line that ends it. Throws std::invalid_argument for a name that is no
/// token or a value with a line break, either of which could smuggle in a second header.
std::string FormatHeaders(const HttpHeaders& headers);

constexpr bool IsSuccessStatus(int status) {
    return status >= 200 && status <= 299;
}

} // namespace Platform
