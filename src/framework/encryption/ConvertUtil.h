#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace KestroFW {

/// No bytes encode to a text of that length.
class ConvertUrlSafeBase64Exception : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Base64 with "-" and "_" for "+" and "/", and without padding. Texts are UTF-8.
namespace ConvertUtil {

std::string ToUrlSafeBase64String(std::string_view bytes);

/// Throws std::invalid_argument for malformed text.
std::string FromUrlSafeBase64String(std::string_view text);

} // namespace ConvertUtil
} // namespace KestroFW
