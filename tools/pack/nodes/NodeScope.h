#pragma once

#include "engine/reflect/TypeInfo.h"
#include "pack/nodes/NodeDraft.h"

#include <unordered_map>

namespace Pack {

/// A node as the loader will count it. Its components' numbers follow its own.
struct NumberedNode {
    size_t number = 0;
    std::vector<const Engine::TypeInfo*> components;
};

using NodeNumbers = std::unordered_map<const NodeDraft*, NumberedNode>;

/// Follows the references that one node's components hold.
class NodeScope {
public:
    NodeScope(const NodeDraft& node, const NodeNumbers& numbers) : _node(node), _numbers(numbers) {}

    /// The number of the node or component that `reference` leads to, whose node has to play `states`. Nothing when it
    /// names no node, and so may be a template's path.
    std::optional<size_t> Resolve(const Doc& reference, const Engine::TypeInfo& type,
                                  const std::vector<std::string>& states) const;

    /// Each reference that ends in "*" becomes one for every node that it matches.
    std::vector<Doc> ExpandWildcards(const std::vector<Doc>& references) const;

    /// Refuses, at `place`, a node whose animator lacks one of the states.
    static void RequireStates(const NodeDraft& node, const std::vector<std::string>& states, const Doc& place);

private:
    using Nodes = std::vector<const NodeDraft*>;

    Nodes Nearest(std::string_view pattern) const;
    const NodeDraft* Find(const Doc& reference, std::string_view path) const;
    Nodes Match(const Doc& reference) const;
    std::string PathTo(const NodeDraft& target) const;

    const NodeDraft& _node;
    const NodeNumbers& _numbers;
};

} // namespace Pack
