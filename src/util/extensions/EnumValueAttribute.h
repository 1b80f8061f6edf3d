#pragma once

#include "util/extensions/EnumAnnotations.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace Tamsel {

/// A text, number or flag attached to a member of an enumeration, such as its display name. EnumEx.h reads them.
///
/// An enumeration with annotations declares `EnumAnnotations AnnotationsOf(Sex);` beside itself and defines it:
///     EnumAnnotations AnnotationsOf(Sex) {
///         using enum Sex;
///         static constexpr EnumValueAttribute table[] = {{Male, "Name", "男性"}, {Female, "Name", "女性"}};
///         return table;
///     }
struct EnumValueAttribute {
    using Content = std::variant<std::string_view, int, bool>;

    template <class Enum>
    constexpr EnumValueAttribute(Enum member, std::string_view category, Content value)
        : Member(static_cast<int64_t>(member)), Category(category), Value(value) {}

    template <class Enum>
    constexpr EnumValueAttribute(Enum member, Content value) : EnumValueAttribute(member, {}, value) {}

    int64_t Member;

    /// Empty for an annotation without a category.
    std::string_view Category;
    Content Value;
};

} // namespace Tamsel
