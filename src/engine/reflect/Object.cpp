/*
 * Ties objects to their run-time descriptions and clones them through these, copying fields from
 * one base address to the other.
 */
#include "engine/reflect/Object.h"

#include "engine/reflect/DeepCopy.h"
#include "engine/reflect/Describe.h"

namespace Engine {

const TypeInfo& Object::StaticType() {
    static const TypeInfo type{.name = "Object", .size = sizeof(Object), .cppType = &typeid(Object)};
    return type;
}

const TypeInfo& Object::GetTypeInfo() const {
    return StaticType();
}

const void* Object::FieldBase() const {
    // A class without DESCRIBED inherits its base's GetTypeInfo, whose cppType then differs from
    // the real type.
    if (*GetTypeInfo().cppType != typeid(*this)) {
        throw std::logic_error(TypeName(typeid(*this)) + " lacks DESCRIBED, so it can be neither loaded nor copied");
    }
    return dynamic_cast<const void*>(this);
}

void* Object::FieldBase() {
    return const_cast<void*>(std::as_const(*this).FieldBase());
}

DESCRIBE(Asset) {}

std::shared_ptr<Object> CloneObject(const Object& original) {
    std::shared_ptr<Object> copy = MakeSharedObject(original.GetTypeInfo());
    CopyValue(original.GetTypeInfo(), original.FieldBase(), copy->FieldBase());
    if (auto* asset = dynamic_cast<Asset*>(copy.get())) {
        // The name is not a described field, so it is carried over by hand, before WhenLoaded can
        // ask for it.
        asset->SetAssetName(static_cast<const Asset&>(original).AssetName());
        asset->WhenLoaded();
    }
    return copy;
}

} // namespace Engine
