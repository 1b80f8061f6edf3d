/*
 * Translates between live nodes and their stored form through the table that a derived class
 * supplies. Saving looks an entry up by the node's C++ type, loading by its number, and the entry
 * then does the JSON work.
 */
#include "battle/core/graph/NodeBaseNodeSerializer.h"

namespace Tamsel::Battle {

const INodeInfo* NodeBaseNodeSerializer::FindNodeInfo(int id) const {
    const auto found = std::ranges::find(Nodes(), id, &INodeInfo::ID);
    return found == Nodes().end() ? nullptr : found->get();
}

const INodeInfo* NodeBaseNodeSerializer::FindNodeInfo(const std::type_info& kind) const {
    // Compares exact types: a class derived from a listed kind does not match that kind's entry.
    const auto found = std::ranges::find_if(Nodes(), [&](const auto& entry) { return *entry->Type().cppType == kind; });
    return found == Nodes().end() ? nullptr : found->get();
}

std::shared_ptr<NodeBaseEditorNode> NodeBaseNodeSerializer::Deserialize(const NodeSerializeInfo& info) const {
    if (info.TypeID < 0) {
        return nullptr;
    }
    const INodeInfo* entry = FindNodeInfo(info.TypeID);
    if (!entry) {
        // During SetSerializable this abandons the whole graph, whereas the null for a negative
        // number skips one node.
        throw std::invalid_argument(fmt::format("no kind of node has the number {}", info.TypeID));
    }
    return entry->Deserialize(info.Json);
}

std::optional<NodeSerializeInfo> NodeBaseNodeSerializer::Serialize(const NodeBaseEditorNode& node) const {
    // The reference is polymorphic, so typeid gives the node's actual class.
    const INodeInfo* entry = FindNodeInfo(typeid(node));
    return entry ? std::optional(NodeSerializeInfo{entry->ID(), entry->Serialize(node)}) : std::nullopt;
}

std::vector<const TypeInfo*> NodeBaseNodeSerializer::GetTypes() const {
    std::vector<const TypeInfo*> types;
    for (const auto& entry : Nodes()) {
        types.push_back(&entry->Type());
    }
    return types;
}

} // namespace Tamsel::Battle
