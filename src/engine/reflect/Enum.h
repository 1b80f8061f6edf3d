#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares `enum class Name : Underlying { ... }` and describes it in the same breath:
///     ENUM(Element, int32_t, None = -1, Red, Blue);
/// A value is a decimal or hexadecimal number, `1 << n`, or an earlier member.
#define ENUM(Name, Underlying, ...)                                                                                    \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] constexpr ::Engine::EnumText DescribeEnum(Name) {                                                 \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

/// ENUM inside a class.
#define NESTED_ENUM(Name, Underlying, ...)                                                                             \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] friend constexpr ::Engine::EnumText DescribeEnum(Name) {                                          \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

/// An enumeration as it was written.
struct EnumText {
    const char* name;
    const char* members;
};

/// The names and numbers of an enumeration. A number without a name is still a valid value.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int64_t value;
    };

    explicit EnumInfo(EnumText text);

    std::string_view Name() const { return _name; }

    /// In the order of declaration.
    const std::vector<Member>& Members() const { return _members; }

    /// The first member with that value; empty when there is none.
    std::string_view NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name, bool ignoreCase = false) const;

private:
    int64_t Evaluate(std::string_view expression) const;

    std::string_view _name;
    std::vector<Member> _members;
};

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires(T value) { DescribeEnum(value); };

template <DescribedEnum T> const EnumInfo& EnumOf() {
    static const EnumInfo info(DescribeEnum(T{}));
    return info;
}

/// The member's name; empty for a number without one.
template <DescribedEnum T> std::string_view EnumName(T value) {
    return EnumOf<T>().NameOf(static_cast<int64_t>(value));
}

/// The member's name, or else its number.
template <DescribedEnum T> std::string EnumToString(T value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

template <DescribedEnum T> std::optional<T> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = EnumOf<T>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

/// Every member, in the order of declaration.
template <DescribedEnum T> std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const EnumInfo::Member& member : EnumOf<T>().Members()) {
        values.push_back(static_cast<T>(member.value));
    }
    return values;
}

} // namespace Engine
