#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterGrowthEnums.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"

namespace Tamsel {

/// A character's board of stat nodes.
struct SkillTreeMaster {
    int SkillTreeId = 0;
    int MountId = 0;
    int16_t ItemSetID = 0;

    RECORD(SkillTreeMaster, SkillTreeId, MountId, ItemSetID);
};

/// The three items that nodes of one kind are paid with.
struct SkillTreeItemSetMaster {
    int16_t ItemSetId = 0;
    SkillTreeElement Element{};
    int ItemId1 = 0;
    int ItemId2 = 0;
    int ItemId3 = 0;
    ItemCategory Item1Category{};
    ItemCategory Item2Category{};
    ItemCategory Item3Category{};

    RECORD(SkillTreeItemSetMaster, ItemSetId, Element, ItemId1, ItemId2, ItemId3, Item1Category, Item2Category,
           Item3Category);
};

/// The price of a node of one kind and grade.
struct SkillTreeNodeGradeMaster {
    int16_t ItemSetId = 0;
    SkillTreeElement Element{};
    uint8_t GradeId = 0;
    int16_t Item1 = 0;
    int16_t Item2 = 0;
    int16_t Item3 = 0;
    int16_t Coine = 0;
    int16_t Gem = 0; ///< Below 1 when gems cannot pay for it.

    RECORD(SkillTreeNodeGradeMaster, ItemSetId, Element, GradeId, Item1, Item2, Item3, Coine, Gem);
};

/// Which layout a tree's nodes sit on.
struct SkillTreeMountMaster {
    int MountId = 0;
    int LayoutID = 0;

    RECORD(SkillTreeMountMaster, MountId, LayoutID);
};

/// A joint between two nodes.
struct SkillTreeLayoutMaster {
    int BoardId = 0; ///< What SkillTreeMountMaster calls LayoutID.
    int LayoutId = 0;
    Tamsel::Rarity Rarity{};
    int LowId = 0;
    int HighId = 0;

    RECORD(SkillTreeLayoutMaster, BoardId, LayoutId, Rarity, LowId, HighId);
};

/// A node. It comes with the server's answer about one tree, not with the tables.
struct SkillTreeMountNodeMaster {
    int MountId = 0;
    int NodeId = 0;
    SkillTreeElement Element{};
    int16_t Param = 0;
    uint8_t Grade = 0;

    RECORD(SkillTreeMountNodeMaster, MountId, NodeId, Element, Param, Grade);
};

} // namespace Tamsel
