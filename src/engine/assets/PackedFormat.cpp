/*
 * Maps registered types to their names and back, through two tables built together at the first
 * lookup; a type registered after that is not found.
 */
#include "engine/assets/PackedFormat.h"

#include "engine/core/Ref.h"

namespace Engine::PackedFormat {
namespace {

struct TypeNames {
    TypeNames() {
        for (const TypeInfo* type : TypeRegistry::All()) {
            // The keys of `byName` are views into the strings of `byType`. An unordered_map does
            // not move its elements when it grows, so the views stay valid.
            byName.emplace(byType.emplace(type, TypeName(*type->cppType)).first->second, type);
        }
    }

    std::unordered_map<const TypeInfo*, std::string> byType;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
};

const TypeNames& Names() {
    static const TypeNames names;
    return names;
}

} // namespace

std::string_view NameOf(const TypeInfo& type) {
    const auto found = Names().byType.find(&type);
    return found == Names().byType.end() ? std::string_view() : found->second;
}

const TypeInfo* TypeNamed(std::string_view name) {
    const auto found = Names().byName.find(name);
    return found == Names().byName.end() ? nullptr : found->second;
}

} // namespace Engine::PackedFormat
