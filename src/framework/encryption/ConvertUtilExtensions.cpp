/*
 * Passes both calls straight on to ConvertUtil, so they share its alphabet, its handling of
 * padding and its exceptions.
 */
#include "framework/encryption/ConvertUtilExtensions.h"

#include "framework/encryption/ConvertUtil.h"

namespace Tamsel::ConvertUtilExtensions {

std::string ToUrlSafeBase64(std::string_view text) {
    return KestroFW::ConvertUtil::ToUrlSafeBase64String(text);
}

std::string FromUrlSafeBase64(std::string_view text) {
    return KestroFW::ConvertUtil::FromUrlSafeBase64String(text);
}

} // namespace Tamsel::ConvertUtilExtensions
