#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// Nodes that exist to be copied: one root for an object template, any number for a scene. They are never active,
/// so no hook runs on them. A copy keeps its template alive.
class Template final : public Asset {
    DESCRIBED(Template, Asset);

public:
    Template();
    ~Template() override;

    Ref<Node> AddRoot(std::string name) { return _holder->AddChild(std::move(name)); }
    std::vector<Ref<Node>> Roots() const { return _holder->Children(); }

    /// The first root.
    Ref<Node> Root() const { return _holder->Child(0); }

    /// Keeps alive another template whose nodes this one refers to.
    void DependOn(std::shared_ptr<const Asset> other) { _dependencies.push_back(std::move(other)); }

private:
    friend class NodeCopier;

    std::vector<std::shared_ptr<const Asset>> _dependencies;
    std::unique_ptr<Node> _holder;
};

} // namespace Engine
