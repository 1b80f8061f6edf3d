#pragma once

// An enumeration described once, in the source of its family, so that a record that holds one can be described, read
// and written where only `enum class Name : Underlying;` is seen, without the members, and a new member rebuilds only
// the files that name the members.

namespace Engine {
struct TypeInfo;
template <class T> const TypeInfo& TypeOf();
} // namespace Engine

/// After the enumeration's declaration, outside any namespace:
///     ENUM_DESCRIBED_APART(Tamsel::Element);
/// The family's source, which sees the members and includes "engine/reflect/Describe.h", says
/// DESCRIBE_ENUM_APART(Tamsel::Element).
#define ENUM_DESCRIBED_APART(Name) template <> const ::Engine::TypeInfo& ::Engine::TypeOf<Name>()

#define DESCRIBE_ENUM_APART(Name)                                                                                      \
    template <> const ::Engine::TypeInfo& ::Engine::TypeOf<Name>() {                                                   \
        static const ::Engine::TypeInfo info = ::Engine::TypeDescription<Name>::Make();                                \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)
