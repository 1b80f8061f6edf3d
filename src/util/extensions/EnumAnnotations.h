#pragma once

#include <span>
#include <type_traits>

namespace Tamsel {

struct EnumValueAttribute;

/// The annotations of an enumeration's members. An enumeration with annotations declares
/// `EnumAnnotations AnnotationsOf(Sex);` beside itself with this header alone; its source defines the table with
/// EnumValueAttribute.h, and EnumEx.h reads it.
using EnumAnnotations = std::span<const EnumValueAttribute>;

template <class T>
concept AnnotatedEnum = std::is_enum_v<T> && requires(T member) { AnnotationsOf(member); };

} // namespace Tamsel
