#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
enum class NodeChange;

/// Whether a search looks at inactive nodes. The node that it starts from always counts.
enum class Inactive { Skip, Include };

/// What stays the same when a node moves to another parent.
enum class Keep { Local, World };

/// One object of a scene or template: a name, a place, children and components.
///
/// Every node has a layout rectangle, hung between two anchors in its parent's rectangle. For a node of the world
/// the rectangle is a point, and its anchored position is simply its local position.
class Node final : public Object {
    DESCRIBED(Node, Object);

public:
    /// Made through Create, AddChild and Instantiate only.
    class Key {
        friend class Node;
        Key() = default;
    };

    Node(Key, std::string name);
    ~Node() override;

    /// A new active node at the root of the active scene.
    static Ref<Node> Create(std::string name);
    Ref<Node> AddChild(std::string name);

    /// How many nodes exist, those of templates included.
    static int LiveCount();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// See Layers.h.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// Unique within the run, and rising with the order of creation.
    int InstanceId() const { return _instanceId; }

    /// The names from the root down, joined by "/".
    std::string Path() const;

    // Activity. Hooks run inside the call, from this node downwards.

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Part of a template, and so never active.
    bool IsInTemplate() const;

    // Hierarchy

    /// Null for a root.
    Ref<Node> Parent() const;
    Ref<Node> Root();

    /// A null parent makes it a root of its scene.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::Local);
    bool IsSelfOrBelow(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Node> Child(int index) const;

    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;

    /// The children themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return _children; }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows a path such as "Body/Icon" or "../Close"; "." is this node. Null when it leads nowhere.
    Ref<Node> Find(std::string_view path);

    /// The first node of that name below this one, depth first.
    Ref<Node> FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;

    // Components. T may be a base class or an interface.

    template <class T> Ref<T> AddComponent() {
        return static_cast<T*>(&Attach(std::unique_ptr<Component>(static_cast<Component*>(new T()))));
    }

    Ref<Component> AddComponent(const TypeInfo& type);

    template <class T> Ref<T> GetComponent() const { return Cast<T>(FindComponent(&Is<T>)); }

    template <class T> Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// On this node or the nearest ancestor that has one.
    template <class T> Ref<T> GetComponentInParent() const { return Cast<T>(FindComponentAbove(&Is<T>)); }

    /// On this node or below, depth first. Goes by each node's own flag, so it also works under a hidden root.
    template <class T> Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FindComponentBelow(&Is<T>, inactive));
    }

    template <class T> std::vector<Ref<T>> GetComponents() const { return CastAll<T>(ComponentsHere(&Is<T>)); }

    template <class T> std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(ComponentsBelow(&Is<T>, inactive));
    }

    /// The components themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return _components; }

    // Placement, relative to the parent's pivot. Angles are in degrees.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalEulerAngles() const { return _placement.eulerAngles; }
    void SetLocalEulerAngles(Vec3 degrees);
    Quat LocalRotation() const;
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return _placement.scale; }
    void SetLocalScale(Vec3 scale);

    // Placement in the world

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::FromEuler(degrees)); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void LookAt(Vec3 worldPoint, Vec3 up = {0, 1, 0});

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const;

    /// An axis whose scale is 0 gives 0.
    Vec3 WorldToLocal(Vec3 point) const;

    // Layout rectangle. Anchors and pivot are fractions, from the lower left.

    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _placement.position; }
    void SetAnchoredPosition(Vec2 position);

    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    /// The rectangle around the pivot.
    Rect LocalRect() const;

    /// Takes over another node's local placement and rectangle.
    void CopyPlacementFrom(const Node& other);

    /// Rises whenever this node or an ancestor moves or changes size; for caches of what depends on that.
    uint32_t PlacementVersion() const;

private:
    friend class NodeCopier;
    friend class Template;
    friend class World;

    using Test = bool (*)(const Component&);

    struct Placement {
        Vec3 position{0};
        Vec3 eulerAngles{0};
        Vec3 scale{1};
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 sizeDelta{0};

        bool operator==(const Placement&) const = default;
    };

    template <class T> static bool Is(const Component& component) { return dynamic_cast<const T*>(&component); }
    template <class T> static Ref<T> Cast(Component* component) { return dynamic_cast<T*>(component); }

    template <class T> static std::vector<Ref<T>> CastAll(const std::vector<Component*>& components) {
        std::vector<Ref<T>> refs;
        for (Component* component : components) {
            refs.push_back(Cast<T>(component));
        }
        return refs;
    }

    /// The unseen node that holds the roots of a scene or template.
    static std::unique_ptr<Node> MakeHolder(std::string name, bool active);
    static std::unique_ptr<Node> MakeDetached(std::string name);
    Node& Holder();

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void MoveUnder(Node& parent, Keep keep);
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void Notify(NodeChange change);

    Component* FindComponent(Test test) const;
    Component* FindComponentAbove(Test test) const;
    Component* FindComponentBelow(Test test, Inactive inactive) const;
    std::vector<Component*> ComponentsHere(Test test) const;
    std::vector<Component*> ComponentsBelow(Test test, Inactive inactive) const;
    void CollectComponents(Test test, Inactive inactive, std::vector<Component*>& found) const;

    Vec2 AnchorPoint() const;
    void Place(const Placement& placement);
    void RefreshSize();
    void InvalidateWorldMatrix();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    int _instanceId;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isHolder = false;
    mutable bool _worldMatrixIsStale = true;
    mutable uint32_t _placementVersion = 0;
    Node* _parent = nullptr;
    Placement _placement;
    Vec2 _size{0};
    mutable Mat4 _worldMatrix;

    /// On a template's holder: that template.
    Asset* _template = nullptr;

    /// On a copy: the template it came from, which keeps alive the templates that its components refer to.
    std::shared_ptr<const Asset> _origin;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
};

/// Destroys it at the end of the frame. Null, and asking twice, are fine.
void Destroy(const Ref<Node>& node);
void Destroy(const Ref<Component>& component);

/// A deep copy of a template or of a live node, named with "(Clone)" and placed as the original is in its parent.
/// References within the original lead within the copy. An active copy's hooks have run when this returns.
Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent = nullptr);

} // namespace Engine
