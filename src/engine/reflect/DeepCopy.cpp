/*
 * Copies a value by walking its TypeInfo: CopyValue picks a way by kind, and the helpers call it
 * again for each element, entry or shared object. The same CopyMap goes down through all levels,
 * so a reference nested at any depth can be redirected to a copy.
 */
#include "engine/reflect/DeepCopy.h"

#include <cstring>

namespace Engine {
namespace {

void CopyElements(const TypeInfo& type, const void* from, void* to, const CopyMap& copies) {
    type.clear(to);
    for (size_t index = 0, count = type.count(from); index < count; ++index) {
        // Each element is finished before the next append, which may move the earlier ones in
        // memory.
        CopyValue(type.element(), type.at(from, index), type.append(to), copies);
    }
}

void CopyEntries(const TypeInfo& type, const void* from, void* to, const CopyMap& copies) {
    type.clear(to);
    type.forEach(from, [&](const void* key, const void* value) {
        CopyValue(type.element(), value, type.insert(to, key), copies);
    });
}

void CopyReference(const TypeInfo& type, const void* from, void* to, const CopyMap& copies) {
    Object* target = type.getObject(from);
    // A null target is not expected among the originals and so stays null.
    const auto copy = copies.find(target);
    type.setReference(to, copy == copies.end() ? target : copy->second);
}

void CopyShared(const TypeInfo& type, const void* from, void* to, const CopyMap& copies) {
    const Object* original = type.getObject(from);
    if (type.isAsset || !original) {
        type.assign(to, from);
        return;
    }
    // Made from the object's own class, not the field's declared one, so a derived object keeps
    // its derived fields. The copy is not entered in the map: two fields that share one object get
    // a copy each.
    const std::shared_ptr<Object> copy = MakeSharedObject(original->GetTypeInfo());
    CopyValue(original->GetTypeInfo(), original->FieldBase(), copy->FieldBase(), copies);
    type.setShared(to, copy);
}

} // namespace

void CopyValue(const TypeInfo& type, const void* from, void* to, const CopyMap& copies) {
    // Must precede the switch: Vec3 is a Record too, but is copied whole here.
    if (type.trivial) {
        std::memcpy(to, from, type.size);
        return;
    }
    switch (type.kind) {
    case TypeKind::Optional:
    case TypeKind::List:
        return CopyElements(type, from, to, copies);
    case TypeKind::Map:
        return CopyEntries(type, from, to, copies);
    case TypeKind::Reference:
        return CopyReference(type, from, to, copies);
    case TypeKind::Shared:
        return CopyShared(type, from, to, copies);
    case TypeKind::Record:
        // Inherited fields are in this list as well, with offsets already adjusted to the derived
        // type.
        for (const FieldInfo& field : type.fields) {
            CopyValue(field.type(), field.In(from), field.In(to), copies);
        }
        return;
    default:
        return type.assign(to, from);
    }
}

} // namespace Engine
