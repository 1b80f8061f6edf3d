/*
 * Packs a tree of nodes in two passes over one byte stream. The first writes names, placements and
 * component types depth first, and gives each node and component its number. The second writes the
 * components' fields in the same node order, by which time a reference can lead to any node, even
 * one further on. The numbers and the order point into the tree that the writer owns, and neither
 * is reset, so a writer serves for a single Write.
 */
#include "pack/nodes/TreeWriter.h"

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "pack/core/Extensions.h"
#include "pack/nodes/Placement.h"
#include "pack/values/ValueWriter.h"

namespace Pack {

using Engine::TypeInfo;
namespace PackedFormat = Engine::PackedFormat;

TreeWriter::TreeWriter(Job& job, const Doc& roots) : _job(job), _holder(NodeDraft::Build(roots, job)) {
    // Write takes the first node of the order as the root, so there has to be at least one.
    if (_holder->Children().empty()) {
        roots.Refuse("there is no node here");
    }
}

EmittedAsset TreeWriter::Write() {
    WriteChildren(*_holder);
    for (const NodeDraft* node : _order) {
        WriteComponents(*node);
    }
    EmittedAsset asset{.type = std::string(PackedFormat::NameOf(Engine::Template::StaticType())),
                       .extension = ".prefab",
                       .encoding = Engine::Archive::Encoding::Nodes,
                       .blob = Blob::Of(_bytes.Take())};
    // With several top nodes, the asset's components and states are those of the first, while its
    // paths cover them all.
    const NodeDraft& root = *_order.front();
    for (const TypeInfo* component : _numbers.at(&root).components) {
        asset.components.emplace_back(PackedFormat::NameOf(*component));
    }
    // The second pass has left the job at the last node it wrote, so the root has to be set again
    // before its states are listed.
    _job.SetCurrentNode(&root);
    asset.states = StateLister::Of(root, _job).value_or(std::vector<std::string>());
    for (const auto& child : _holder->Children()) {
        CollectPaths(*child, {}, asset.nodePaths);
    }
    return asset;
}

void TreeWriter::CollectPaths(const NodeDraft& node, const std::string& above, std::vector<std::string>& paths) {
    // A top node's path is its bare name, and its descendants are joined to it with "/": "Menu",
    // then "Menu/Title".
    const std::string path = above.empty() ? node.Name() : above + "/" + node.Name();
    paths.push_back(path);
    for (const auto& child : node.Children()) {
        CollectPaths(*child, path, paths);
    }
}

void TreeWriter::WriteChildren(const NodeDraft& parent) {
    _bytes.Number(parent.Children().size());
    for (const auto& child : parent.Children()) {
        WriteNode(*child);
    }
}

void TreeWriter::WriteNode(const NodeDraft& node) {
    const Doc& properties = node.Properties();
    _bytes.Text(node.Name());
    _bytes.Text(properties["tag"].TextOr(""));
    _bytes.Text(properties["layer"].TextOr(""));
    _bytes.Number(properties["active"].BoolOr(true));
    _bytes.Plain(PlacementOf(properties));

    // The count so far is this node's number. If the root has two components, it is 0, they are 1
    // and 2, and its first child is 3.
    NumberedNode numbered{_objectCount, {}};
    _bytes.Number(node.Components().Entries().size());
    for (const Doc::Entry& component : node.Components().Entries()) {
        _bytes.Text(PackedFormat::NameOf(*numbered.components.emplace_back(&ComponentType(component))));
    }
    // Has to come before the move below, which empties the list of components, and before the
    // children, which count on from here.
    _objectCount += 1 + numbered.components.size();
    _numbers.emplace(&node, std::move(numbered));
    _order.push_back(&node);
    WriteChildren(node);
}

const TypeInfo& TreeWriter::ComponentType(const Doc::Entry& component) {
    const auto& [key, fields] = component;
    // A "#" and what follows it only tell entries of one type apart, since keys "Image" and
    // "Image#2" both look up "Image".
    const TypeInfo& type = _job.FindType(Doc(key.substr(0, key.find('#'))).At(fields.Where()));
    if (!type.makeObject || !type.DerivesFrom(Engine::Component::StaticType())) {
        fields.Refuse("{} is no component that can be made", type.name);
    }
    return type;
}

void TreeWriter::WriteComponents(const NodeDraft& node) {
    const NodeScope scope(node, _numbers);
    const std::vector<const TypeInfo*>& types = _numbers.at(&node).components;
    _job.SetCurrentNode(&node);
    for (size_t index = 0; index < types.size(); ++index) {
        // The types were gathered from these same entries in the first pass, so one index fits
        // both.
        const Doc& fields = node.Components().Entries()[index].second;
        ValueWriter(_job, _bytes, &scope).Write(fields, *types[index]);
        // A component's type may itself call for states, which the animator of its own node must
        // have.
        NodeScope::RequireStates(node, types[index]->states, fields);
    }
}

} // namespace Pack
