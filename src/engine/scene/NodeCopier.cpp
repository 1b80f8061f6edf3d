/*
 * Copies node trees in two passes. CopyTree builds nodes and components and records each original
 * with its copy, then CopyFields copies the component fields with the help of that map. The second
 * pass must wait for the whole tree, since a field may refer to a node that comes later.
 * RefreshActivity comes last, so hooks find their fields filled in.
 */
#include "engine/scene/NodeCopier.h"

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {

Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent) {
    return NodeCopier::Instantiate(*original, parent, *original).As<Node>();
}

Ref<Component> InstantiateComponent(const Component& original, const Ref<Node>& parent) {
    return NodeCopier::Instantiate(original.Owner(), parent, original).As<Component>();
}

Ref<Object> NodeCopier::Instantiate(const Node& original, const Ref<Node>& parent, const Object& wanted) {
    NodeCopier copier;
    std::unique_ptr<Node> tree = copier.CopyTree(original);
    copier.CopyFields();
    tree->_name += "(Clone)";
    tree->_origin = OriginOf(original);

    const Ref<Object> result = copier._copies.at(&wanted);
    Node& newParent = parent ? *parent : World::Current().ActiveScene();
    Node& copy = newParent.Adopt(std::move(tree));
    newParent.Notify(NodeChange::Children);
    // Copied nodes start with _activeInHierarchy false, whatever the original's state, so an
    // active copy counts as a change here and its hooks fall due.
    copy.RefreshActivity();
    return result;
}

void NodeCopier::Populate(const Template& scene, Node& holder) {
    NodeCopier copier;
    // Keeps the roots inactive while they are added. It also lets RefreshActivity see a change at
    // the holder: were the flag still true, the walk would stop there and the roots would stay
    // inactive.
    holder._activeInHierarchy = false;
    for (const auto& root : scene._holder->_children) {
        holder.Adopt(copier.CopyTree(*root))._origin = OriginOf(*root);
    }
    copier.CopyFields();
    holder.RefreshActivity();
}

// Climbs until it meets a template's holder or a node with an origin, and gives null if the top
// has neither.
std::shared_ptr<const Asset> NodeCopier::OriginOf(const Node& node) {
    if (node._template) {
        return node._template->weak_from_this().lock();
    }
    return node._origin || !node._parent ? node._origin : OriginOf(*node._parent);
}

std::unique_ptr<Node> NodeCopier::CopyTree(const Node& original) {
    std::unique_ptr<Node> copy = Node::MakeDetached(original._name);
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->_placement = original._placement;
    // With the size copied as well, RefreshSize finds nothing to change when a child is adopted by
    // its copied parent.
    copy->_size = original._size;
    copy->_origin = original._origin;
    _copies.emplace(&original, copy.get());

    for (const auto& component : original._components) {
        Component& made = copy->Attach(Component::Make(component->GetTypeInfo()));
        _copies.emplace(component.get(), &made);
        _components.emplace_back(component.get(), &made);
    }
    copy->_children.reserve(original._children.size());
    for (const auto& child : original._children) {
        copy->Adopt(CopyTree(*child));
    }
    return copy;
}

void NodeCopier::CopyFields() const {
    for (const auto& [original, copy] : _components) {
        CopyValue(original->GetTypeInfo(), original->FieldBase(), copy->FieldBase(), _copies);
    }
}

} // namespace Engine
