#pragma once

#include "engine/reflect/Enum.h"
#include "util/extensions/EnumValueAttribute.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

/// The part of the enumeration helpers that does not depend on the enumeration.
namespace Tamsel::EnumDetail {

const EnumValueAttribute* First(EnumAnnotations annotations, int64_t member, std::string_view category);

/// Null when there is none; throws when there are several. Without a category every annotation of the member counts.
const EnumValueAttribute* Only(EnumAnnotations annotations, int64_t member, std::optional<std::string_view> category);

std::string TextOf(const EnumValueAttribute::Content& value);
int64_t NumberOf(const EnumValueAttribute::Content& value);
int64_t ParseByValue(const Engine::EnumInfo& enumeration, EnumAnnotations annotations,
                     const EnumValueAttribute::Content& value, std::string_view category);
std::string Lowered(std::string name);
[[noreturn]] void ThrowUnannotated(std::string_view memberName);

template <class T> T Convert(const EnumValueAttribute* annotation) {
    if (!annotation) {
        return T{};
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return TextOf(annotation->Value);
    } else {
        return static_cast<T>(NumberOf(annotation->Value));
    }
}

} // namespace Tamsel::EnumDetail

/// Lenient readers of annotations. T is std::string, bool, a number or an enumeration.
namespace Tamsel::EnumEx {

/// The member's first annotation of the category, or T's default.
template <class T, AnnotatedEnum Enum> T GetValue(Enum member, std::string_view category = {}) {
    return EnumDetail::Convert<T>(EnumDetail::First(AnnotationsOf(member), static_cast<int64_t>(member), category));
}

/// The first member whose annotation reads the same as the value. Throws std::invalid_argument when there is none.
template <AnnotatedEnum Enum>
Enum ParseByValue(const EnumValueAttribute::Content& value, std::string_view category = {}) {
    return static_cast<Enum>(EnumDetail::ParseByValue(Engine::EnumOf<Enum>(), AnnotationsOf(Enum{}), value, category));
}

} // namespace Tamsel::EnumEx

/// Strict readers of annotations, and conversions of members.
namespace Tamsel::EnumExtensions {

/// The member's only annotation. Throws unless it has exactly one.
template <class T, AnnotatedEnum Enum> T GetValue(Enum member) {
    const auto* annotation = EnumDetail::Only(AnnotationsOf(member), static_cast<int64_t>(member), std::nullopt);
    if (!annotation) {
        EnumDetail::ThrowUnannotated(Engine::EnumToString(member));
    }
    return EnumDetail::Convert<T>(annotation);
}

/// The member's only annotation of the category, or T's default. Throws when it has several.
template <class T, AnnotatedEnum Enum> T GetValue(Enum member, std::string_view category) {
    return EnumDetail::Convert<T>(EnumDetail::Only(AnnotationsOf(member), static_cast<int64_t>(member), category));
}

template <AnnotatedEnum Enum> std::optional<std::string> GetMessage(Enum member) {
    const auto* annotation = EnumDetail::Only(AnnotationsOf(member), static_cast<int64_t>(member), "Message");
    return annotation ? std::optional(EnumDetail::TextOf(annotation->Value)) : std::nullopt;
}

template <Engine::DescribedEnum Enum> std::string ToLowStr(Enum member) {
    return EnumDetail::Lowered(Engine::EnumToString(member));
}

/// Whether some member has this number.
template <Engine::DescribedEnum Enum, class Number> bool InEnum(Number value) {
    return !Engine::EnumOf<Enum>().NameOf(static_cast<int64_t>(value)).empty();
}

/// Every member, ordered by its number.
template <Engine::DescribedEnum Enum> std::vector<Enum> GetEnums(Enum = {}) {
    std::vector<Enum> members = Engine::EnumValues<Enum>();
    std::sort(members.begin(), members.end());
    return members;
}

template <class Enum, class Number> constexpr Enum CastFrom(Number number) {
    return static_cast<Enum>(number);
}

template <class Number, class Enum> constexpr Number CastTo(Enum member) {
    return static_cast<Number>(member);
}

} // namespace Tamsel::EnumExtensions
