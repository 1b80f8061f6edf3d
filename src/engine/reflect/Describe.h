#pragma once

// Turns the macros of Record.h into TypeInfo. Include it from .cpp files.

#include "engine/core/Math.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/TypeInfo.h"

#include <bit>
#include <initializer_list>

/// Completes DESCRIBED and makes the class known to content:
///     DESCRIBE(RewardPopup) {
///         FIELDS(_icon, _animator);
///         OPTIONAL_FIELDS(_caption);
///         METHODS(OnShown);
///         type.States("_animator", {"In", "Out"});
///     }
#define DESCRIBE(Class)                                                                                                \
    const ::Engine::TypeInfo& Class::StaticType() {                                                                    \
        static const ::Engine::TypeInfo info = ::Engine::Describer<Class>::Build(#Class);                              \
        return info;                                                                                                   \
    }                                                                                                                  \
    const ::Engine::TypeInfo& Class::GetTypeInfo() const {                                                             \
        return StaticType();                                                                                           \
    }                                                                                                                  \
    const bool Class::_isRegistered = ::Engine::TypeRegistry::Register(#Class, &Class::StaticType);                    \
    void Class::Describe([[maybe_unused]] ::Engine::Describer<Class>& type)

/// Completes LARGE_RECORD in the record's .cpp file.
#define DESCRIBE_RECORD(Class)                                                                                         \
    const ::Engine::TypeInfo& Class::StaticType() {                                                                    \
        static const ::Engine::TypeInfo info = ::Engine::Describer<Class>::Build();                                    \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

/// DESCRIBED and DESCRIBE in one, for a class template that has fields of its own. Put it last in the class and
/// follow it with the body of the description. Content names the classes derived from the template.
#define DESCRIBED_TEMPLATE(Class, ...)                                                                                 \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Super = __VA_ARGS__;                                                                                         \
    static const ::Engine::TypeInfo& StaticType() {                                                                    \
        static const ::Engine::TypeInfo info = ::Engine::Describer<Class>::Build(#Class);                              \
        return info;                                                                                                   \
    }                                                                                                                  \
    const ::Engine::TypeInfo& GetTypeInfo() const override {                                                           \
        return StaticType();                                                                                           \
    }                                                                                                                  \
    static void Describe([[maybe_unused]] ::Engine::Describer<Class>& type)

namespace Engine {

template <class T> const TypeInfo& TypeOf();

/// A new object of a described class. Throws for an abstract one.
std::shared_ptr<Object> MakeSharedObject(const TypeInfo& type);

/// The part of Describer that does not depend on the described type.
class DescriberBase {
public:
    /// A field that is already listed, to set its aliases, key or other marks.
    FieldInfo& operator[](std::string_view fieldName);

    /// Names the states that the component plays on the animator in a field (or on that field's node).
    void States(std::string_view fieldName, std::initializer_list<const char*> states);

    /// Names the states that the component plays on the animator of its own node.
    void States(std::initializer_list<const char*> states);

    /// Gives a field its MessagePack key; the fields after it follow on from there.
    void Key(std::string_view fieldName, int key);
    void SetName(std::string_view name);

    /// Marks a component that code adds itself where it is needed: a manager made on first use, or a part that a
    /// component gives its node. Content may still name it.
    void AddedByCode() { _info.addedByCode = true; }

protected:
    void Inherit(const TypeInfo& base, ptrdiff_t baseOffset);
    FieldInfo& AddField(const char* name, ptrdiff_t offset, TypeGetter type);

    TypeInfo _info;
};

namespace Detail {

template <class T> TypeInfo Blank(TypeKind kind) {
    TypeInfo info;
    info.kind = kind;
    info.size = sizeof(T);
    if constexpr (std::is_default_constructible_v<T> && !std::derived_from<T, Object>) {
        if constexpr (requires(T& value) { value.weak_from_this(); }) {
            // Made as itself, so that it can share itself.
            info.make = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        } else {
            constexpr void (*Delete)(void*) = [](void* value) { delete static_cast<T*>(value); };
            info.make = [] { return std::shared_ptr<void>(static_cast<void*>(new T()), Delete); };
        }
    }
    return info;
}

template <class T> void Assign(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class Parameter> decltype(auto) PickArgument(const MethodArgument& argument) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_floating_point_v<Plain>) {
        return argument.number;
    } else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
        return static_cast<Plain>(argument.integer);
    } else {
        return (argument.text);
    }
}

} // namespace Detail

/// What a description is written on; the macros call it `type`.
template <class T> class Describer : public DescriberBase {
public:
    /// Lists one field, under any name.
    template <class Value, class Holder> FieldInfo& Field(const char* name, Value Holder::* member) {
        return AddField(name, OffsetOf<Value>(member), &TypeOf<Value>);
    }

    template <class Result, class Holder, class... Parameter>
    void Method(const char* name, Result (Holder::*method)(Parameter...)) {
        _info.methods.push_back({name, [method](Object& object, [[maybe_unused]] const MethodArgument& argument) {
                                     (static_cast<T&>(object).*method)(Detail::PickArgument<Parameter>(argument)...);
                                 }});
    }

    static TypeInfo Build(const char* name = "") {
        static_assert(std::is_same_v<typename T::Self, T>, "the type needs a RECORD or DESCRIBED of its own");
        Describer type;
        type._info = Detail::Blank<T>(TypeKind::Record);
        type._info.cppType = &typeid(T);
        type.SetName(name);
        if constexpr (!std::is_void_v<typename T::Super>) {
            using Base = typename T::Super::Self;
            type.Inherit(TypeOf<Base>(), OffsetOf<char>(std::bit_cast<char Base::*>(ptrdiff_t{0})));
        }
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
            type._info.makeObject = [] { return std::unique_ptr<Object>(static_cast<Object*>(new T())); };
        }
        T::Describe(type);
        if constexpr (requires { T::Refine(type); }) {
            T::Refine(type);
        }
        return std::move(type._info);
    }

private:
    // The platform's ABI stores a pointer to a data member as its offset.
    template <class Value> static ptrdiff_t OffsetOf(Value T::* member) { return std::bit_cast<ptrdiff_t>(member); }
};

/// Specialise it, with `static TypeInfo Make()`, to describe a type that the macros cannot.
template <class T> struct TypeDescription {
    static TypeInfo Make() { return Describer<T>::Build(); }
};

template <class T> const TypeInfo& TypeOf() {
    if constexpr (std::derived_from<T, Object> ||
                  requires { requires std::is_same_v<typename T::DescribedApart, T>; }) {
        return T::StaticType();
    } else {
        static const TypeInfo info = TypeDescription<T>::Make();
        return info;
    }
}

// clang-format off
#define ENGINE_BUILT_IN_TYPES(X) \
    X(bool) X(int8_t) X(uint8_t) X(int16_t) X(uint16_t) X(int32_t) X(uint32_t) X(int64_t) X(uint64_t) X(float) X(double) \
    X(std::string) X(Vec2) X(Vec3) X(Vec4) X(Vec2i) X(Color) X(Rect)
// clang-format on
#define ENGINE_DECLARE_TYPE(T) template <> const TypeInfo& TypeOf<T>();
ENGINE_BUILT_IN_TYPES(ENGINE_DECLARE_TYPE)
#undef ENGINE_DECLARE_TYPE
#undef ENGINE_BUILT_IN_TYPES

template <DescribedEnum T> struct TypeDescription<T> {
    static TypeInfo Make() {
        TypeInfo info = TypeOf<std::underlying_type_t<T>>();
        info.kind = TypeKind::Enum;
        info.enumeration = &EnumOf<T>();
        info.name = info.enumeration->Name();
        return info;
    }
};

/// A type that is written as one text.
template <class T>
concept Textual = requires(const T value, std::string_view text) {
    { value.ToText() } -> std::same_as<std::string>;
    { T::FromText(text) } -> std::same_as<std::optional<T>>;
};

template <Textual T> struct TypeDescription<T> {
    static TypeInfo Make() {
        TypeInfo info = Detail::Blank<T>(TypeKind::Textual);
        info.name = TypeName(typeid(T));
        info.assign = &Detail::Assign<T>;
        info.toText = [](const void* value) { return static_cast<const T*>(value)->ToText(); };
        info.fromText = [](void* value, std::string_view text) {
            const std::optional<T> parsed = T::FromText(text);
            *static_cast<T*>(value) = parsed.value_or(T());
            return parsed.has_value();
        };
        return info;
    }
};

namespace Detail {

template <class Holder, class T> TypeInfo OptionalType(void* (*append)(void*)) {
    TypeInfo info = Blank<Holder>(TypeKind::Optional);
    info.name = "optional";
    info.element = &TypeOf<T>;
    info.count = [](const void* holder) -> size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; };
    info.clear = [](void* holder) { static_cast<Holder*>(holder)->reset(); };
    info.at = [](const void* holder, size_t) -> const void* { return &**static_cast<const Holder*>(holder); };
    info.append = append;
    return info;
}

} // namespace Detail

template <class T> struct TypeDescription<std::optional<T>> {
    static TypeInfo Make() {
        return Detail::OptionalType<std::optional<T>, T>(
            [](void* holder) -> void* { return &static_cast<std::optional<T>*>(holder)->emplace(T()); });
    }
};

/// Described as an optional text or list, so that every codec carries its "nothing" as it does a missing record's.
template <class T> struct TypeDescription<Nullable<T>> {
    using Holder = Nullable<T>;

    static TypeInfo Make() {
        TypeInfo info = Detail::Blank<Holder>(TypeKind::Optional);
        info.name = "optional";
        info.element = &TypeOf<T>;
        info.count = [](const void* holder) -> size_t { return static_cast<const Holder*>(holder)->IsNull() ? 0 : 1; };
        info.clear = [](void* holder) { static_cast<Holder*>(holder)->SetNull(); };
        info.at = [](const void* holder, size_t) -> const void* {
            return static_cast<const T*>(static_cast<const Holder*>(holder));
        };
        info.append = [](void* holder) -> void* {
            Holder& nullable = *static_cast<Holder*>(holder);
            nullable.SetNull();
            return &nullable.Give();
        };
        return info;
    }
};

template <class Pointee> struct TypeDescription<std::shared_ptr<Pointee>> {
    using T = std::remove_const_t<Pointee>;
    using Pointer = std::shared_ptr<Pointee>;

    static TypeInfo Make() {
        if constexpr (std::derived_from<T, Object>) {
            TypeInfo info = Detail::Blank<Pointer>(TypeKind::Shared);
            info.name = TypeName(typeid(T));
            info.element = &TypeOf<T>;
            info.isAsset = std::derived_from<T, Asset>;
            info.assign = &Detail::Assign<Pointer>;
            info.getObject = [](const void* field) -> Object* {
                return const_cast<T*>(static_cast<const Pointer*>(field)->get());
            };
            info.setShared = [](void* field, const std::shared_ptr<Object>& target) {
                return (*static_cast<Pointer*>(field) = std::dynamic_pointer_cast<T>(target)) || !target;
            };
            return info;
        } else {
            return Detail::OptionalType<Pointer, T>([](void* holder) -> void* {
                const auto made = std::make_shared<T>();
                *static_cast<Pointer*>(holder) = made;
                return made.get();
            });
        }
    }
};

template <class T> struct TypeDescription<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no addressable elements");
    using List = std::vector<T>;

    static TypeInfo Make() {
        TypeInfo info = Detail::Blank<List>(TypeKind::List);
        info.name = "list";
        info.element = &TypeOf<T>;
        info.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
        info.clear = [](void* list) { static_cast<List*>(list)->clear(); };
        info.append = [](void* list) -> void* { return &static_cast<List*>(list)->emplace_back(); };
        info.at = [](const void* list, size_t index) -> const void* {
            return &(*static_cast<const List*>(list))[index];
        };
        return info;
    }
};

template <class Map>
    requires requires { typename Map::mapped_type; }
struct TypeDescription<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static TypeInfo Make() {
        TypeInfo info = Detail::Blank<Map>(TypeKind::Map);
        info.name = "map";
        info.key = &TypeOf<Key>;
        info.element = &TypeOf<Value>;
        info.count = [](const void* map) { return static_cast<const Map*>(map)->size(); };
        info.clear = [](void* map) { static_cast<Map*>(map)->clear(); };
        info.insert = [](void* map, const void* key) -> void* {
            return &((*static_cast<Map*>(map))[*static_cast<const Key*>(key)] = Value());
        };
        info.forEach = [](const void* map, const TypeInfo::EntryVisitor& visit) {
            for (const auto& [key, value] : *static_cast<const Map*>(map)) {
                visit(&key, &value);
            }
        };
        return info;
    }
};

template <class T> struct TypeDescription<Ref<T>> {
    static TypeInfo Make() {
        TypeInfo info = Detail::Blank<Ref<T>>(TypeKind::Reference);
        info.name = TypeName(typeid(T));
        info.getObject = [](const void* field) {
            return static_cast<Object*>(static_cast<const Ref<T>*>(field)->GetLife().Target());
        };
        info.setReference = [](void* field, Object* target) {
            return (*static_cast<Ref<T>*>(field) = dynamic_cast<T*>(target)) || !target;
        };
        return info;
    }
};

} // namespace Engine
