#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

#include <memory>
#include <string>

namespace Engine {

/// Base of the classes that know their description at run time: nodes, components, assets, and the polymorphic parts
/// of settings.
class Object : public Trackable {
public:
    using Self = Object;
    using Super = void;
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetTypeInfo() const;

    /// The address that the offsets of GetTypeInfo()'s fields start from. Throws if the class lacks DESCRIBED.
    void* FieldBase();
    const void* FieldBase() const;

    /// Runs after an animation or a tool has written described fields directly.
    virtual void WhenFieldsChanged() {}
};

/// Shared, named data that is loaded by path: a picture, a text, a template, a settings object.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
    DESCRIBED(Asset, Object);

public:
    /// The file name without folder and extension.
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

    /// Runs once its fields are filled, by loading or by Clone.
    virtual void WhenLoaded() {}

private:
    std::string _assetName;
};

std::shared_ptr<Object> CloneObject(const Object& original);

/// A deep copy of the described fields. Assets that they refer to stay shared.
template <std::derived_from<Object> T> std::shared_ptr<T> Clone(const T& original) {
    return std::static_pointer_cast<T>(CloneObject(original));
}

} // namespace Engine
