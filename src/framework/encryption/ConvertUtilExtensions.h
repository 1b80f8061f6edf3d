#pragma once

#include <string>
#include <string_view>

/// Texts as URL-safe Base64, for values that travel in headers and paths. Texts are UTF-8.
namespace Tamsel::ConvertUtilExtensions {

std::string ToUrlSafeBase64(std::string_view text);

/// Throws std::invalid_argument for a text that no bytes encode to.
std::string FromUrlSafeBase64(std::string_view text);

} // namespace Tamsel::ConvertUtilExtensions
