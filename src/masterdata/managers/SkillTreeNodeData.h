#pragma once

#include <optional>

#include "masterdata/managers/SkillTreeLayouts.h"
#include "masterdata/skill/SkillTreeMasterItem.h"

namespace Tamsel {

/// One node of a character's skill tree, with its joints and its price.
class SkillTreeNodeData {
public:
    /// How much of one item a selection of nodes needs, and how much the player has.
    struct NeedItemInfo {
        /// As `Need` of the gems: some selected node cannot be paid with them.
        static constexpr int NotPayable = -1;

        ItemID Id;
        int Need = 0;
        int Have = 0;

        explicit NeedItemInfo(const ItemID& id) : Id(id) { Reset(); }

        /// Needs nothing, and counts the player's stock anew; without a player the count stays as it was.
        void Reset();

        /// How much of an item the player holds, or nothing without a player. The player's data gives it when it
        /// loads.
        static void SetStock(std::optional<int> (*stock)(const ItemID& item));

        /// A trial adds nothing, and is false, when the stock would not cover it.
        bool AddNeed(int amount, bool trial);

        bool Valid() const { return Need > 0; }
        bool CanOpen() const { return Have >= Need; }
    };

    using Summary = Engine::OrderedMap<ItemID, NeedItemInfo>;

    SkillTreeNodeData(const SkillTreeMountNodeMaster& mount, std::shared_ptr<const SkillTreeLayouts> layouts,
                      const SkillTreeMasterItem::ItemSetMasterPack& itemSet)
        : _mount(mount), _layouts(std::move(layouts)), _items(itemSet[mount.Element]) {}

    const SkillTreeMountNodeMaster& Mount() const { return _mount; }
    int NodeID() const { return _mount.NodeId; }
    SkillTreeElement Element() const { return _mount.Element; }
    Tamsel::Rarity Rarity() const { return SkillTreeLayouts::RarityOf(NodeID()); }
    int Param() const { return _mount.Param; }

    /// The ids of the nodes that it is joined to.
    std::vector<int> GetJoiuts() const { return _layouts->GetParents(NodeID()); }

    /// Adds its price to a selection's summary, with `costItem` as the coin. False when it has no price, or when a
    /// trial runs short; what was added until then stays.
    bool PickNeedItems(Summary& summary, const ItemID& costItem, bool trial) const;

private:
    SkillTreeMountNodeMaster _mount;
    std::shared_ptr<const SkillTreeLayouts> _layouts;
    std::shared_ptr<const SkillTreeMasterItem::ElementItemSetMaster> _items;
};

} // namespace Tamsel
