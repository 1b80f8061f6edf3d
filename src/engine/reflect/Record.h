#pragma once

// The macros that describe a type. They cost a header almost nothing: the work is instantiated only in the files
// that include "engine/reflect/Describe.h" and ask for the description.

#include "engine/reflect/Enum.h"
#include "engine/reflect/Nullable.h"

namespace Engine {
struct TypeInfo;
template <class T> class Describer;
} // namespace Engine

/// Lists the fields of a plain record, last in its body and in wire order:
///     struct Reward {
///         int Id = 0;
///         std::optional<std::string> Name;
///         RECORD(Reward, Id, Name);
///     };
/// For aliases, explicit keys and the like add `static void Refine(Engine::Describer<Reward>& type);`.
#define RECORD(Class, ...) DERIVED_RECORD(Class, void, __VA_ARGS__)

/// RECORD for a record that begins with the fields of its base.
#define DERIVED_RECORD(Class, Base, ...)                                                                               \
    using Self = Class;                                                                                                \
    using Super = Base;                                                                                                \
    template <class Description> static void Describe(Description& type) {                                             \
        type.SetName(#Class);                                                                                          \
        __VA_OPT__(FIELDS(__VA_ARGS__);)                                                                               \
    }                                                                                                                  \
    static_assert(true)

/// RECORD for a large record, such as a set of tables, whose description is built once, in the .cpp file that says
/// DESCRIBE_RECORD(Class), and not again in every file that reads or writes one. Records derived from it have their
/// own.
#define LARGE_RECORD(Class, ...)                                                                                       \
    RECORD(Class, __VA_ARGS__);                                                                                        \
    using DescribedApart = Class;                                                                                      \
    static const ::Engine::TypeInfo& StaticType()

/// Opens the body of a component, settings object or other Object; DESCRIBE in the .cpp file completes it.
/// It leaves the class's access private.
#define DESCRIBED(Class, ...)                                                                                          \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Super = __VA_ARGS__;                                                                                         \
    static const ::Engine::TypeInfo& StaticType();                                                                     \
    const ::Engine::TypeInfo& GetTypeInfo() const override;                                                            \
    static void Describe(::Engine::Describer<Class>& type);                                                            \
                                                                                                                       \
private:                                                                                                               \
    static const bool _isRegistered

/// Inside a description: fields that content sets and copies carry. References among them must be set.
#define FIELDS(...) ENGINE_FOR_EACH(ENGINE_FIELD, __VA_ARGS__) static_assert(true)

/// Inside a description: references (or lists and records of them) that content may leave unset.
#define OPTIONAL_FIELDS(...) ENGINE_FOR_EACH(ENGINE_OPTIONAL_FIELD, __VA_ARGS__) static_assert(true)

/// Inside a description: methods that content calls by name. Each takes nothing, an int, a float, a bool or a text.
#define METHODS(...) ENGINE_FOR_EACH(ENGINE_METHOD, __VA_ARGS__) static_assert(true)

#define ENGINE_FIELD(name) type.Field(#name, &Self::name);
#define ENGINE_OPTIONAL_FIELD(name) type.Field(#name, &Self::name).optional = true;
#define ENGINE_METHOD(name) type.Method(#name, &Self::name);

// Applies a macro to each of up to 64 arguments, eight at a time, without the cost of recursive rescanning.
// clang-format off
#define ENGINE_FOR_EACH(F, ...) ENGINE_EACH_1(F, __VA_ARGS__,,,,,,,,)
#define ENGINE_IF(F, ...) __VA_OPT__(F(__VA_ARGS__))
#define ENGINE_EIGHT(F, a, b, c, d, e, f, g, h) \
    ENGINE_IF(F, a) ENGINE_IF(F, b) ENGINE_IF(F, c) ENGINE_IF(F, d) ENGINE_IF(F, e) ENGINE_IF(F, f) ENGINE_IF(F, g) ENGINE_IF(F, h)
#define ENGINE_EACH_1(F, a, b, c, d, e, f, g, h, ...) ENGINE_EIGHT(F, a, b, c, d, e, f, g, h) ENGINE_EACH_2(F, __VA_ARGS__,,,,,,,,)
#define ENGINE_EACH_2(F, a, b, c, d, e, f, g, h, ...) ENGINE_EIGHT(F, a, b, c, d, e, f, g, h) ENGINE_EACH_3(F, __VA_ARGS__,,,,,,,,)
#define ENGINE_EACH_3(F, a, b, c, d, e, f, g, h, ...) ENGINE_EIGHT(F, a, b, c, d, e, f, g, h) ENGINE_EACH_4(F, __VA_ARGS__,,,,,,,,)
#define ENGINE_EACH_4(F, a, b, c, d, e, f, g, h, ...) ENGINE_EIGHT(F, a, b, c, d, e, f, g, h) ENGINE_EACH_5(F, __VA_ARGS__,,,,,,,,)
#define ENGINE_EACH_5(F, a, b, c, d, e, f, g, h, ...) ENGINE_EIGHT(F, a, b, c, d, e, f, g, h) ENGINE_EACH_6(F, __VA_ARGS__,,,,,,,,)
#define ENGINE_EACH_6(F, a, b, c, d, e, f, g, h, ...) ENGINE_EIGHT(F, a, b, c, d, e, f, g, h) ENGINE_EACH_7(F, __VA_ARGS__,,,,,,,,)
#define ENGINE_EACH_7(F, a, b, c, d, e, f, g, h, ...) ENGINE_EIGHT(F, a, b, c, d, e, f, g, h) ENGINE_EACH_8(F, __VA_ARGS__,,,,,,,,)
#define ENGINE_EACH_8(F, a, b, c, d, e, f, g, h, excess, ...) ENGINE_EIGHT(F, a, b, c, d, e, f, g, h) ENGINE_IF(ENGINE_TOO_MANY_FIELDS, excess)
// clang-format on
