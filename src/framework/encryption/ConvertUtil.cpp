/*
 * Turns standard Base64 into its URL-safe form and back by swapping two letters and dropping or
 * restoring the padding.
 */
#include "framework/encryption/ConvertUtil.h"

#include "framework/encryption/Base64.h"

#include <algorithm>

namespace KestroFW::ConvertUtil {

std::string ToUrlSafeBase64String(std::string_view bytes) {
    std::string text = Base64::Unpadded(Base64::FromBytes(bytes));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string FromUrlSafeBase64String(std::string_view text) {
    constexpr size_t GroupSize = 4;
    const size_t surplus = text.size() % GroupSize;
    // One digit holds 6 bits, less than a byte, so no encoding leaves a remainder of one.
    if (surplus == 1) {
        throw ConvertUrlSafeBase64Exception("Illegal base64 url string. source:" + std::string(text));
    }
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Six digits get two "=", seven get one and eight get none.
    return Base64::ConvertToStr(standard.append((GroupSize - surplus) % GroupSize, '='));
}

} // namespace KestroFW::ConvertUtil
