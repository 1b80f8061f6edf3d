/*
 * Holds the character tables as lists of rows, with indexes by id for the two tables of characters
 * and their profiles. The lists are the data that the record describes, and the indexes are
 * derived from them after loading. Other tables are reached through the ids in the rows, such as a
 * stance's StanceId, which leads to its stats and its costs.
 */
#pragma once

#include "masterdata/character/CharacterRows.h"
#include "masterdata/character/ProfileRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables of the playable characters.
struct PCMasterItem : IMasterItem {
    // Each list has the name of its row type and hides it inside the struct, which is why the
    // types are written with Tamsel:: in front.
    Rows<Tamsel::PlayerCharacterMaster> PlayerCharacterMaster;
    Rows<Tamsel::PlayerCharacterProfileMaster> PlayerCharacterProfileMaster;
    Rows<Tamsel::PCReachLevelMaster> PCReachLevelMaster;
    Rows<Tamsel::PCReachRarityMaster> PCReachRarityMaster;
    Rows<Tamsel::PlayerCharacterLimitBreakMaster> PlayerCharacterLimitBreakMaster;
    Rows<Tamsel::PlayerCharacterLimitLevelMaster> PlayerCharacterLimitLevelMaster;
    Rows<Tamsel::PlayerATKEffectMaster> PlayerATKEffectMaster;
    Rows<Tamsel::PlayerCharacterDressMaster> PlayerCharacterDressMaster;
    Rows<Tamsel::StanceMaster> StanceMaster;
    Rows<Tamsel::StanceStatusMaster> StanceStatusMaster;
    Rows<Tamsel::StanceEnchantmentMaster> StanceEnchantmentMaster;
    Rows<Tamsel::CharacterGraduateMaster> CharacterGraduateMaster;
    Rows<Tamsel::CharacterJobMaster> CharacterJobMaster;
    Rows<Tamsel::CharacterHairstyleMaster> CharacterHairstyleMaster;
    Rows<Tamsel::CharacterFeatureMaster> CharacterFeatureMaster;
    Rows<Tamsel::CharacterPersonalityMaster> CharacterPersonalityMaster;
    Rows<Tamsel::CharacterOptionMaster> CharacterOptionMaster;

    // Derived from the lists above and not part of the record, so these have to be rebuilt
    // whenever those lists are replaced.
    RowMap<int, Tamsel::PlayerCharacterMaster> PCMaster;
    RowMap<int, Tamsel::PlayerCharacterProfileMaster> PCProfileMaster;

    void OnLoaded() override;

    // These return references to the lists themselves, which are valid only as long as this object
    // is.
    const auto& ReachLevel() const { return PCReachLevelMaster; }
    const auto& ReachRarity() const { return PCReachRarityMaster; }
    const auto& RarityBreakItems() const { return PlayerCharacterLimitBreakMaster; }
    const auto& LimitLevel() const { return PlayerCharacterLimitLevelMaster; }
    const auto& AtkEffects() const { return PlayerATKEffectMaster; }
    const auto& PCDressMaster() const { return PlayerCharacterDressMaster; }

    LARGE_RECORD(PCMasterItem, PlayerCharacterMaster, PlayerCharacterProfileMaster, PCReachLevelMaster,
                 PCReachRarityMaster, PlayerCharacterLimitBreakMaster, PlayerCharacterLimitLevelMaster,
                 PlayerATKEffectMaster, PlayerCharacterDressMaster, StanceMaster, StanceStatusMaster,
                 StanceEnchantmentMaster, CharacterGraduateMaster, CharacterJobMaster, CharacterHairstyleMaster,
                 CharacterFeatureMaster, CharacterPersonalityMaster, CharacterOptionMaster);
};

} // namespace Tamsel
