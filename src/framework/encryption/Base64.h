#pragma once

#include <string>
#include <string_view>

/// Standard Base64, with padding.
namespace KestroFW::Base64 {

std::string FromBytes(std::string_view bytes);

inline std::string FromString(std::string_view text) {
    return FromBytes(text);
}

/// The decoded bytes; white space is skipped. Throws std::invalid_argument for anything that is not Base64.
std::string ConvertToStr(std::string_view base64);

std::string Unpadded(std::string_view base64);

} // namespace KestroFW::Base64
