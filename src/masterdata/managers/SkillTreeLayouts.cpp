/*
 * Sorts a board's joints into one group per rarity, so that looking up a node's neighbours scans a
 * single group.
 */
#include "masterdata/managers/SkillTreeLayouts.h"

#include "masterdata/MasterManager.h"
#include "masterdata/skill/SkillTreeMasterItem.h"

namespace Tamsel {

std::shared_ptr<SkillTreeLayouts> SkillTreeLayouts::Create(int layoutId) {
    const auto layouts = std::make_shared<SkillTreeLayouts>();
    // Without tables the result is an empty object, not null; SkillTreeNodeData dereferences it
    // unchecked.
    if (const auto trees = MasterManager::Current().SkillTreeItem) {
        layouts->Add(trees->GetLayoutNodes(layoutId));
    }
    return layouts;
}

void SkillTreeLayouts::Add(const Rows<SkillTreeLayoutMaster>& joints) {
    for (const auto& joint : joints) {
        Add(joint);
    }
}

std::vector<int> SkillTreeLayouts::GetParents(Rarity rarity, int nodeId) const {
    const auto* joints = EntryAt(_layout, rarity);
    if (!joints) {
        return {};
    }
    std::vector<int> ends;
    for (const auto& joint : *joints) {
        // A joint has no direction: for one joining 5 and 8, asking for 5 gives 8 and asking for 8
        // gives 5.
        if (joint->LowId == nodeId) {
            ends.push_back(joint->HighId);
        } else if (joint->HighId == nodeId) {
            ends.push_back(joint->LowId);
        }
    }
    return ends;
}

} // namespace Tamsel
