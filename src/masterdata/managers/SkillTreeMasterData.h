#pragma once

#include "masterdata/managers/SkillTreeNodeData.h"

namespace Tamsel {

/// One character's skill tree: the nodes that the server reports, joined with the tables.
class SkillTreeMasterData {
public:
    using NodePtr = std::shared_ptr<const SkillTreeNodeData>;

    /// Paid and free gems together.
    static const ItemID GemID;

    /// Null when the tables in use lack the tree or its mount.
    static std::shared_ptr<const SkillTreeMasterData> Create(int treeId,
                                                             const std::vector<SkillTreeMountNodeMaster>& mounted);

    NodePtr operator[](int nodeId) const { return RowAt(_nodes, nodeId); }

    /// In the order in which they were reported.
    std::vector<NodePtr> GetNodes() const;

    const SkillTreeMasterItem::ItemSetMasterPack& ItemSet() const { return _itemSet; }
    const SkillTreeLayouts& Layouts() const { return *_layouts; }

private:
    Engine::OrderedMap<int, NodePtr> _nodes;
    SkillTreeMasterItem::ItemSetMasterPack _itemSet;
    std::shared_ptr<const SkillTreeLayouts> _layouts;
};

using SkillTreeMasterManager = SkillTreeMasterData;

} // namespace Tamsel
