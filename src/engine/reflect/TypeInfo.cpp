/*
 * Reads and writes integers of any width through their descriptions, finds fields and methods by
 * name, and keeps the registry of named types. The registry stores getters under bare class names,
 * so a description is asked for only when a lookup or listing reaches it.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/core/Ref.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "integers of any width are reached by their first bytes");

constexpr size_t BitsPerByte = 8;

// Keeps the low `size` bytes and extends them to 64 bits by shifting up and back. For one byte,
// 200 becomes -56 if signed and stays 200 if unsigned.
int64_t Narrowed(int64_t number, const TypeInfo& type) {
    const size_t unusedBits = (sizeof(int64_t) - type.size) * BitsPerByte;
    const uint64_t raised = static_cast<uint64_t>(number) << unusedBits;
    return type.isSigned ? static_cast<int64_t>(raised) >> unusedBits : static_cast<int64_t>(raised >> unusedBits);
}

std::string_view BareName(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

// Built on first use, so that a registration during static initialization finds it ready. The keys
// are views, so registered names must outlive it.
std::multimap<std::string_view, TypeGetter>& Registered() {
    static std::multimap<std::string_view, TypeGetter> registered;
    return registered;
}

} // namespace

int64_t TypeInfo::GetInteger(const void* value) const {
    int64_t number = 0;
    std::memcpy(&number, value, size);
    return Narrowed(number, *this);
}

void TypeInfo::SetInteger(void* value, int64_t number) const {
    std::memcpy(value, &number, size);
}

// The sign test matters for eight unsigned bytes, where narrowing returns a negative number
// unchanged.
bool TypeInfo::Holds(int64_t number) const {
    return (isSigned || number >= 0) && Narrowed(number, *this) == number;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // From the back, so that a derived class's field hides a base's field of the same name.
    const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](const FieldInfo& field) {
        // Names and aliases count alike, so a later field's alias hides an earlier field's own
        // name.
        return field.name == fieldName || std::ranges::count(field.aliases, fieldName) > 0;
    });
    return found == fields.rend() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto found = std::find_if(methods.rbegin(), methods.rend(),
                                    [&](const MethodInfo& method) { return method.name == methodName; });
    return found == methods.rend() ? nullptr : &*found;
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other || (base && base->DerivesFrom(other));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto [first, last] = Registered().equal_range(BareName(name));
    // A bare name with one candidate needs no further check; a qualified one must still match its
    // namespaces below.
    if (first != last && std::next(first) == last && name == BareName(name)) {
        return &first->second();
    }
    const std::string suffix = fmt::format("::{}", name);
    const TypeInfo* found = nullptr;
    for (auto entry = first; entry != last; ++entry) {
        const TypeInfo& type = entry->second();
        // The leading colons make whole namespaces match: "cha::Touch" does not find
        // "Gacha::Touch".
        if (!("::" + TypeName(*type.cppType)).ends_with(suffix)) {
            continue;
        }
        if (found) {
            throw std::invalid_argument(
                fmt::format("'{}' may be {} or {}", name, TypeName(*found->cppType), TypeName(*type.cppType)));
        }
        found = &type;
    }
    return found;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registered()) {
        types.push_back(&type());
    }
    return types;
}

bool TypeRegistry::Register(const char* name, TypeGetter type) {
    Registered().emplace(BareName(name), type);
    return true;
}

} // namespace Engine
