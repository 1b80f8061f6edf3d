/*
 * Checks a set of tables against rules written as text, and tells the job which rows exist and
 * which must exist. KeysOf turns a rule into one key text per row, and the checks then compare
 * these texts and know nothing of the columns' types. A broken rule throws a Refusal at the place
 * of the offending row, so only the first problem is reported. CheckRows and DeclareRows read the
 * same list of keys, while RequireBattleMusic stands apart and ties waves to the cues of a music
 * sheet.
 */
#include "pack/tables/TableRules.h"

#include "engine/format/Strings.h"
#include "masterdata/enums/ItemCategory.h"
#include "pack/core/Job.h"
#include "pack/sound/MusicSheets.h"
#include "sound/SoundDefine.h"

#include <map>
#include <set>

namespace Pack {
namespace {

// Each rule is a table followed by some of its columns.

/// No two rows share these.
constexpr const char* Keys[] = {
    "AbilityMaster AbilityId",
    "AbilityWorkMaster AbilityId Level",
    "AbilityCondTotalElmMaster AbilityId Level",
    "AbilityEffectMaster EffectId",
    "AbilityActMaster ActionId",
    "AbilityActAttackMaster ActionId",
    "AbilityActBuffMaster ActionId",
    "AbilityEfficacyMaster ActionId Id",
    "AbilityLevelValueMaster ValueId Level",
    "AbilityLanguageMaster LangId",
    "SkillMaster SkillId",
    "SkillActMaster SkillId ActionId",
    "SkillEffectBindMaster EffectId",
    "MSkillMaster SkillId",
    "MSkillActMaster SkillId ActionId",
    "MSkillEffectBindMaster EffectId",
    "SkillTreeMaster SkillTreeId",
    "EnemyMaster EnemyId ModeId",
    "MonsterMaster MonsterId",
    "MonsterAttackMaster MonsterId AtkName",
    "BuffMaster Kind",
    "TargetParamMaster TargetId",
    "HomeNumberUIMaster Key",
    "HomeTotalCombatRateMaster Key",
    "PlayerCharacterMaster Id",
    "PlayerCharacterProfileMaster Id",
    "PlayerCharacterDressMaster Id DressId",
    "PlayerCharacterLimitLevelMaster Rarity",
    "ProficiencyMaster Id Level",
    "GroupMachinaMaster GroupMachinaId",
    "GroupMachinaLangMaster LangId",
    "ItemMaster CategoryId ItemId",
    "EquipItemMaster EquipItemId",
    "EquipItemLimitLevelMaster LimitBreak",
    "EmblemItemMaster EmblemId",
    "WorldMapMaster GroupId",
    "StageMaster GroupId StageId",
    "QuestMaster GroupId StageId QuestId",
    "WaveMaster WaveId WaveCount SerialNumber",
    "QuestBGMaster BGId",
    "GachaMaster GachaId",
    "GachaSetMaster GachaId SetID PatternId",
    "ShopMaster ShopId TabId",
    "UserRankMaster UserLevel",
    "LangHomeUIMaster Key",
    "LangBuffIMaster Key",
    "LangElementMaster Key",
    "LangErrorMaster Key",
    "HomeHeaderTitleMaster Key",
};

/// The columns on the left name a row by the columns on the right, unless the first of them is 0 or less.
constexpr std::pair<const char*, const char*> References[] = {
    {"AbilityMaster EffectId", "AbilityEffectMaster EffectId"},
    {"AbilityMaster EnhanceId", "AbilityEnhanceItemMaster EnhanceId"},
    {"AbilityWorkMaster AbilityId", "AbilityMaster AbilityId"},
    {"AbilityWorkMaster ActionId1", "AbilityActMaster ActionId"},
    {"AbilityWorkMaster ActionId2", "AbilityActMaster ActionId"},
    {"AbilityWorkMaster ActionId3", "AbilityActMaster ActionId"},
    {"AbilityWorkMaster ActionId4", "AbilityActMaster ActionId"},
    {"AbilityWorkMaster TargetParam", "TargetParamMaster TargetId"},
    {"AbilityCondTotalElmMaster AbilityId", "AbilityMaster AbilityId"},
    {"AbilityActBuffMaster ValueID", "AbilityLevelValueMaster ValueId"},
    {"AbilityEfficacyMaster ValueID", "AbilityLevelValueMaster ValueId"},
    {"AbilityPanelMaster AbilityId", "AbilityActMaster ActionId"},
    {"AbilityPanelMaster PickupId", "PanelPickMaster PickupId"},

    {"SkillMaster Multi1", "MultiAffectMaster AffectId"},
    {"SkillMaster Multi2", "MultiAffectMaster AffectId"},
    {"SkillMaster Multi3", "MultiAffectMaster AffectId"},
    {"SkillActMaster SkillId", "SkillMaster SkillId"},
    {"SkillActMaster EffectId", "SkillEffectBindMaster EffectId"},
    {"SkillShotMaster SkillId ActionId", "SkillActMaster SkillId ActionId"},
    {"SkillShotMaster TargetParam", "TargetParamMaster TargetId"},
    {"SkillShotWorkMaster SkillId ActionId", "SkillShotMaster SkillId ActionId"},
    {"SkillPanelMaster SkillId ActionId", "SkillActMaster SkillId ActionId"},
    {"SkillPanelMaster FigureId", "PanelFigureMaster FigureId"},
    {"SkillPanelMaster PickupId", "PanelPickMaster PickupId"},
    {"SkillPanelChangeMaster Addition", "PanelAdditionMaster AdditionID"},
    {"MSkillActMaster SkillId", "MSkillMaster SkillId"},
    {"MSkillActMaster EffectId", "MSkillEffectBindMaster EffectId"},
    {"MSkillShotMaster SkillId ActionId", "MSkillActMaster SkillId ActionId"},
    {"MSkillShotMaster TargetParam", "TargetParamMaster TargetId"},
    {"MSkillShotWorkMaster SkillId ActionId", "MSkillShotMaster SkillId ActionId"},
    {"MSkillPanelMaster SkillId ActionId", "MSkillActMaster SkillId ActionId"},
    {"MSkillPanelMaster FigureId", "PanelFigureMaster FigureId"},
    {"MSkillPanelMaster PickupId", "PanelPickMaster PickupId"},
    {"MSkillPanelChangeMaster Addition", "PanelAdditionMaster AdditionID"},
    {"PanelUniqueAttMaster UniqueId", "PanelUniqueMaster UniqueId"},

    {"SkillTreeMaster MountId", "SkillTreeMountMaster MountId"},
    {"SkillTreeMaster ItemSetID", "SkillTreeItemSetMaster ItemSetId"},
    {"SkillTreeMountMaster LayoutID", "SkillTreeLayoutMaster BoardId"},
    {"SkillTreeNodeGradeMaster ItemSetId Element", "SkillTreeItemSetMaster ItemSetId Element"},

    {"EnemyMaster MonsterId", "MonsterMaster MonsterId"},
    {"EnemyMaster DropGroupId", "DropGroupMaster DropGroupId"},
    {"MonsterAttackMaster MonsterId", "MonsterMaster MonsterId"},
    {"MonsterAttackBindMaster MonsterId AtkName", "MonsterAttackMaster MonsterId AtkName"},
    {"MonsterAttackBindMaster SkillId", "MSkillMaster SkillId"},
    {"RaidBossSettingMaster EnemyId", "EnemyMaster EnemyId"},

    {"PlayerCharacterMaster SkillId", "SkillMaster SkillId"},
    {"PlayerCharacterMaster SkillId2", "SkillMaster SkillId"},
    {"PlayerCharacterMaster AbilityId", "AbilityMaster AbilityId"},
    {"PlayerCharacterMaster SkillTreeId", "SkillTreeMaster SkillTreeId"},
    {"PlayerCharacterMaster ProficiencyId", "ProficiencyMaster Id"},
    {"PlayerCharacterMaster LimitBreakId", "PlayerCharacterLimitBreakMaster RarityBreakId"},
    {"PlayerCharacterMaster AtkEffect", "PlayerATKEffectMaster Id"},
    {"PlayerCharacterProfileMaster Id", "PlayerCharacterMaster Id"},
    {"PlayerCharacterProfileMaster Graduate", "CharacterGraduateMaster Id"},
    {"PlayerCharacterProfileMaster Job", "CharacterJobMaster Id"},
    {"PlayerCharacterProfileMaster Hairstyle", "CharacterHairstyleMaster Id"},
    {"PlayerCharacterDressMaster Id", "PlayerCharacterMaster Id"},
    {"PCReachLevelMaster Id", "PlayerCharacterMaster Id"},
    {"PCReachLevelMaster SkillId", "SkillMaster SkillId"},
    {"PCReachRarityMaster Id", "PlayerCharacterMaster Id"},
    {"PCReachRarityMaster AbilityId", "AbilityMaster AbilityId"},
    {"PCReachRarityMaster DressItemId", "DressItemMaster DressItemId"},
    {"StanceMaster Id", "PlayerCharacterMaster Id"},
    {"StanceMaster AbilityId", "AbilityMaster AbilityId"},
    {"StanceStatusMaster StanceId", "StanceMaster StanceId"},
    {"ProficiencyMaster EffectId", "ProficiencyEffectMaster EffectId"},
    {"GroupMachinaMaster ExpTableId", "GroupMachinaExpTableMaster ExpTableId"},
    {"GroupMachinaBonusMaster GroupMachinaId", "GroupMachinaMaster GroupMachinaId"},

    {"ItemMaster PriceId", "ItemPriceMaster PriceId"},
    {"EquipItemMaster EnhanceId", "EquipItemEnhanceMaster EnhanceId"},
    {"EquipItemMaster LimitBreakId", "EquipItemLimitBreakMaster LimitBreakId"},
    {"EquipItemStatusMaster EquipItemId", "EquipItemMaster EquipItemId"},
    {"EquipItemAbilityMaster EquipItemId", "EquipItemMaster EquipItemId"},
    {"EquipItemAbilityMaster AbilityId", "AbilityMaster AbilityId"},
    {"DressItemMaster CharaId DressId", "PlayerCharacterDressMaster Id DressId"},

    {"StageMaster GroupId", "WorldMapMaster GroupId"},
    {"StageMaster BG", "QuestBGMaster BGId"},
    {"StageMaster OpenItemId", "OpenItemMaster OpenItemId"},
    {"QuestMaster GroupId StageId", "StageMaster GroupId StageId"},
    {"QuestMaster WaveId", "WaveMaster WaveId"},
    {"QuestMaster BG", "QuestBGMaster BGId"},
    {"QuestMaster PanelSkin", "QuestPanelSkinMaster PanelSkinId"},
    {"QuestMaster ClearRewardId", "ClearRwardMaster ClearRwardId"},
    {"QuestMaster OpenItemId", "OpenItemMaster OpenItemId"},
    {"QuestMaster PartyId", "EventFixPartyMaster PartyId"},
    {"QuestMaster ContinuityId", "ContinuityMaster ContinuityId"},
    {"WaveMaster EnemyId", "EnemyMaster EnemyId"},
    {"WaveDetailMaster WaveId WaveCount", "WaveMaster WaveId WaveCount"},
    {"SoundWaveMaster WaveId WaveCount", "WaveMaster WaveId WaveCount"},
    {"MapBGMaster GroupId", "WorldMapMaster GroupId"},
    {"BattleEventMaster GroupId StageId QuestId", "QuestMaster GroupId StageId QuestId"},
    {"BattleEventMaster VictoryId", "VictoryCondMaster VictoryId"},
    {"QuestMissionMaster GroupId StageId QuestId", "QuestMaster GroupId StageId QuestId"},
    {"QuestMissionCompleteMaster GroupId StageId QuestId", "QuestMaster GroupId StageId QuestId"},
    {"EventFixPartyMaster CharaId", "PlayerCharacterMaster Id"},
    {"SupportCharacterMaster CharaId DressId", "PlayerCharacterDressMaster Id DressId"},

    {"GachaPickUpMaster GachaId", "GachaMaster GachaId"},
    {"GachaSetMaster GachaId", "GachaMaster GachaId"},
    {"GachaContentMaster GachaId SetID PatternId", "GachaSetMaster GachaId SetID PatternId"},
    {"GachaContentMaster LotterySetId", "GachaLotterySetMaster LotterySetId"},
    {"GachaLotterySetMaster PrizeSetId", "GachaPrizeSetMaster PrizeSetId"},
    {"ShopItemMaster ShopId TabId", "ShopMaster ShopId TabId"},
    {"ShopStaffMessageMaster ShopId StaffId", "ShopStaffMaster ShopId StaffId"},
    {"RegularMissionInfoMaster RewardId", "RegularMissionRewardMaster RewardId"},
    {"HelpMessageMaster Id", "HelpTitleMaster Id"},
    {"HomeVoiceRatioMaster VoiceId", "HomeVoiceMaster VoiceId"},
};

/// A category and an id that name an item.
constexpr const char* ItemReferences[] = {
    "AbilityEnhanceItemMaster ItemCategory ItemId", "SkillTreeItemSetMaster Item1Category ItemId1",
    "SkillTreeItemSetMaster Item2Category ItemId2", "SkillTreeItemSetMaster Item3Category ItemId3",
    "PCReachLevelMaster ItemCategory ItemId",       "PlayerCharacterLimitBreakMaster CategoryId ItemId",
    "ProficiencyRewardMaster ItemCategory ItemId",  "EquipItemLimitBreakMaster CategoryId ItemId",
    "ItemPriceMaster ExchangeCategory ExchangeId",  "ItemPassportSetMaster ItemCategory ItemId",
    "PackageItemMaster ItemCategory ItemId",        "ItemLinkMaster CategoryId ItemId",
    "OpenItemMaster ItemCategoryId ItemId",         "ClearRwardMaster ItemCategoryId ItemId",
    "ContinuityMaster ItemCategoryId ItemId",       "DropGroupMaster ItemCategoryId ItemId",
    "QuestMissionMaster ItemCategory ItemId",       "QuestMissionCompleteMaster ItemCategory ItemId",
    "GachaMaster DispItemCategoryId DispItemId",    "GachaPickUpMaster PickUpItemCategory PickUpItemId",
    "GachaSetMaster UseItemCategoryId UseItemId",   "GachaPrizeSetMaster ItemCategoryId ItemId",
    "ShopMaster PaymentItemCategory PaymentItemId", "ShopItemMaster ItemCategory ItemId",
    "StoreItemMaster ItemCategory ItemId",          "RegularMissionRewardMaster ItemCategory ItemId",
    "InitialItemGrantMaster ItemCategory ItemId",   "MultiBoxContentMaster Category ItemId",
};

/// A row's values in the columns of a rule.
struct Key {
    // The values in the order of the rule's columns, with a space between them: group 1 and stage
    // 2 give "1 2". CheckItems relies on that space when it builds such texts by hand.
    std::string text;
    // Kept beside the text so that a refusal can point at the row, not just at the rule.
    Place place;
    // Set for a row that only the introduction's battle uses. An ordinary row may not refer to it
    // in CheckReference, and DeclareRows passes over it.
    bool isIntroductionOnly = false;
};

// The table is the first word of a rule. A rule without a space would be returned whole, since
// substr accepts npos as a length.
std::string TableOf(std::string_view rule) {
    return std::string(rule.substr(0, rule.find(' ')));
}

// Gives one key per row, in the table's order and with duplicates kept, which CheckKey depends on.
// The first word picks the table and the remaining ones the columns. Keys of two rules are
// compared by position, not by column name, so "DressItemMaster CharaId DressId" can be matched
// with "PlayerCharacterDressMaster Id DressId" as long as both list their columns in the same
// order.
std::vector<Key> KeysOf(const TableSet& tables, std::string_view rule) {
    const std::vector<std::string> words = Engine::Strings::Split(rule, " ");
    const TableSet::Table& table = tables[words.front()];
    std::vector<Key> keys;
    for (const TableSet::Row& row : table.rows) {
        keys.push_back({table.KeyOf(row, std::span(words).subspan(1)), row.place, row.isIntroductionOnly});
    }
    return keys;
}

// Folds equal keys into one and drops both the place and the introduction flag, so it suits only
// those checks that ask whether a key exists at all. The prefix goes in front of each key and must
// bring its own trailing space: "Character " and the id 7 make "Character 7", the same text that a
// rule with a category column and an id column yields.
std::set<std::string> KeySet(const TableSet& tables, std::string_view rule, const std::string& prefix = {}) {
    std::set<std::string> texts;
    for (const Key& key : KeysOf(tables, rule)) {
        texts.insert(prefix + key.text);
    }
    return texts;
}

void CheckKey(const TableSet& tables, const char* rule) {
    // Remembers where each key was first seen. emplace leaves an existing entry alone, so the
    // refusal is placed at the later row and cites the first one. Rows for the introduction are
    // not set apart here: one of them may not repeat the key of an ordinary row either.
    std::map<std::string, Place> seen;
    for (const Key& key : KeysOf(tables, rule)) {
        if (const auto [first, isNew] = seen.emplace(key.text, key.place); !isNew) {
            throw Refusal(key.place, fmt::format("{} has a row {} already, at {}", TableOf(rule), key.text,
                                                 first->second.ToText()));
        }
    }
}

// A row for the introduction's battle may name any row; every other row only those that its record carries.
void CheckReference(const TableSet& tables, const char* from, const char* to) {
    // The keys of the target table, split by who may name them. Sets are enough, because a target
    // need not be unique: "WaveMaster WaveId" is only part of that table's key, and many rows can
    // share a WaveId. A key found on both an ordinary row and an introduction row lands in both
    // sets, and so can be named from anywhere.
    std::set<std::string> everywhere;
    std::set<std::string> introductionOnly;
    for (const Key& key : KeysOf(tables, to)) {
        (key.isIntroductionOnly ? introductionOnly : everywhere).insert(key.text);
    }
    for (const Key& key : KeysOf(tables, from)) {
        // Only the first character of the joined text is looked at, so the first column decides
        // for the whole reference: "0 5" and "-1" name nothing, whereas "5 0" and "10" are looked
        // up.
        const bool namesNothing = key.text.starts_with('0') || key.text.starts_with('-');
        const bool isKnown =
            everywhere.contains(key.text) || (key.isIntroductionOnly && introductionOnly.contains(key.text));
        if (!namesNothing && !isKnown) {
            throw Refusal(key.place, fmt::format("{}: {} has no row {}", from, TableOf(to), key.text));
        }
    }
}

void CheckItems(const TableSet& tables) {
    // Collects every item that can be named, as "category id" texts. ItemMaster has its categories
    // in a column; the tables merged in below have only an id, so their category is supplied as a
    // prefix. These prefixes must be spelled exactly as the tables write the category, or valid
    // references to such items would be refused.
    std::set<std::string> known = KeySet(tables, "ItemMaster CategoryId ItemId");
    known.merge(KeySet(tables, "PlayerCharacterMaster Id", "Character "));
    // Each character counts twice, as itself and as the item for its limit break: the id 7 adds
    // both "Character 7" and "LimitBreakItem 7".
    known.merge(KeySet(tables, "PlayerCharacterMaster Id", "LimitBreakItem "));
    known.merge(KeySet(tables, "GroupMachinaMaster GroupMachinaId", "GroupMachina "));
    known.merge(KeySet(tables, "DressItemMaster DressItemId", "Dress "));
    for (const char* rule : ItemReferences) {
        for (const Key& key : KeysOf(tables, rule)) {
            // The category None makes the id irrelevant, so "None 0" and "None 12" both pass. The
            // space in the prefix keeps a longer category name that merely begins with None from
            // passing too. Unlike in CheckReference, an id of 0 under another category is looked
            // up like any other.
            if (!key.text.starts_with("None ") && !known.contains(key.text)) {
                throw Refusal(key.place, fmt::format("{}: there is no item {}", rule, key.text));
            }
        }
    }
}

} // namespace

// Duplicates are looked for first, then references, then items. As each check throws at once, this
// order decides which problem is shown when a set of tables has several.
void CheckRows(const TableSet& tables) {
    for (const char* rule : Keys) {
        CheckKey(tables, rule);
    }
    for (const auto& [from, to] : References) {
        CheckReference(tables, from, to);
    }
    CheckItems(tables);
}

// Makes rows known to the job under their table's name and key text, so that a requirement has to
// use the same columns in the same order. A table that is absent from Keys declares nothing here;
// adding it there brings both the check for duplicates and the declaration.
void DeclareRows(const TableSet& tables, Job& job) {
    for (const char* rule : Keys) {
        for (const Key& key : KeysOf(tables, rule)) {
            // A row that only the introduction has must not satisfy a requirement made for the
            // ordinary game.
            if (key.isIntroductionOnly) {
                continue;
            }
            job.DeclareRow(TableOf(rule), key.text);
        }
    }
}

// Works in two stages. Every ordinary wave must first have a row of music with the same WaveId and
// WaveCount, which is settled here from the tables alone. Then the cues named by those rows are
// required through the job, as they come from a music sheet and not from a table. The opposite
// direction, music for a wave that does not exist, is covered by a rule in References.
void RequireBattleMusic(const TableSet& tables, Job& job) {
    const std::set<std::string> scored = KeySet(tables, "SoundWaveMaster WaveId WaveCount");
    // SerialNumber is left out on purpose of matching: the rows of wave 12 with count 2 all give
    // "12 2", and a single row of music serves them all.
    for (const Key& wave : KeysOf(tables, "WaveMaster WaveId WaveCount")) {
        // The introduction's battle plays a tune of its own sheet.
        if (!wave.isIntroductionOnly && !scored.contains(wave.text)) {
            throw Refusal(wave.place,
                          fmt::format("the wave {} has no music: SoundWaveMaster has no row {}", wave.text, wave.text));
        }
    }
    // Without rows of music there are no cues to require. Leaving here also avoids asking for the
    // BATTLE sheet, so tables without battle music can be packed without it.
    if (scored.empty()) {
        return;
    }
    // The name under which the sheet's cues are required as rows. It is the same for both columns,
    // so it is worked out once, ahead of the loops.
    const std::string cues = CueRowsOf(MusicSheetOf(job, "BATTLE"));
    for (const char* rule : {"SoundWaveMaster CueName", "SoundWaveMaster FeverCueName"}) {
        // Rows for the introduction are not skipped here, so the cues they name are required of
        // the BATTLE sheet as well.
        for (const Key& cue : KeysOf(tables, rule)) {
            // Without a cue of its own, a wave's fever plays the common one.
            const std::string name = cue.text.empty() ? Tamsel::SoundDefine::BattleBgmFerverCueName : cue.text;
            // The name may come from a constant, which has no place in any source file. Giving it
            // the place of the row ties the requirement to the table that caused it.
            job.RequireRow(cues, Doc(name).At(cue.place));
        }
    }
}

} // namespace Pack
