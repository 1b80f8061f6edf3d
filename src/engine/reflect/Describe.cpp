/*
 * Supplies the TypeInfo of numbers, texts and vectors, creates shared objects from a TypeInfo, and
 * holds the part of Describer that needs no template. Describer::Build names the type, then
 * inherits from the base, then lets the class add its own fields. That order matters, because
 * Inherit replaces the lists and AddField continues the keys from the last field present.
 */
#include "engine/reflect/Describe.h"

#include <fmt/core.h>

namespace Engine {
namespace {

// std::string is the one type here that is not trivially destructible, so it is copied through
// assign instead of as bytes.
template <class T> TypeInfo Scalar(TypeKind kind, const char* name) {
    TypeInfo info = Detail::Blank<T>(kind);
    info.name = name;
    // Vectors copy as bytes too, although their library writes out their constructors.
    info.trivial = std::is_trivially_destructible_v<T>;
    info.isSigned = std::is_signed_v<T>;
    info.assign = &Detail::Assign<T>;
    return info;
}

/// A record that is nothing but a row of numbers.
template <class T, class Number> TypeInfo Numbers(const char* name, std::initializer_list<const char*> fieldNames) {
    TypeInfo info = Scalar<T>(TypeKind::Record, name);
    for (const char* fieldName : fieldNames) {
        const auto index = static_cast<int>(info.fields.size());
        // The names must follow the order of the members, with no gaps between them: "z" of Vec3
        // has index 2, so offset 2 * 4 = 8 and key 2.
        info.fields.push_back(
            {.name = fieldName, .offset = index * ptrdiff_t{sizeof(Number)}, .type = &TypeOf<Number>, .key = index});
    }
    return info;
}

} // namespace

// The info is built on the first call, so other static initialisers can use it in any order. The
// macro is variadic because the commas in Numbers<Vec2, float>(...) would otherwise split the
// argument.
#define BUILT_IN_TYPE(T, ...)                                                                                          \
    template <> const TypeInfo& TypeOf<T>() {                                                                          \
        static const TypeInfo info = __VA_ARGS__;                                                                      \
        return info;                                                                                                   \
    }
#define SCALAR_TYPE(T, kind, name) BUILT_IN_TYPE(T, Scalar<T>(TypeKind::kind, name))

SCALAR_TYPE(bool, Bool, "bool")
SCALAR_TYPE(int8_t, Integer, "int8")
SCALAR_TYPE(uint8_t, Integer, "uint8")
SCALAR_TYPE(int16_t, Integer, "int16")
SCALAR_TYPE(uint16_t, Integer, "uint16")
SCALAR_TYPE(int32_t, Integer, "int32")
SCALAR_TYPE(uint32_t, Integer, "uint32")
SCALAR_TYPE(int64_t, Integer, "int64")
SCALAR_TYPE(uint64_t, Integer, "uint64")
SCALAR_TYPE(float, Float, "float")
SCALAR_TYPE(double, Double, "double")
SCALAR_TYPE(std::string, String, "text")
BUILT_IN_TYPE(Vec2, Numbers<Vec2, float>("Vec2", {"x", "y"}))
BUILT_IN_TYPE(Vec3, Numbers<Vec3, float>("Vec3", {"x", "y", "z"}))
BUILT_IN_TYPE(Vec4, Numbers<Vec4, float>("Vec4", {"x", "y", "z", "w"}))
BUILT_IN_TYPE(Vec2i, Numbers<Vec2i, int>("Vec2i", {"x", "y"}))
BUILT_IN_TYPE(Color, Numbers<Color, float>("Color", {"r", "g", "b", "a"}))
BUILT_IN_TYPE(Rect, Numbers<Rect, float>("Rect", {"x", "y", "width", "height"}))

std::shared_ptr<Object> MakeSharedObject(const TypeInfo& type) {
    // Describer::Build sets makeObject only for a default-constructible class derived from Object.
    if (!type.makeObject) {
        throw std::logic_error(type.name + " is abstract or has no default constructor");
    }
    std::unique_ptr<Object> object = type.makeObject();
    if (dynamic_cast<Asset*>(object.get())) {
        // Shared as an Asset, or shared_from_this would not learn of its owner.
        return std::shared_ptr<Asset>(static_cast<Asset*>(object.release()));
    }
    return object;
}

// The result points into the field list, so it is good only until the next AddField, which may
// move the list. Changing an inherited field leaves the base alone, as Inherit copied it.
FieldInfo& DescriberBase::operator[](std::string_view fieldName) {
    const FieldInfo* field = _info.FindField(fieldName);
    if (!field) {
        throw std::logic_error(fmt::format("{} lists no field {}", _info.name, fieldName));
    }
    return const_cast<FieldInfo&>(*field);
}

void DescriberBase::States(std::string_view fieldName, std::initializer_list<const char*> states) {
    std::vector<std::string>& listed = (*this)[fieldName].states;
    listed.insert(listed.end(), states.begin(), states.end());
}

void DescriberBase::States(std::initializer_list<const char*> states) {
    _info.states.insert(_info.states.end(), states.begin(), states.end());
}

void DescriberBase::Key(std::string_view fieldName, int key) {
    const FieldInfo* end = _info.fields.data() + _info.fields.size();
    // Renumbers up to the end of the list: with keys 0, 1, 2, 3, giving the third field key 10
    // makes them 0, 1, 10, 11. A field added later gets 12.
    for (FieldInfo* field = &(*this)[fieldName]; field != end; ++field) {
        field->key = key++;
    }
}

void DescriberBase::SetName(std::string_view name) {
    // Drops the namespaces: "A::B" becomes "B". Without a colon, rfind returns npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    _info.name = name.substr(name.rfind(':') + 1);
}

void DescriberBase::Inherit(const TypeInfo& base, ptrdiff_t baseOffset) {
    _info.base = &base;
    _info.methods = base.methods;
    _info.states = base.states;
    _info.fields = base.fields;
    for (FieldInfo& field : _info.fields) {
        // Base offsets count from the start of the base part. If that part lies 16 bytes into the
        // derived object, a field at 8 moves to 24.
        field.offset += baseOffset;
    }
}

FieldInfo& DescriberBase::AddField(const char* name, ptrdiff_t offset, TypeGetter type) {
    // Numbering runs on from the inherited fields: after base keys 0 to 2, the first own field
    // gets 3. A field added to the base therefore shifts the derived keys, unless Key sets them.
    const int key = _info.fields.empty() ? 0 : _info.fields.back().key + 1;
    return _info.fields.emplace_back(FieldInfo{.name = name, .offset = offset, .type = type, .key = key});
}

} // namespace Engine
