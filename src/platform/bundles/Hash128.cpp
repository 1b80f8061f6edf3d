/*
 * Parses hexadecimal text into a fixed width of 32 lower-case digits.
 */
#include "platform/bundles/Hash128.h"

#include "engine/format/Strings.h"

namespace Platform {

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 hash;
    if (text.size() <= DigitCount && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos) {
        // Digits fill from the left: "1A" becomes "1a" and 30 zeros.
        hash._digits.replace(0, text.size(), Engine::Strings::ToLower(text));
    }
    return hash;
}

} // namespace Platform
