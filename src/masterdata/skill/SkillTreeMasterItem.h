#pragma once

#include "masterdata/item/ItemID.h"
#include "masterdata/skill/SkillTreeRows.h"
#include "masterdata/table/IMasterItem.h"

#include <array>
#include <map>

namespace Tamsel {

/// The tables of skill trees: their layouts and what their nodes cost.
struct SkillTreeMasterItem : IMasterItem {
    static constexpr int ItemNeedKindsNum = 3;

    /// The price of a node of one kind and grade.
    struct ItemSetGradeMaster {
        Row<Tamsel::SkillTreeNodeGradeMaster> Master;

        /// How many of the kind's first, second or third item it takes.
        int operator[](int index) const {
            return index == 0 ? Master->Item1 : index == 1 ? Master->Item2 : Master->Item3;
        }
        int Coine() const { return Master->Coine; }
        int Gem() const { return Master->Gem; }
    };

    /// The items and the prices of one kind of node.
    struct ElementItemSetMaster {
        std::array<ItemID, ItemNeedKindsNum> NeedItems;
        std::map<int, ItemSetGradeMaster> Grades;

        const ItemSetGradeMaster* GetNeedNum(int grade) const { return EntryAt(Grades, grade); }
        const ItemSetGradeMaster* operator[](int grade) const { return GetNeedNum(grade); }
        std::optional<ItemID> GetNeedItem(int index) const;
    };

    /// The prices of a whole tree.
    struct ItemSetMasterPack {
        std::map<SkillTreeElement, std::shared_ptr<ElementItemSetMaster>> Elements;

        std::shared_ptr<const ElementItemSetMaster> operator[](SkillTreeElement element) const {
            return RowAt(Elements, element);
        }
    };

    Rows<Tamsel::SkillTreeMaster> SkillTreeMaster;
    Rows<Tamsel::SkillTreeItemSetMaster> SkillTreeItemSetMaster;
    Rows<Tamsel::SkillTreeNodeGradeMaster> SkillTreeNodeGradeMaster;
    Rows<Tamsel::SkillTreeMountMaster> SkillTreeMountMaster;
    Rows<Tamsel::SkillTreeLayoutMaster> SkillTreeLayoutMaster;

    RowMap<int, Tamsel::SkillTreeMaster> SkillTree;

    void OnLoaded() override;

    Row<Tamsel::SkillTreeMaster> GetSkillTreeMaster(int treeId) const { return RowAt(SkillTree, treeId); }
    Row<Tamsel::SkillTreeMountMaster> GetMountMaster(int mountId) const;
    Rows<Tamsel::SkillTreeLayoutMaster> GetLayoutNodes(int layoutId) const;

    /// Empty for an unknown set. Throws when the set prices a kind of node for which it names no items.
    ItemSetMasterPack GetItemSet(int itemSetId) const;

    LARGE_RECORD(SkillTreeMasterItem, SkillTreeMaster, SkillTreeItemSetMaster, SkillTreeNodeGradeMaster,
                 SkillTreeMountMaster, SkillTreeLayoutMaster);
};

} // namespace Tamsel
