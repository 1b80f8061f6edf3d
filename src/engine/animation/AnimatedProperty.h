#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// One number of a node or of one of its components, found by name:
///  - "position.x" (from the anchors), "rotation.z", "scale.y" with any axis, "size.x", "size.y" and "active";
///  - "alpha" and "hittable", for everything on and below the node, through a CanvasGroup that is added if need be;
///  - "Component.field", followed by members as needed ("Image._color.a"), for any described number, bool or
///    enumeration, and "Component.enabled".
class AnimatedProperty {
public:
    AnimatedProperty() = default;

    /// Unbound when the node has no such property.
    AnimatedProperty(Node& node, std::string_view name);

    /// False also once the node or component is gone.
    explicit operator bool() const { return _node || _component; }

    float Get() const;
    void Set(float value) const;

private:
    enum class Kind : uint8_t { Position, Rotation, Scale, Size, Active, Alpha, Enabled, Field };

    bool BindToNode(std::string_view head, std::string_view axis);
    bool BindToField(Component& component, std::string_view path);
    float GetField() const;
    void SetField(float value) const;

    Ref<Node> _node;
    Ref<Component> _component;
    Kind _kind = Kind::Active;
    int _axis = 0;
    void* _field = nullptr;
    const TypeInfo* _fieldType = nullptr;
};

} // namespace Engine
