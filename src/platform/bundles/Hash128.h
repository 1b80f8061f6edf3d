#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The 128 bits that tell one version of a bundle from another.
class Hash128 {
public:
    /// From up to 32 hexadecimal digits; all zeros for any other text.
    static Hash128 Parse(std::string_view text);

    /// 32 digits in lower case.
    const std::string& ToText() const { return _digits; }

private:
    static constexpr size_t DigitCount = 32;

    std::string _digits = std::string(DigitCount, '0');
};

} // namespace Platform
