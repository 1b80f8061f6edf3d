#pragma once

#include "masterdata/skill/SkillTreeRows.h"
#include "masterdata/table/Rows.h"

#include <map>

namespace Tamsel {

/// The joints of one skill-tree board, by rarity.
class SkillTreeLayouts {
public:
    /// From the tables in use.
    static std::shared_ptr<SkillTreeLayouts> Create(int layoutId);

    /// A node's id holds its rarity in the upper half and its number in the lower.
    static Rarity RarityOf(int nodeId) { return Rarity{(nodeId >> 16) & 0xFFFF}; }

    void Add(const Row<SkillTreeLayoutMaster>& joint) { _layout[joint->Rarity].push_back(joint); }
    void Add(const Rows<SkillTreeLayoutMaster>& joints);

    /// The other ends of the node's joints, in table order.
    std::vector<int> GetParents(int nodeId) const { return GetParents(RarityOf(nodeId), nodeId); }
    std::vector<int> GetParents(Rarity rarity, int nodeId) const;

private:
    std::map<Rarity, Rows<SkillTreeLayoutMaster>> _layout;
};

} // namespace Tamsel
