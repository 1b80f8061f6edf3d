// The sample content shows the whole battle: every kind of panel, cover, orb, buff and goal, every kind of board
// action, shot, ability action, target, efficacy and effect maker, and terrain, is put to use by a skill, ability,
// enemy, orb, board setting or quest that a player can meet.

#include "battle/combat/ability/AbilityEffect.h"
#include "battle/core/resources/BattleResources.h"
#include "battle/core/victory/ConditionalVictory.h"
#include "battle/presentation/effects/BothSidesSupportEffects.h"
#include "battle/puzzle/addition/PanelAdditionSetting.h"
#include "battle/puzzle/factory/PanelFactorySetting.h"
#include "battle/puzzle/settings/LinkBonusSetting.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "battle/puzzle/settings/PuzzlePointSettings.h"
#include "engine/assets/Resources.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/skill/EnemySkillMasterItem.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"

#include <set>

namespace Tamsel::Battle {
namespace {

using SampleContentTest = Testing::MainSceneTest;

/// What the sample's playable skills, abilities, enemies and orbs put on the board and on units.
struct Uses {
    std::set<PanelType> panels;
    std::set<int> additions; ///< ids of PanelAdditionMaster
    std::set<int> uniques;   ///< ids of PanelUniqueMaster
    std::set<BuffKind> buffs;
    std::set<PanelActionKind> boardActions;
    std::set<BehaviorKind> shots;
    std::set<AbilityBehavior> abilityActions;
    std::set<TargetKind> targets;
    std::set<EfficacyBase> efficacies;
    std::set<EfficacyCombine> combines;
    std::set<std::string> effects; ///< names of the effect assets under Effects/

    void Efficacy(EfficacyBase kind, EfficacyCombine combine) {
        efficacies.insert(kind);
        combines.insert(combine);
    }

    void Change(const RefPanelChangeMaster& row) {
        if (row.PanelType != PanelType::None) {
            panels.insert(row.PanelType);
        }
        if (row.PanelType >= PanelType::Unique) {
            uniques.insert(row.Param);
        }
        if (row.Addition > 0) {
            additions.insert(row.Addition);
        }
    }
    void Buff(BuffKind kind, BuffKind target) {
        buffs.insert(kind);
        if (target != BuffKind::None) {
            buffs.insert(target);
        }
    }
};

/// Calls `use` with each row whose id, as `id` reads it, is among `ids`.
template <class T, class Id, class Use> void ForRowsOf(const Rows<T>& rows, const std::set<int>& ids, Id id, Use use) {
    for (const auto& row : rows) {
        if (ids.contains(id(*row))) {
            use(*row);
        }
    }
}
constexpr auto BySkill = [](const auto& row) { return row.SkillId; };
constexpr auto ByAction = [](const auto& row) { return row.ActionId; };

/// The tables of one side's skills.
struct SkillTables {
    const Rows<RefSkillActMaster>& acts;
    const Rows<RefSkillEffectBindMaster>& bindings;
    const Rows<RefPanelMaster>& boards;
    const Rows<RefPanelChangeMaster>& changes;
    const Rows<RefSkillShotMaster>& shots;
    const Rows<RefSkillShotWorkMaster>& works;
    const Rows<RefShotBuffMaster>& buffs;
    const Rows<RefSkillShotEfficacyMaster>& efficacies;
};

/// The board parts, shots and buffs of the skills whose ids are given.
void UseSkills(Uses& uses, const SkillTables& tables, const std::set<int>& skills) {
    for (const auto& act : tables.acts) {
        if (!skills.contains(act->SkillId) || act->EffectId < 1) {
            continue;
        }
        if (const auto binding = FirstRow(tables.bindings, &RefSkillEffectBindMaster::EffectId, act->EffectId)) {
            uses.effects.insert(binding->Name);
        }
    }
    ForRowsOf(tables.boards, skills, BySkill, [&](const auto& row) { uses.boardActions.insert(row.ActionKind); });
    ForRowsOf(tables.shots, skills, BySkill, [&](const auto& row) { uses.targets.insert(row.Target); });
    ForRowsOf(tables.efficacies, skills, BySkill, [&](const auto& row) { uses.Efficacy(row.Kind, row.Combine); });
    ForRowsOf(tables.works, skills, BySkill, [&](const auto& row) { uses.shots.insert(row.Kind); });
    ForRowsOf(tables.changes, skills, BySkill, [&](const auto& row) { uses.Change(row); });
    ForRowsOf(tables.buffs, skills, BySkill, [&](const auto& row) { uses.Buff(row.Kind, row.TargetBuff); });
}

Uses UsesOfTheSample() {
    const auto& masters = MasterManager::Current();
    Uses uses;

    std::set<int> characterSkills;
    std::set<int> characterAbilities;
    for (const auto& chara : masters.PCItem->PlayerCharacterMaster) {
        characterSkills.insert(chara->SkillId);
        characterAbilities.insert(chara->AbilityId);
    }
    const PCSkillMasterItem& skills = *masters.SkillItem;
    UseSkills(uses,
              {skills.SkillActMaster, skills.SkillEffectBindMaster, skills.SkillPanelMaster,
               skills.SkillPanelChangeMaster, skills.SkillShotMaster, skills.SkillShotWorkMaster,
               skills.SkillShotBuffMaster, skills.SkillShotEfficacyMaster},
              characterSkills);

    // Only the skills of monsters that some quest's waves bring, in any of their forms.
    std::set<int> waveEnemies;
    for (const auto& wave : masters.QuestMasterItems->Waves) {
        waveEnemies.insert(wave->EnemyId);
    }
    std::set<int> monsters;
    for (const auto& enemy : masters.EnemyItem->EnemyMaster) {
        if (waveEnemies.contains(enemy->EnemyId)) {
            monsters.insert(enemy->MonsterId);
        }
    }
    std::set<int> enemySkills;
    for (const auto& bind : masters.EnemyItem->MonsterAttackBindMaster) {
        if (monsters.contains(bind->MonsterId)) {
            enemySkills.insert(bind->SkillId);
        }
    }
    const EnemySkillMasterItem& enemy = *masters.EnemyItem->Skills;
    UseSkills(uses,
              {enemy.MSkillActMaster, enemy.MSkillEffectBindMaster, enemy.MSkillPanelMaster,
               enemy.MSkillPanelChangeMaster, enemy.MSkillShotMaster, enemy.MSkillShotWorkMaster,
               enemy.MSkillShotBuffMaster, enemy.MSkillShotEfficacyMaster},
              enemySkills);

    std::set<int> abilityActions;
    for (const auto& work : masters.AbilityItem->AbilityWorkMaster) {
        if (characterAbilities.contains(work->AbilityId)) {
            abilityActions.insert({work->ActionId1, work->ActionId2, work->ActionId3, work->ActionId4});
            uses.targets.insert(work->Target);
        }
    }
    const AbilityMasterItem& abilities = *masters.AbilityItem;
    for (const auto& ability : abilities.AbilityMaster) {
        if (!characterAbilities.contains(ability->AbilityId) || ability->EffectId < 1) {
            continue;
        }
        if (const auto effect =
                FirstRow(abilities.AbilityEffectMaster, &AbilityEffectMaster::EffectId, ability->EffectId)) {
            uses.effects.insert(effect->EffectPath);
        }
    }
    ForRowsOf(abilities.AbilityActMaster, abilityActions, ByAction,
              [&](const auto& row) { uses.abilityActions.insert(row.Kind); });
    ForRowsOf(abilities.AbilityEfficacyMaster, abilityActions, ByAction,
              [&](const auto& row) { uses.Efficacy(row.Kind, row.Combine); });
    ForRowsOf(abilities.AbilityPanelMaster, abilityActions, BySkill,
              [&](const auto& row) { uses.boardActions.insert(row.ActionKind); });
    ForRowsOf(abilities.AbilityPanelChangeMaster, abilityActions, BySkill, [&](const auto& row) { uses.Change(row); });
    ForRowsOf(abilities.AbilityActBuffMaster, abilityActions, ByAction,
              [&](const auto& row) { uses.Buff(row.Kind, row.TargetBuff); });

    // An orb that is laid lays its buffs in turn.
    for (const auto& row : masters.PanelMasterItems->PanelUniqueAttBuffMaster) {
        if (uses.uniques.contains(row->UniqueId)) {
            uses.Buff(row->Kind, BuffKind::None);
        }
    }
    return uses;
}

TEST_F(SampleContentTest, EveryPanelKindCoverOrbAndBuffKindIsUsed) {
    Testing::UsePackedMasters();
    Uses uses = UsesOfTheSample();

    // The board itself spawns panels by its modes, and long links leave bombs.
    for (const char* mode : {"Battle/Modes/Begin", "Battle/Modes/Normal", "Battle/Modes/Fever"}) {
        const auto setting = Resources::Load<Puzzle::ModeSetting>(mode);
        ASSERT_TRUE(setting) << mode;
        if (const auto& spawns = setting->SpawnTypeRatio()) {
            for (int i = 0; i < spawns->Count(); ++i) {
                if ((*spawns)[i]->_ratio > 0) {
                    uses.panels.insert((*spawns)[i]->_panelType);
                }
            }
        }
    }
    const auto bonus = Resources::Load<Puzzle::LinkBonusSetting>("Battle/LinkBonus");
    ASSERT_TRUE(bonus);
    bonus->Ready();
    for (int link = 1; link <= 60; ++link) {
        if (const Puzzle::LinkBonusSetting::LinkBonus* row = bonus->GetSetting(link)) {
            uses.panels.insert(row->MakePanel());
        }
    }

    const auto& panels = *MasterManager::Current().PanelMasterItems;
    std::set<PanelAttachment> attachments;
    for (const auto& unique : panels.PanelUniqueMaster) {
        EXPECT_TRUE(uses.uniques.contains(unique->UniqueId)) << "no one lays orb " << unique->UniqueId;
        if (uses.uniques.contains(unique->UniqueId)) {
            uses.panels.insert(unique->PanelType);
            for (const auto& attachment : panels.GetAttachments(unique->UniqueId)) {
                attachments.insert(attachment->Kind);
            }
        }
    }
    // Every kind that the skin can make is made somewhere, and nothing is made that the skin cannot make: a kind
    // without its setting leaves a hole in the board. Orbs are made from their own settings.
    const auto skin = Resources::Load<Puzzle::PanelFactorySetting>("Panels/Skin/PanelSkinDefault");
    ASSERT_TRUE(skin && skin->Additions());
    for (const PanelType kind : {PanelType::Panel, PanelType::Bom, PanelType::Damage, PanelType::ColorBom,
                                 PanelType::BigBom, PanelType::ErasureBom, PanelType::Unique, PanelType::TimeBom,
                                 PanelType::Obstacle, PanelType::EvilBuff, PanelType::HolyBuff}) {
        const bool made = kind == PanelType::Unique || skin->GetSetting(kind);
        EXPECT_EQ(uses.panels.contains(kind), made) << "panel kind " << EnumName(kind);
    }
    for (const PanelAttachment kind : {PanelAttachment::Durability, PanelAttachment::ColorSwitch, PanelAttachment::Buff,
                                       PanelAttachment::Heal, PanelAttachment::Damage}) {
        EXPECT_TRUE(attachments.contains(kind)) << "no orb with " << EnumName(kind);
    }

    // Each cover of the skin is laid by a row that someone uses.
    std::set<PanelAdditionalKind> covers;
    for (const auto& row : panels.PanelAdditionMaster) {
        EXPECT_TRUE(uses.additions.contains(row->AdditionID)) << "no one lays cover " << row->AdditionID;
        const auto& kinds = skin->Additions()->Additions;
        if (uses.additions.contains(row->AdditionID) && row->Kind < kinds.size()) {
            covers.insert(kinds[row->Kind].Kind);
        }
    }
    for (const PanelAdditionalKind kind : {PanelAdditionalKind::Damage, PanelAdditionalKind::Bubble,
                                           PanelAdditionalKind::Chain, PanelAdditionalKind::Ice}) {
        EXPECT_TRUE(covers.contains(kind)) << "no cover of kind " << EnumName(kind);
    }

    // Some quest's board has terrain, from its own skin.
    bool terrain = false;
    for (const auto& quest : MasterManager::Current().QuestMasterItems->Questes) {
        const auto its =
            Resources::Load<Puzzle::PanelFactorySetting>("Panels/Skin/" + QuestMasterItemEx::GetPanelSkinName(quest));
        terrain = terrain || (its && !its->Terrain().empty() && its->TerrainPrefab());
    }
    EXPECT_TRUE(terrain) << "no quest has terrain";

    for (int kind = 0; kind <= static_cast<int>(BuffKind::IgnorIce); ++kind) {
        EXPECT_TRUE(uses.buffs.contains(static_cast<BuffKind>(kind))) << "no buff of kind " << kind;
    }
}

/// The names of the members of a kind that are not in the set.
template <typename Kind> std::string Unused(const std::set<Kind>& used, std::initializer_list<Kind> except = {}) {
    std::string names;
    for (const Kind kind : Engine::EnumValues<Kind>()) {
        if (!used.contains(kind) && std::ranges::find(except, kind) == except.end()) {
            names += (names.empty() ? "" : ", ") + std::string(EnumName(kind));
        }
    }
    return names;
}

TEST_F(SampleContentTest, EveryKindOfBoardActionShotAbilityActionTargetAndEfficacyIsUsed) {
    Testing::UsePackedMasters();
    const Uses uses = UsesOfTheSample();
    const struct {
        const char* what;
        std::string unused;
    } kinds[] = {
        {"board action", Unused(uses.boardActions)},
        {"shot", Unused(uses.shots)},
        {"ability action", Unused(uses.abilityActions, {AbilityBehavior::Max})},
        {"target", Unused(uses.targets)},
        {"efficacy base", Unused(uses.efficacies)},
        {"efficacy combine", Unused(uses.combines)},
    };
    for (const auto& kind : kinds) {
        EXPECT_EQ(kind.unused, "") << "no " << kind.what << " of these kinds";
    }
}

// A buff without a turn limit is locked, and no purge takes it: an enemy guard that a character's skill is meant to
// break must have one.
/// Whether the maker is of kind T.
template <class T> bool Is(const Presentation::BothSidesSupportEffectCtrlMaker& maker) {
    return dynamic_cast<const T*>(&maker) != nullptr;
}

TEST_F(SampleContentTest, EveryKindOfEffectMakerIsUsedBySomeSkillOrAbility) {
    using namespace Presentation;
    Testing::UsePackedMasters();
    const Uses uses = UsesOfTheSample();
    ABResourceManager loader;
    std::vector<std::shared_ptr<const BothSidesSupportEffectCtrlMaker>> makers;
    for (const std::string& name : uses.effects) {
        const auto data = std::make_shared<ABResData<Asset>>();
        loader.Load<Asset>("Effects/" + name + ".asset", data);
        StepUntil([&] { return data->IsLoaded(); });
        ASSERT_TRUE(data->Resource) << name;
        std::shared_ptr<const Asset> asset = data->Resource;
        if (const auto pack = std::dynamic_pointer_cast<const Combat::AbilityEffectPack>(asset)) {
            asset = pack->_effect;
        }
        const auto maker = std::dynamic_pointer_cast<const BothSidesSupportEffectCtrlMaker>(asset);
        ASSERT_TRUE(maker) << name << " makes no effect";
        makers.push_back(maker);
    }
    const struct {
        const char* kind;
        bool (*is)(const BothSidesSupportEffectCtrlMaker&);
    } kinds[] = {
        {"simple", &Is<BothSidesSupportSimpleEffect>}, {"single", &Is<BothSidesSupportSingleEffect>},
        {"wide", &Is<BothSidesSupportWideEffect>},     {"missile", &Is<BothSidesSupportMissileEffect>},
        {"extra", &Is<BothSidesSupportSkillExEffect>}, {"board action", &Is<Combat::SkillPanelActionEffect>},
    };
    for (const auto& kind : kinds) {
        EXPECT_TRUE(std::ranges::any_of(makers, [&](const auto& maker) { return kind.is(*maker); }))
            << "no " << kind.kind << " effect";
    }
}

TEST_F(SampleContentTest, WhatACharactersSkillPurgesAnEnemyLaysWithATurnLimit) {
    Testing::UsePackedMasters();
    const auto& masters = MasterManager::Current();
    std::set<BuffKind> purged;
    for (const auto& row : masters.SkillItem->SkillShotBuffMaster) {
        if (row->Kind == BuffKind::RemovalBuffKind) {
            purged.insert(row->TargetBuff);
        }
    }
    ASSERT_TRUE(purged.contains(BuffKind::DamageCut)) << "Ember Slash breaks the torn keeper's guard";
    int laid = 0;
    for (const auto& row : masters.EnemyItem->Skills->MSkillShotBuffMaster) {
        if (purged.contains(row->Kind)) {
            ++laid;
            EXPECT_GT(int{row->Turn}, 0) << "enemy skill " << row->SkillId << " lays a buff that no purge takes";
        }
    }
    EXPECT_GT(laid, 0);
}

// An enemy lays its buffs on the party in its own turn, and every buff loses a turn as the next round starts, before
// the first member's turn. So a buff of one turn laid there is gone before it can stop, lock or hurt anyone.
TEST_F(SampleContentTest, WhatAnEnemyLaysOnThePartyOutlastsTheNextRoundStart) {
    Testing::UsePackedMasters();
    const EnemySkillMasterItem& skills = *MasterManager::Current().EnemyItem->Skills;
    std::set<std::pair<int, int>> atParty; // skill and action ids of the shots aimed at the party
    for (const auto& shot : skills.MSkillShotMaster) {
        if (shot->Target >= TargetKind::SingleEnemy) {
            atParty.emplace(shot->SkillId, shot->ActionId);
        }
    }
    int laid = 0;
    for (const auto& row : skills.MSkillShotBuffMaster) {
        const bool removal = row->Kind >= BuffKind::RemovalBuff && row->Kind <= BuffKind::RemovalBuffKind;
        if (removal || !atParty.contains({row->SkillId, row->ActionId})) {
            continue;
        }
        ++laid;
        EXPECT_NE(int{row->Turn}, 1) << "enemy skill " << row->SkillId << " lays " << EnumName(row->Kind)
                                     << " for one turn, which ends before the party's next turn";
    }
    EXPECT_GT(laid, 0);
}

TEST_F(SampleContentTest, EveryKindOfGoalIsSetByAQuestAndHasItsCell) {
    Testing::UsePackedMasters();
    const auto& quests = *MasterManager::Current().QuestMasterItems;
    std::set<VictoryKind> goals;
    for (const auto& event : quests.Events) {
        if (event->VictoryId <= 0) {
            continue;
        }
        EXPECT_TRUE(quests.Find(event->GroupId, event->StageId, event->QuestId)) << event->QuestId;
        const auto condition = FirstRow(quests.VictoryConds, &VictoryCondMaster::VictoryId, event->VictoryId);
        ASSERT_TRUE(condition) << event->VictoryId;
        EXPECT_GT(event->VictoryParam, 0) << event->QuestId;
        goals.insert(condition->Kind);
    }

    ABResourceManager loader;
    const auto factory = std::make_shared<ABResData<ConditionalVictory::ConditionalVictoryFactory>>();
    loader.Load<ConditionalVictory::ConditionalVictoryFactory>(ConditionalVictory::ConditionalVictoryCtrl::FactoryPath,
                                                               factory);
    StepUntil([&] { return factory->IsLoaded(); });
    ASSERT_TRUE(factory->Resource);
    for (const VictoryKind kind : {VictoryKind::PanelDelete, VictoryKind::EndureTurn, VictoryKind::AbilityTotalCount,
                                   VictoryKind::MachinaCount, VictoryKind::FeverCount}) {
        EXPECT_TRUE(goals.contains(kind)) << "no quest with a goal of " << EnumName(kind);
        const auto row = FirstRow(quests.VictoryConds, &VictoryCondMaster::Kind, kind);
        ASSERT_TRUE(row) << EnumName(kind);
        const auto cell =
            std::dynamic_pointer_cast<ConditionalVictory::VCondCellBasic>(factory->Resource->Make(row, 3));
        ASSERT_TRUE(cell) << "no cell for " << EnumName(kind);
        EXPECT_TRUE(cell->UI) << "no HUD element for " << EnumName(kind);
    }
}

} // namespace
} // namespace Tamsel::Battle
