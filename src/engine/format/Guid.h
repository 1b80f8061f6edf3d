#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier. All zeros unless made by NewGuid or FromText.
class Guid {
public:
    /// From the system's random source, so seeding the game does not repeat it. Callable from any thread.
    static Guid NewGuid();

    /// Lower case, in groups of 8-4-4-4-12 digits.
    std::string ToText() const;

    /// The 32 digits alone.
    std::string ToDigits() const;

    /// Reads either form, in any case.
    static std::optional<Guid> FromText(std::string_view text);

    auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> _bytes{};
};

} // namespace Engine
