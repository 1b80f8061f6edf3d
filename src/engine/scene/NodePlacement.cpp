/*
 * Works out where a node is and how large, from the values in its Placement. Setters change a copy
 * of these and hand it to Place, which ignores equal values. Sizes are passed down to children at
 * once, whereas world matrices are only marked stale and rebuilt when somebody reads them.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Engine {

// The offset from the parent's pivot to the point between the anchors that this node's pivot
// picks. In a parent 200 wide with pivot 0.5, two anchors at 1 give (1 - 0.5) * 200 = 100.
Vec2 Node::AnchorPoint() const {
    if (!_parent) {
        return Vec2(0);
    }
    const Vec2 fraction = glm::mix(_placement.anchorMin, _placement.anchorMax, _placement.pivot);
    return (fraction - _parent->_placement.pivot) * _parent->_size;
}

void Node::Place(const Placement& placement) {
    if (placement == _placement) {
        return;
    }
    const bool pivotMoved = placement.pivot != _placement.pivot;
    _placement = placement;
    // Done before RefreshSize, whose notifications may reach components that read the world
    // matrix.
    InvalidateWorldMatrix();
    RefreshSize();
    // A moved pivot shifts LocalRect even if the size stays the same, in which case RefreshSize
    // reports nothing.
    if (pivotMoved) {
        Notify(NodeChange::Rectangle);
    }
}

void Node::RefreshSize() {
    const Vec2 parentSize = _parent ? _parent->_size : Vec2(0);
    // Anchors at 0 and 1 in a parent 200 wide, with a size delta of -20, give 180. If both anchors
    // are equal, the size is just the delta.
    const Vec2 size = (_placement.anchorMax - _placement.anchorMin) * parentSize + _placement.sizeDelta;
    if (size == _size) {
        return;
    }
    _size = size;
    // Children settle before this node's components are told. A child that changes size therefore
    // reports ChildSize here ahead of this node's own Rectangle.
    for (const auto& child : _children) {
        child->RefreshSize();
    }
    Notify(NodeChange::Rectangle);
}

void Node::InvalidateWorldMatrix() {
    // A stale node has only stale descendants, since working out a matrix refreshes its ancestors.
    if (std::exchange(_worldMatrixIsStale, true)) {
        return;
    }
    for (const auto& child : _children) {
        child->InvalidateWorldMatrix();
    }
}

const Mat4& Node::WorldMatrix() const {
    if (_worldMatrixIsStale) {
        Mat4 local = glm::mat4_cast(LocalRotation());
        // Scaling the columns of the rotation makes the scale apply first, then the rotation, then
        // the translation set below.
        for (int axis = 0; axis < 3; ++axis) {
            local[axis] *= _placement.scale[axis];
        }
        local[3] = Vec4(LocalPosition(), 1);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _worldMatrixIsStale = false;
        // Counts rebuilds, not moves: several moves between two reads raise it once.
        ++_placementVersion;
    }
    return _worldMatrix;
}

uint32_t Node::PlacementVersion() const {
    // Brings the count up to date first. Otherwise a node that moved, but whose matrix nobody has
    // read since, would still give its old version.
    WorldMatrix();
    return _placementVersion;
}

void Node::CopyPlacementFrom(const Node& other) {
    Place(other._placement);
}

Vec3 Node::LocalPosition() const {
    return _placement.position + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    Placement placement = _placement;
    // The stored position starts at the anchors, so their offset comes off: with an anchor point
    // of 100, local 130 is stored as 30.
    placement.position = position - Vec3(AnchorPoint(), 0);
    Place(placement);
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
    Placement placement = _placement;
    placement.eulerAngles = degrees;
    Place(placement);
}

Quat Node::LocalRotation() const {
    return _placement.eulerAngles == Vec3(0) ? Quat() : Math::FromEuler(_placement.eulerAngles);
}

void Node::SetLocalRotation(Quat rotation) {
    SetLocalEulerAngles(Math::ToEuler(rotation));
}

void Node::SetLocalScale(Vec3 scale) {
    Placement placement = _placement;
    placement.scale = scale;
    Place(placement);
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

Quat Node::Rotation() const {
    // Combines the rotations themselves instead of taking them from the matrix, so a scale of 0
    // does no harm.
    return _parent ? _parent->Rotation() * LocalRotation() : LocalRotation();
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    // Multiplies axis by axis and leaves rotations between the nodes out of account.
    return _parent ? _parent->WorldScale() * _placement.scale : _placement.scale;
}

void Node::LookAt(Vec3 worldPoint, Vec3 up) {
    SetRotation(Math::LookRotation(worldPoint - Position(), up));
}

Vec3 Node::LocalToWorld(Vec3 point) const {
    return WorldMatrix() * Vec4(point, 1);
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    // Undone step by step, because a flattened node's matrix has no inverse.
    const Vec3 inParent = _parent ? _parent->WorldToLocal(point) : point;
    // Takes off the translation, then the rotation, then the scale, the reverse of the order in
    // WorldMatrix. The conjugate undoes a rotation of unit length.
    Vec3 local = glm::conjugate(LocalRotation()) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = _placement.scale[axis] == 0 ? 0 : local[axis] / _placement.scale[axis];
    }
    return local;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Placement placement = _placement;
    placement.anchorMin = min;
    placement.anchorMax = max;
    Place(placement);
}

void Node::SetPivot(Vec2 pivot) {
    Placement placement = _placement;
    placement.pivot = pivot;
    Place(placement);
}

void Node::SetAnchoredPosition(Vec2 position) {
    Placement placement = _placement;
    placement.position = Vec3(position, placement.position.z);
    Place(placement);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    Placement placement = _placement;
    placement.sizeDelta = sizeDelta;
    Place(placement);
}

// Solves the sum in RefreshSize for the delta: size 180 between anchors 0 and 1 in a parent 200
// wide gives -20.
void Node::SetSize(Vec2 size) {
    const Vec2 parentSize = _parent ? _parent->_size : Vec2(0);
    SetSizeDelta(size - (_placement.anchorMax - _placement.anchorMin) * parentSize);
}

Vec2 Node::OffsetMin() const {
    return AnchoredPosition() - _placement.sizeDelta * _placement.pivot;
}

Vec2 Node::OffsetMax() const {
    return OffsetMin() + _placement.sizeDelta;
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    Placement placement = _placement;
    placement.sizeDelta = max - min;
    // Reverses OffsetMin and keeps z. Offsets 20 and 0 with pivot 0.5 give a delta of -20 and a
    // position of 20 - 10 = 10.
    placement.position = Vec3(min + placement.sizeDelta * placement.pivot, placement.position.z);
    Place(placement);
}

Rect Node::LocalRect() const {
    const Vec2 min = -_size * _placement.pivot;
    return {min.x, min.y, _size.x, _size.y};
}

} // namespace Engine
