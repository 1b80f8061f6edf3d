#pragma once

#include "pack/core/Doc.h"

namespace Pack {

class Job;

/// A node of a template or scene while it is put together. It is written in layers, those of its template first and
/// overrides last; its children are put together once it is complete.
class NodeDraft {
public:
    /// The unseen parent of the nodes that `roots` names, with everything below it worked out.
    static std::unique_ptr<NodeDraft> Build(const Doc& roots, Job& job);

    NodeDraft(std::string name, NodeDraft* parent, Job& job);

    Job& GetJob() const { return _job; }
    const std::string& Name() const { return _name; }
    const NodeDraft* Parent() const { return _parent; }
    std::string Path() const;

    /// Where it was last written about.
    const Place& Where() const { return _place; }

    // For shorthands

    /// Applies any keys of a node except `use`: components, placement, other shorthands, children.
    void Apply(const Doc& keys);

    bool Has(std::string_view component) const { return _components.Has(component); }

    /// Adds the component if it is missing, and merges `fields` into it.
    void Add(std::string_view component, const Doc& fields = {});
    void Set(std::string_view component, std::string_view field, Doc value);

    /// Set, unless the field has been given.
    void SetDefault(std::string_view component, std::string_view field, Doc value);
    void Remove(std::string_view component) { _components.Take(component); }

    /// The layer that is being applied, to look at the keys beside one's own.
    const Doc& Layer() const { return _layer; }

    /// By type name, as written and not yet expanded.
    const Doc& Components() const { return _components; }

    /// The node's own keys that have been given: `size`, `anchor`, `active` and so on.
    const Doc& Properties() const { return _properties; }

    // Once it is built

    const std::vector<std::unique_ptr<NodeDraft>>& Children() const { return _children; }

    /// Follows names, "." and ".." exactly. Null when the path leads nowhere.
    const NodeDraft* Follow(std::string_view path) const;

private:
    void AddChildren(const Doc& children);
    void AddChildLayer(const std::string& path, const Doc& layer);
    NodeDraft* FindChild(std::string_view name) const;
    void MoveBefore(const NodeDraft& child, const Doc& siblingName);
    void Complete(int depth);
    void ApplyKey(const std::string& key, const Doc& value);

    Job& _job;
    std::string _name;
    NodeDraft* _parent;
    Place _place;
    std::vector<Doc> _layers;
    Doc _layer;
    Doc _components = Doc::Map();
    Doc _properties = Doc::Map();
    std::vector<std::unique_ptr<NodeDraft>> _children;
};

} // namespace Pack
