/*
 * Bundles the groups of master tables into one value, so that a whole set can be filled, moved,
 * swapped or dropped in one step. The groups are shared and const: whoever copies a pointer keeps
 * that group alive after the set itself has been replaced.
 */
#pragma once

#include <memory>

namespace Tamsel {

// Declarations are enough, since a shared_ptr can be held, copied and released while its type is
// incomplete. Code that looks inside a group must include that group's own header.
struct AbilityMasterItem;
struct ArchiveMasterItem;
struct BattleMasterItem;
struct DefineMasterItem;
struct EnemyMasterItem;
struct GachaMasterItem;
struct GroupMachinaMasterItem;
struct HelpMasterItem;
struct ItemsMasterItem;
struct MissionMasterItem;
struct MultiMasterItem;
struct PCMasterItem;
struct PCSkillMasterItem;
struct PanelMasterItem;
struct ProficiencyMasterItem;
struct QuestMasterItem;
struct ScenarioMasterItem;
struct ShopMasterItem;
struct SkillTreeMasterItem;
struct UIMasterItem;
struct UserMasterItem;
struct VoiceMasterItem;

/// One whole set of master tables, group by group. A group that the set lacks is null.
struct MasterGroup {
    std::shared_ptr<const AbilityMasterItem> AbilityItem;
    std::shared_ptr<const PCSkillMasterItem> SkillItem;
    std::shared_ptr<const PCMasterItem> PCItem;
    std::shared_ptr<const SkillTreeMasterItem> SkillTreeItem;
    std::shared_ptr<const EnemyMasterItem> EnemyItem;
    std::shared_ptr<const ItemsMasterItem> ItemsItem;
    std::shared_ptr<const GachaMasterItem> GachaItem;
    std::shared_ptr<const ScenarioMasterItem> ScenarioMasterItems;
    std::shared_ptr<const QuestMasterItem> QuestMasterItems;
    std::shared_ptr<const PanelMasterItem> PanelMasterItems;
    std::shared_ptr<const DefineMasterItem> DefineMasterItems;
    std::shared_ptr<const ProficiencyMasterItem> ProficiencyMasterItems;
    // The member's name is narrower than its type: this is the whole user group.
    std::shared_ptr<const UserMasterItem> UserRankItems;
    std::shared_ptr<const MissionMasterItem> MissionMasterItems;
    std::shared_ptr<const ShopMasterItem> ShopItems;
    std::shared_ptr<const GroupMachinaMasterItem> GroupMachinaItems;
    std::shared_ptr<const HelpMasterItem> HelpMasterItems;
    std::shared_ptr<const MultiMasterItem> MultiMasterItems;
    std::shared_ptr<const ArchiveMasterItem> ArchiveMasterItems;
    std::shared_ptr<const BattleMasterItem> BattleMasterItems;
    // Qualified because the member has the same name as its type.
    std::shared_ptr<const Tamsel::UIMasterItem> UIMasterItem;
    std::shared_ptr<const VoiceMasterItem> VoiceMasterItems;
};

} // namespace Tamsel
