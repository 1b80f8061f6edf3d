/*
 * Gathers the server's row types into one master item, with a Rows member for each table. The
 * tables refer to one another by id columns, and nothing here resolves those ids: unlike
 * GachaMasterItem, this type declares no OnLoaded and no lookup map. Code that follows a chain
 * therefore has to match the ids itself.
 */
#pragma once

#include "masterdata/server/AccountRows.h"
#include "masterdata/server/DropRows.h"
#include "masterdata/server/PrizeRows.h"
#include "masterdata/server/QuestRuleRows.h"
#include "masterdata/server/ReleaseRows.h"
#include "masterdata/shop/StoreRows.h"
#include "masterdata/skill/SkillTreeRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables that only a server reads. They are never sent to the client.
struct ServerMasterItem : IMasterItem {
    // Each member bears the name of its row type, so the type is written with Tamsel:: to keep the
    // two apart.
    Rows<Tamsel::DropGroupMaster> DropGroupMaster;
    Rows<Tamsel::EnemyDropMaster> EnemyDropMaster;
    Rows<Tamsel::ChestRarityMaster> ChestRarityMaster;
    Rows<Tamsel::QuestDropMaster> QuestDropMaster;
    // These three join by id: a LottoId leads to a DropId, the DropId to one or more TableIds, and
    // a TableId to an AbilityId with its Level.
    Rows<Tamsel::AbilityLotteryMaster> AbilityLotteryMaster;
    Rows<Tamsel::AbilityDropMaster> AbilityDropMaster;
    Rows<Tamsel::AbilityTableMaster> AbilityTableMaster;
    // The chain runs through five tables: RewardId and a range give a LottoId, then come DropId,
    // BoxId and ContentId, and the content row names the item and its number.
    Rows<Tamsel::MultiRewardMaster> MultiRewardMaster;
    Rows<Tamsel::MultiLotteryMaster> MultiLotteryMaster;
    Rows<Tamsel::MultiBoxDropMaster> MultiBoxDropMaster;
    Rows<Tamsel::MultiItemBoxMaster> MultiItemBoxMaster;
    Rows<Tamsel::MultiBoxContentMaster> MultiBoxContentMaster;
    // Type in this table and QuestMission in the next are both QuestMissionType, which links a
    // goal to its wording.
    Rows<Tamsel::QuestMissionMaster> QuestMissionMaster;
    Rows<Tamsel::QuestMissionMessageMaster> QuestMissionMessageMaster;
    Rows<Tamsel::QuestConditionMaster> QuestConditionMaster;
    Rows<Tamsel::StageConditionMaster> StageConditionMaster;
    Rows<Tamsel::DisplayMaster> DisplayMaster;
    Rows<Tamsel::EventMaster> EventMaster;
    Rows<Tamsel::EventFixPartyMaster> EventFixPartyMaster;
    Rows<Tamsel::SupportCharacterMaster> SupportCharacterMaster;
    Rows<Tamsel::RaidBossRageMaster> RaidBossRageMaster;
    // GachaContentMaster names a LotterySetId; the rows here turn it into a PrizeSetId, which
    // selects rows of the next table.
    Rows<Tamsel::GachaLotterySetMaster> GachaLotterySetMaster;
    Rows<Tamsel::GachaPrizeSetMaster> GachaPrizeSetMaster;
    Rows<Tamsel::GachaBonusMaster> GachaBonusMaster;
    Rows<Tamsel::GachaRateCaptionMaster> GachaRateCaptionMaster;
    Rows<Tamsel::StoreItemMaster> StoreItemMaster;
    Rows<Tamsel::StoreProductMaster> StoreProductMaster;
    Rows<Tamsel::SkillTreeMountNodeMaster> SkillTreeMountNodeMaster;
    Rows<Tamsel::InitialItemGrantMaster> InitialItemGrantMaster;
    Rows<Tamsel::GiftCaptionMaster> GiftCaptionMaster;
    Rows<Tamsel::ConsumptionItemMaster> ConsumptionItemMaster;
    Rows<Tamsel::ItemGroupMaster> ItemGroupMaster;
    Rows<Tamsel::ItemCharIllustMaster> ItemCharIllustMaster;
    Rows<Tamsel::PlayerCharacterTagMaster> PlayerCharacterTagMaster;
    Rows<Tamsel::MissionTitleMaster> MissionTitleMaster;
    Rows<Tamsel::BannerMaster> BannerMaster;
    Rows<Tamsel::NgWordMaster> NgWordMaster;
    // ApplicationVersion and StoreCategory lead from here to a ResourceVersion, which the manifest
    // and asset bundle rows carry too. The media rows have no version of the resources.
    Rows<Tamsel::ApplicationVersionMaster> ApplicationVersionMaster;
    Rows<Tamsel::ResourceVersionMaster> ResourceVersionMaster;
    Rows<Tamsel::RuntimeManifestMaster> RuntimeManifestMaster;
    Rows<Tamsel::AssetBundleListInfoMaster> AssetBundleListInfoMaster;
    Rows<Tamsel::MediaFileInfoMaster> MediaFileInfoMaster;
    Rows<Tamsel::SoundScenarioMaster> SoundScenarioMaster;

    // Names the members above in the same order. A table added to the struct needs its entry here
    // as well.
    LARGE_RECORD(ServerMasterItem, DropGroupMaster, EnemyDropMaster, ChestRarityMaster, QuestDropMaster,
                 AbilityLotteryMaster, AbilityDropMaster, AbilityTableMaster, MultiRewardMaster, MultiLotteryMaster,
                 MultiBoxDropMaster, MultiItemBoxMaster, MultiBoxContentMaster, QuestMissionMaster,
                 QuestMissionMessageMaster, QuestConditionMaster, StageConditionMaster, DisplayMaster, EventMaster,
                 EventFixPartyMaster, SupportCharacterMaster, RaidBossRageMaster, GachaLotterySetMaster,
                 GachaPrizeSetMaster, GachaBonusMaster, GachaRateCaptionMaster, StoreItemMaster, StoreProductMaster,
                 SkillTreeMountNodeMaster, InitialItemGrantMaster, GiftCaptionMaster, ConsumptionItemMaster,
                 ItemGroupMaster, ItemCharIllustMaster, PlayerCharacterTagMaster, MissionTitleMaster, BannerMaster,
                 NgWordMaster, ApplicationVersionMaster, ResourceVersionMaster, RuntimeManifestMaster,
                 AssetBundleListInfoMaster, MediaFileInfoMaster, SoundScenarioMaster);
};

} // namespace Tamsel
