/*
 * Keeps the tree of nodes and tells components when it changes. A parent owns its children and
 * components through unique_ptr, while a child only points back at its parent. At the top of each
 * placed tree sits a holder node, which Parent(), Root() and Path() hide. Adopt and Detach move
 * ownership and nothing more, so their callers must follow with Notify and RefreshActivity where
 * these apply. Searches walk the same tree by path, name or a test on components.
 */
#include "engine/scene/Node.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

// Changed by the constructor and destructor alone, so it includes holders and detached nodes.
std::atomic<int> liveCount = 0;
PerRun<std::atomic<int>> lastInstanceId;

} // namespace

DESCRIBE(Node) {}

Node::Node(Key, std::string name) : _name(std::move(name)), _instanceId(++*lastInstanceId) {
    ++liveCount;
}

Node::~Node() {
    --liveCount;
}

int Node::LiveCount() {
    return liveCount;
}

std::unique_ptr<Node> Node::MakeDetached(std::string name) {
    return std::make_unique<Node>(Key(), std::move(name));
}

std::unique_ptr<Node> Node::MakeHolder(std::string name, bool active) {
    auto holder = MakeDetached(std::move(name));
    holder->_isHolder = true;
    // A holder has no parent to take its activity from, so both flags are set here, and
    // SpreadActivity never looks above a holder.
    holder->_activeSelf = active;
    holder->_activeInHierarchy = active;
    return holder;
}

Ref<Node> Node::Create(std::string name) {
    return World::Current().ActiveScene().AddChild(std::move(name));
}

Ref<Node> Node::AddChild(std::string name) {
    Node& child = Adopt(MakeDetached(std::move(name)));
    child._layer = _layer;
    // The flag can be copied directly, without RefreshActivity, because a new node has no
    // components whose hooks would be due.
    child._activeInHierarchy = _activeInHierarchy;
    Notify(NodeChange::Children);
    return child;
}

std::string Node::Path() const {
    const Ref<Node> parent = Parent();
    return parent ? parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    // A parent is required here, so this can't be called on a holder or a detached node. The
    // parent's components hear of the change before this node's hooks run.
    _parent->Notify(NodeChange::Children);
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Flags first, hooks second: a hook sees the finished state and may change it again.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // Routines on nodes that are now inactive are stopped in a pass of their own, before the first
    // hook of this call runs.
    for (const Ref<Component>& component : affected) {
        if (component && !component->Owner()._activeInHierarchy) {
            component->StopAllRoutines();
        }
    }
    for (const Ref<Component>& component : affected) {
        if (component) {
            component->RunDueHooks();
        }
    }
}

// Adds a node's components before those of its children, which is why hooks later run from the top
// down.
void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _activeSelf && (_isHolder || _parent->_activeInHierarchy);
    // A node's state depends only on its own flag and its parent's state, so an unchanged result
    // means that nothing below changes either. If a parent is switched off, a child that was
    // already off by its own flag ends the walk there.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        affected.emplace_back(*component);
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

void Node::Notify(NodeChange change) {
    // Goes by index and reads the size again each time, because a component may add another to
    // this node while it handles the change, which would invalidate iterators.
    for (size_t index = 0; index < _components.size(); ++index) {
        if (Component& component = *_components[index]; component.IsActiveAndEnabled()) {
            component.WhenNodeChanged(change);
        }
    }
    // A new rectangle reaches the parent as ChildSize. That isn't passed on again, so the news
    // climbs one level only.
    if (change == NodeChange::Rectangle && _parent) {
        _parent->Notify(NodeChange::ChildSize);
    }
}

bool Node::IsInTemplate() const {
    return _template || (_parent && _parent->IsInTemplate());
}

// Climbs by _parent to the very top, so a detached tree gives its own top node.
Node& Node::Holder() {
    return _parent ? _parent->Holder() : *this;
}

Ref<Node> Node::Parent() const {
    return _parent && !_parent->_isHolder ? _parent : nullptr;
}

Ref<Node> Node::Root() {
    const Ref<Node> parent = Parent();
    return parent ? parent->Root() : Ref(this);
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    // Both checks come before any change, so a throw leaves the tree as it was. If B is a child of
    // A, A.SetParent(B) finds A among B's ancestors and throws, and so does A.SetParent(A).
    if (parent && parent->IsSelfOrBelow(*this)) {
        throw std::logic_error(Path() + " cannot become its own descendant");
    }
    if (parent && parent->IsInTemplate() != IsInTemplate()) {
        throw std::logic_error(Path() + " cannot move between a template and a scene");
    }
    // With no parent given, the node goes under the holder of the tree it is already in, not under
    // the active scene.
    MoveUnder(parent ? *parent : Holder(), keep);
}

void Node::MoveUnder(Node& parent, Keep keep) {
    if (&parent == _parent) {
        return;
    }
    // Read before Detach, since all of these but the size are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = _size;

    Node& oldParent = *_parent;
    parent.Adopt(Detach());
    if (keep == Keep::World) {
        const Vec3 parentScale = parent.WorldScale();
        SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        // Divides the parent's scale out, axis by axis: world scale 6 under a parent of 2 gives 3.
        // Where the parent's scale is 0 no local scale could restore the old one, so that axis
        // keeps its local value.
        SetLocalScale(glm::mix(scale / parentScale, LocalScale(), glm::equal(parentScale, Vec3(0))));
    }
    oldParent.Notify(NodeChange::Children);
    parent.Notify(NodeChange::Children);
    // The activity flags still follow the old parent at this point. RefreshActivity brings them in
    // line with the new one afterwards.
    for (Component* component : ComponentsBelow(&Is<Component>, Inactive::Skip)) {
        if (component->IsActiveAndEnabled()) {
            component->WhenNodeChanged(NodeChange::Ancestry);
        }
    }
    RefreshActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    // The parent must be set first, as RefreshSize measures against it. The matrix is marked stale
    // because it may have been worked out under another parent or none.
    adopted._parent = this;
    adopted.InvalidateWorldMatrix();
    adopted.RefreshSize();
    return adopted;
}

// Passes ownership to the caller: if the result is dropped, the node and everything below it are
// destroyed. The pointer is moved out before the erase, so that only an empty slot is erased.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

bool Node::IsSelfOrBelow(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsSelfOrBelow(ancestor));
}

Ref<Node> Node::Child(int index) const {
    // An index out of range throws std::out_of_range, and so does a negative one, which turns into
    // a huge unsigned number.
    return *_children.at(index);
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : _children) {
        children.emplace_back(*child);
    }
    return children;
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *_parent;
    index = Math::Clamp(index, 0, parent.ChildCount() - 1);
    if (index == SiblingIndex()) {
        return;
    }
    std::unique_ptr<Node> self = Detach();
    _parent = &parent;
    // The index counts places after the node has been taken out. With A, B, C, moving A to 2
    // leaves B, C and inserts at the end, giving B, C, A. Adopt isn't needed, because under the
    // same parent the matrix and size still hold.
    parent._children.insert(parent._children.begin() + index, std::move(self));
    parent.Notify(NodeChange::Children);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(_parent->ChildCount() - 1);
}

Ref<Node> Node::Find(std::string_view path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // For "Body/Icon" the step is "Body" and the rest starts at 5. For "Icon" alone, 5 would lie
    // past the end and substr would throw, so min brings it back to 4 and the rest is empty.
    const std::string_view rest = path.substr(std::min(path.size(), step.size() + 1));
    // Empty steps are skipped, so "/Body" and "Body" lead to the same node, and an empty path
    // gives this node.
    if (step.empty() || step == ".") {
        return rest.empty() ? Ref(this) : Find(rest);
    }
    if (step == "..") {
        // Through the holder too, so that one root can reach another.
        return _parent && !(_parent->_isHolder && rest.empty()) ? _parent->Find(rest) : nullptr;
    }
    for (const auto& child : _children) {
        // If the rest of the path fails below one child, the search goes on to the next child of
        // the same name.
        if (const Ref<Node> found = child->_name == step ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name, Inactive inactive) const {
    for (const auto& child : _children) {
        // Skipping a child skips everything below it too.
        if (inactive == Inactive::Skip && !child->_activeSelf) {
            continue;
        }
        if (const Ref<Node> found = child->_name == name ? Ref<Node>(*child) : child->FindDescendant(name, inactive)) {
            return found;
        }
    }
    return nullptr;
}

Ref<Component> Node::AddComponent(const TypeInfo& type) {
    return Attach(Component::Make(type));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Set before the hooks run, so that they can already ask for Owner().
    attached._owner = this;
    attached.RunDueHooks();
    return attached;
}

Component* Node::FindComponent(Test test) const {
    for (const auto& component : _components) {
        if (test(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

Component* Node::FindComponentAbove(Test test) const {
    Component* found = FindComponent(test);
    return found || !_parent ? found : _parent->FindComponentAbove(test);
}

Component* Node::FindComponentBelow(Test test, Inactive inactive) const {
    Component* found = FindComponent(test);
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        if (inactive == Inactive::Include || (*child)->_activeSelf) {
            found = (*child)->FindComponentBelow(test, inactive);
        }
    }
    return found;
}

std::vector<Component*> Node::ComponentsHere(Test test) const {
    std::vector<Component*> found;
    for (const auto& component : _components) {
        if (test(*component)) {
            found.push_back(component.get());
        }
    }
    return found;
}

std::vector<Component*> Node::ComponentsBelow(Test test, Inactive inactive) const {
    std::vector<Component*> found;
    CollectComponents(test, inactive, found);
    return found;
}

// Appends to one list throughout the recursion, in the order in which FindComponentBelow searches.
void Node::CollectComponents(Test test, Inactive inactive, std::vector<Component*>& found) const {
    for (const auto& component : _components) {
        if (test(*component)) {
            found.push_back(component.get());
        }
    }
    for (const auto& child : _children) {
        if (inactive == Inactive::Include || child->_activeSelf) {
            child->CollectComponents(test, inactive, found);
        }
    }
}

} // namespace Engine
