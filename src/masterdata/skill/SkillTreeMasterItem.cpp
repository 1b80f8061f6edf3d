/*
 * Finds the parts of a skill tree and assembles its prices. A tree's MountId leads through
 * GetMountMaster to a LayoutID, which GetLayoutNodes takes, while its ItemSetID goes to
 * GetItemSet.
 */
#include "masterdata/skill/SkillTreeMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

// Indexes 0 to 2 give an item; -1 or 3 gives nullopt.
std::optional<ItemID> SkillTreeMasterItem::ElementItemSetMaster::GetNeedItem(int index) const {
    return index >= 0 && index < ItemNeedKindsNum ? std::optional(NeedItems[index]) : std::nullopt;
}

void SkillTreeMasterItem::OnLoaded() {
    SkillTree = IndexRows<int>(SkillTreeMaster, &SkillTreeMaster::SkillTreeId);
}

Row<SkillTreeMountMaster> SkillTreeMasterItem::GetMountMaster(int mountId) const {
    return FirstRow(SkillTreeMountMaster, &SkillTreeMountMaster::MountId, mountId);
}

Rows<SkillTreeLayoutMaster> SkillTreeMasterItem::GetLayoutNodes(int layoutId) const {
    // The layout's id is in BoardId here; the row's own LayoutId is a different column.
    return RowsWhere(SkillTreeLayoutMaster, &SkillTreeLayoutMaster::BoardId, layoutId);
}

SkillTreeMasterItem::ItemSetMasterPack SkillTreeMasterItem::GetItemSet(int itemSetId) const {
    ItemSetMasterPack pack;
    for (const auto& row : RowsWhere(SkillTreeItemSetMaster, &SkillTreeItemSetMaster::ItemSetId, itemSetId)) {
        const auto entry = std::make_shared<ElementItemSetMaster>();
        entry->NeedItems = {ItemID(row->Item1Category, row->ItemId1), ItemID(row->Item2Category, row->ItemId2),
                            ItemID(row->Item3Category, row->ItemId3)};
        // A second row for the same element would replace the first.
        pack.Elements[row->Element] = entry;
    }
    for (const auto& row : RowsWhere(SkillTreeNodeGradeMaster, &SkillTreeNodeGradeMaster::ItemSetId, itemSetId)) {
        // The first loop must have made every element by now, because at() throws for one that is
        // absent instead of adding an entry without items.
        pack.Elements.at(row->Element)->Grades[row->GradeId] = {row};
    }
    return pack;
}

DESCRIBE_RECORD(SkillTreeMasterItem);

} // namespace Tamsel
