/*
 * Builds a character's tree from the reported nodes and the tables in use, following the tree's
 * row to its mount and from there to the joints. The nodes share one layouts object.
 */
#include "masterdata/managers/SkillTreeMasterData.h"

#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"

#include <ranges>

namespace Tamsel {

const ItemID SkillTreeMasterData::GemID = ItemID::Gem(GemCategory::Free);

std::shared_ptr<const SkillTreeMasterData>
SkillTreeMasterData::Create(int treeId, const std::vector<SkillTreeMountNodeMaster>& mounted) {
    const auto trees = MasterManager::Current().SkillTreeItem;
    const auto tree = trees ? trees->GetSkillTreeMaster(treeId) : nullptr;
    const auto mount = tree ? trees->GetMountMaster(tree->MountId) : nullptr;
    // A mount implies that `tree` and `trees` are set too, so both can be used below.
    if (!mount) {
        return nullptr;
    }
    const auto data = std::make_shared<SkillTreeMasterData>();
    data->_itemSet = trees->GetItemSet(tree->ItemSetID);
    data->_layouts = SkillTreeLayouts::Create(mount->LayoutID);
    // The item set and layouts must be filled before this loop, as each node's constructor takes
    // its share of them. A repeated NodeId replaces the earlier node.
    for (const SkillTreeMountNodeMaster& node : mounted) {
        data->_nodes[node.NodeId] = std::make_shared<SkillTreeNodeData>(node, data->_layouts, data->_itemSet);
    }
    return data;
}

std::vector<SkillTreeMasterData::NodePtr> SkillTreeMasterData::GetNodes() const {
    const auto nodes = std::views::values(_nodes.values_container());
    return {nodes.begin(), nodes.end()};
}

} // namespace Tamsel
