#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class EnumInfo;
class Object;
struct TypeInfo;

/// Types refer to each other through functions, so that a record may contain a list of itself.
using TypeGetter = const TypeInfo& (*)();

enum class TypeKind : uint8_t {
    Bool,
    Integer,
    Float,
    Double,
    String,
    Enum,
    Textual,   ///< A value written as one text, such as a date.
    Optional,  ///< std::optional, or std::shared_ptr to a plain record.
    List,      ///< std::vector.
    Map,       ///< std::map or OrderedMap.
    Record,    ///< Named fields: records, vectors, colours, components and settings.
    Reference, ///< Ref to a node or a component, of a scene or of a template.
    Shared,    ///< std::shared_ptr to an Object: an asset, or an owned object of any derived type.
};

/// One field of a record or object.
struct FieldInfo {
    std::string name;

    /// From the start of the type whose `fields` hold this entry.
    ptrdiff_t offset = 0;
    TypeGetter type = nullptr;

    /// Further names under which it is read.
    std::vector<std::string> aliases;

    /// Content may leave this reference unset.
    bool optional = false;

    /// Read from data but never written to it.
    bool inputOnly = false;

    /// Its place in a MessagePack array: one after the field before it, unless set.
    int key = 0;

    /// The animator states that the component plays on this field's target.
    std::vector<std::string> states;

    /// The table whose row this column names.
    std::string namesRowOf;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

/// What a clip event or a data-bound event passes; the method takes the member that fits its parameter.
struct MethodArgument {
    int integer = 0;
    float number = 0;
    std::string text;
};

/// An operation that content may call by name.
struct MethodInfo {
    std::string name;
    std::function<void(Object&, const MethodArgument&)> call;
};

/// How to reach into a value of some type without knowing the type. Each group of members serves the kinds it names.
struct TypeInfo {
    TypeKind kind = TypeKind::Record;
    std::string name;
    size_t size = 0;

    /// Copying the bytes copies the value.
    bool trivial = false;

    /// Makes a default value; null for an abstract type.
    std::shared_ptr<void> (*make)() = nullptr;

    // Integer and Enum
    bool isSigned = false;
    const EnumInfo* enumeration = nullptr;
    int64_t GetInteger(const void* value) const;
    void SetInteger(void* value, int64_t number) const;
    bool Holds(int64_t number) const;

    // Textual. `fromText` is false for a text that is no such value.
    std::string (*toText)(const void* value) = nullptr;
    bool (*fromText)(void* value, std::string_view text) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;

    // Optional (of 0 or 1 elements), List and Map. `append` and `insert` return the new, default element.
    TypeGetter element = nullptr;
    size_t (*count)(const void* container) = nullptr;
    void (*clear)(void* container) = nullptr;
    void* (*append)(void* container) = nullptr;
    const void* (*at)(const void* container, size_t index) = nullptr;

    // Map. Inserting a key that is present resets its value and keeps its place.
    using EntryVisitor = std::function<void(const void* key, const void* value)>;
    TypeGetter key = nullptr;
    void* (*insert)(void* map, const void* key) = nullptr;
    void (*forEach)(const void* map, const EntryVisitor& visit) = nullptr;

    // Record. Fields and methods include those of the bases, which come first.
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    bool DerivesFrom(const TypeInfo& other) const;

    // Record that is an Object. `name` is the bare class name; `makeObject` is null for an abstract class.
    const std::type_info* cppType = nullptr;
    std::unique_ptr<Object> (*makeObject)() = nullptr;

    /// The animator states that the component plays on its own node.
    std::vector<std::string> states;

    /// A component that code adds where it is needed, so that no content has to name it. Not inherited.
    bool addedByCode = false;

    // Reference and Shared. The setters are false, and store null, for an object of the wrong type.
    // `name` is the name of the target type, which for Shared is also `element`.
    Object* (*getObject)(const void* field) = nullptr;
    bool (*setReference)(void* field, Object* target) = nullptr;
    bool (*setShared)(void* field, const std::shared_ptr<Object>& target) = nullptr;
    bool isAsset = false;
};

/// The classes that content can name: everything declared with DESCRIBE.
namespace TypeRegistry {

/// By class name, qualified with as many namespaces as it takes to be unique ("Gacha::TouchController").
/// Null for an unknown name; throws std::invalid_argument for an ambiguous one.
const TypeInfo* Find(std::string_view name);
std::vector<const TypeInfo*> All();

bool Register(const char* name, TypeGetter type);

} // namespace TypeRegistry
} // namespace Engine
