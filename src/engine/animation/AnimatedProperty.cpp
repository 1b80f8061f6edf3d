/*
 * Turns a property name into a place to read and write one float. The constructor tries the two
 * group names first, then the node's own values, then the described fields of its components, and
 * leaves both references empty if nothing fits. Get and Set then switch on the kind found. Both
 * need a bound property, as they dereference the node or component unchecked.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"

#include <algorithm>

namespace Engine {
namespace {

/// The text up to the first dot, which is taken off `path`.
std::string_view TakeHead(std::string_view& path) {
    const std::string_view head = path.substr(0, path.find('.'));
    // "Image._color.a" gives "Image" and leaves "_color.a". Without a dot the head is the whole
    // text, and the minimum keeps the removal within it, leaving an empty path.
    path.remove_prefix(std::min(path.size(), head.size() + 1));
    return head;
}

bool IsNamed(const TypeInfo* type, std::string_view name) {
    // Base types count too, so a component is also found by the name of a type it derives from.
    // The null base at the end of the chain gives false.
    return type && (type->name == name || IsNamed(type->base, name));
}

bool IsOn(float value) {
    return value >= ClipTrack::OnFrom;
}

template <class Vector> Vector With(Vector vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

/// Tints the renderers on `node` and below it with the groups' alpha, `above` being that of the nodes above it. A
/// canvas, and whatever is below it, finds the groups by itself. Inactive nodes are told too, for when they show.
void FadeFrom(const Node& node, float above) {
    const auto& components = node.OwnedComponents();
    if (std::ranges::any_of(components, [](const auto& component) {
            return dynamic_cast<const Canvas*>(component.get()) != nullptr;
        })) {
        return;
    }
    // Groups multiply on the way down: 0.5 above and 0.5 here give 0.25 for this node's renderers
    // and its children.
    const float alpha = above * CanvasGroup::OwnAlpha(node);
    for (const auto& component : components) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            renderer->SetTint(renderer->Tint().WithAlpha(alpha));
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        FadeFrom(*child, alpha);
    }
}

/// Renderers in the world are told through their tint. The walk goes down once, with the product of the groups above
/// each node, rather than up from every renderer below.
void FadeRenderersBelow(const Node& node) {
    if (Canvas::Of(node)) {
        return;
    }
    // The walk starts with the product of the groups above, since this node's own alpha is
    // multiplied in by FadeFrom.
    FadeFrom(node, CanvasGroup::AlphaAt(node.Parent()));
}

} // namespace

AnimatedProperty::AnimatedProperty(Node& node, std::string_view name) {
    if (name == "alpha" || name == "hittable") {
        _component = node.GetOrAddComponent<CanvasGroup>();
        BindToField(*_component, name == "alpha" ? "_alpha" : "_blocksRaycasts");
        // Set after BindToField, which writes _kind itself. Alpha has its own kind because setting
        // it must also clamp the value and reach renderers in the world.
        _kind = name == "alpha" ? Kind::Alpha : Kind::Field;
        return;
    }
    const std::string_view head = TakeHead(name);
    if (BindToNode(head, name)) {
        // The node is kept only once the name fits, since a set reference is what makes the
        // property count as bound.
        _node = node;
        return;
    }
    for (const auto& component : node.OwnedComponents()) {
        // A component with the right name but no such field is passed over, and a later one may
        // still fit. What the failed try left in _field is overwritten or stays unused, as
        // _component is still empty.
        if (IsNamed(&component->GetTypeInfo(), head) && BindToField(*component, name)) {
            _component = *component;
            return;
        }
    }
}

bool AnimatedProperty::BindToNode(std::string_view head, std::string_view axis) {
    struct Vector {
        std::string_view name;
        Kind kind;
        std::string_view axes;
    };
    constexpr Vector Vectors[] = {{"position", Kind::Position, "xyz"},
                                  {"rotation", Kind::Rotation, "xyz"},
                                  {"scale", Kind::Scale, "xyz"},
                                  {"size", Kind::Size, "xy"}};
    for (const Vector& vector : Vectors) {
        // The length is checked because find alone would accept "xy" within "xyz", and an empty
        // axis at 0. "scale.y" gives axis 1, while "size.z" is refused.
        if (head == vector.name && axis.size() == 1 && vector.axes.find(axis) != std::string_view::npos) {
            _kind = vector.kind;
            _axis = static_cast<int>(vector.axes.find(axis));
            return true;
        }
    }
    // No kind is set here: it is still Active, its initial value, as this runs before any field is
    // tried.
    return head == "active" && axis.empty();
}

bool AnimatedProperty::BindToField(Component& component, std::string_view path) {
    // "enabled" must be a described field like any other, since Get reads it from memory; only Set
    // treats it differently.
    _kind = path == "enabled" ? Kind::Enabled : Kind::Field;
    _field = component.FieldBase();
    _fieldType = &component.GetTypeInfo();
    while (!path.empty()) {
        const FieldInfo* member = _fieldType->FindField(TakeHead(path));
        if (!member) {
            return false;
        }
        // Each member moves the pointer further into the component, so "_color.a" ends at the one
        // number. The pointer is good only as long as the component lives.
        _field = member->In(_field);
        _fieldType = &member->type();
    }
    constexpr TypeKind Numbers[] = {TypeKind::Bool, TypeKind::Integer, TypeKind::Enum, TypeKind::Float,
                                    TypeKind::Double};
    // A path that stops at a whole record, such as "Image._color", is refused, because one float
    // cannot stand for it.
    return std::ranges::count(Numbers, _fieldType->kind) > 0;
}

float AnimatedProperty::Get() const {
    switch (_kind) {
    case Kind::Position:
        // x and y are taken from the anchored position and z from the local one, matching the
        // split in Set.
        return Vec3(_node->AnchoredPosition(), _node->LocalPosition().z)[_axis];
    case Kind::Rotation:
        return _node->LocalEulerAngles()[_axis];
    case Kind::Scale:
        return _node->LocalScale()[_axis];
    case Kind::Size:
        return _node->SizeDelta()[_axis];
    case Kind::Active:
        return _node->ActiveSelf();
    case Kind::Alpha:
    case Kind::Enabled:
    case Kind::Field:
        break;
    }
    return GetField();
}

void AnimatedProperty::Set(float value) const {
    switch (_kind) {
    case Kind::Position:
        // Axes 0 and 1 go to the anchored position; axis 2, which a Vec2 does not have, goes to
        // the local one.
        return _axis < Vec2::length() ? _node->SetAnchoredPosition(With(_node->AnchoredPosition(), _axis, value))
                                      : _node->SetLocalPosition(With(_node->LocalPosition(), _axis, value));
    case Kind::Rotation:
        return _node->SetLocalEulerAngles(With(_node->LocalEulerAngles(), _axis, value));
    case Kind::Scale:
        return _node->SetLocalScale(With(_node->LocalScale(), _axis, value));
    case Kind::Size:
        return _node->SetSizeDelta(With(_node->SizeDelta(), _axis, value));
    case Kind::Active:
        return _node->SetActive(IsOn(value));
    case Kind::Alpha:
        SetField(Math::Clamp01(value));
        // The value has to be stored first, because the walk reads the group's alpha from the
        // component.
        return FadeRenderersBelow(_component->Owner());
    case Kind::Enabled:
        // Goes through the setter rather than writing the field, so that the component handles the
        // change of state.
        return _component->SetEnabled(IsOn(value));
    case Kind::Field:
        SetField(value);
        // The field was written directly in memory, so the component has to be told.
        return _component->WhenFieldsChanged();
    }
}

float AnimatedProperty::GetField() const {
    switch (_fieldType->kind) {
    case TypeKind::Float:
        return *static_cast<float*>(_field);
    case TypeKind::Double:
        return static_cast<float>(*static_cast<double*>(_field));
    case TypeKind::Bool:
        return *static_cast<bool*>(_field);
    default:
        // Integers and enumerations are read through their type, which knows how they are stored.
        return static_cast<float>(_fieldType->GetInteger(_field));
    }
}

void AnimatedProperty::SetField(float value) const {
    switch (_fieldType->kind) {
    case TypeKind::Float:
        *static_cast<float*>(_field) = value;
        break;
    case TypeKind::Double:
        *static_cast<double*>(_field) = value;
        break;
    case TypeKind::Bool:
        *static_cast<bool*>(_field) = IsOn(value);
        break;
    default:
        // Whole numbers take the nearest value, so 1.8 on the way from 1 to 2 is already stored as
        // 2.
        _fieldType->SetInteger(_field, Math::RoundToInt(value));
    }
}

} // namespace Engine
