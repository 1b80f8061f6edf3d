/*
 * Checks lookups, unpacking and sums over the battle masters on small tables written inline.
 * MastersOf hands a set to the test itself, while UseMasters makes one current for code that goes
 * through MasterManager. The combat power tests at the end work in hundredths, so their expected
 * values are the weighted sums divided by 100.
 */
#include "engine/core/LogListener.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "masterdata/battle/DefineMasterItem.h"
#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "support/EngineTest.h"
#include "support/Masters.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::MastersOf;
using testing::ThrowsMessage;

using BattleTablesTest = Testing::EngineTest;

TEST_F(BattleTablesTest, TheFloorLookupSkipsNegativeKeysAndFallsBackOnZero) {
    MasterTbl<int> table;
    for (const int key : {30, -5, 10, 20}) {
        table.Add(key, std::make_shared<int>(key));
    }
    // Neer finds the greatest key not above the one asked, so 25 gives 20. The row at -5 is no
    // floor for anything: without a key 0, neither 5 nor -5 itself finds a row.
    EXPECT_EQ(*table.Neer(25), 20);
    EXPECT_EQ(*table.Neer(30), 30);
    EXPECT_FALSE(table.Neer(5) || table.Neer(-5) || table[11]);

    table.Add(0, std::make_shared<int>(0));
    // Once key 0 exists it answers for 5, and even for -9, which lies below it.
    EXPECT_EQ(*table.Neer(5), 0);
    EXPECT_EQ(*table.Neer(-9), 0);
    // A taken key is refused without touching the row that was added first.
    EXPECT_THROW(table.Add(10, nullptr), std::invalid_argument);
    EXPECT_EQ(*table[10], 10);
    EXPECT_TRUE(std::ranges::is_sorted(table.Keys()));
}

TEST_F(BattleTablesTest, AbilityRowsUnpack) {
    const auto group = MastersOf(R"(
AbilityWorkMaster: {AbilityId: 1, rows: [{Level: 1}, {Level: 5, ActionId4: 44, Sustains: -16580095}, {Level: 10}]}
AbilityLevelValueMaster: {ValueId: 2, Level: 1, BaseParam: 1500, EachLevel: 250})")
                           .AbilityItem;
    // Of the rows for levels 1, 5 and 10, level 7 takes that of level 5.
    const auto work = group->Work.Neer(1, 7);
    EXPECT_EQ(AbilityMasterEx::ActionId(work, 3), 44);
    EXPECT_EQ(AbilityMasterEx::ActionId(work, 4), 0);
    // Sustains packs four unsigned bytes, lowest first: -16580095 is 0xFF030201, so index 1 gives
    // 0x02, and index 3 gives 0xFF, which must come out as 255 and not as -1.
    EXPECT_EQ(AbilityMasterEx::Sustain(work, 1), 2);
    EXPECT_EQ(AbilityMasterEx::Sustain(work, 3), 255);
    // Level 3 falls to the row of level 1, two levels lower: 1500 + 2 × 250 = 2000.
    EXPECT_EQ(AbilityMasterEx::Calc(group->Value.Neer(2, 3), 2), 2000);
    EXPECT_EQ(AbilityMasterEx::Fix(group->Value.Neer(2, 3)), 100);
    EXPECT_EQ(AbilityMasterEx::Fix(group->Value.Neer(3, 3)), 1);
}

TEST_F(BattleTablesTest, PanelRowsTakeTheirIdUnderAnyOfItsThreeNames) {
    // The first three names fill the same id, so those rows are found under 5. abilityActionId is
    // not one of them, which leaves the fourth row out.
    const MasterItem record{1, {{"abilityPanelChangeMaster", R"([{"abilityId":5,"weight":1},{"affectId":5,"weight":2},
        {"skillId":5,"weight":3},{"abilityActionId":5,"weight":4}])"}}};
    const auto view = MasterItemEx::CombineMasterData<AbilityMasterItem>(record)->ChangeItems();
    std::vector<int> weights;
    view->DoChanges(5, 99, [&](const auto& row) { weights.push_back(row->Weight); });
    EXPECT_THAT(weights, ElementsAre(1, 2, 3));
}

TEST_F(BattleTablesTest, SkillRowsAreWalkedByKeyAndTheLastOfAKeyWins) {
    const auto group = MastersOf(R"(
SkillShotWorkMaster: {SkillId: 1, ActionId: 2, columns: [ShotId, ShotNum], rows: [[3, 30], [1, 10], [3, 31]]}
SkillShotBuffMaster: {SkillId: 1, ActionId: 2, ShotId: 3, BuffId: 4}
SkillPanelMaster: {SkillId: 1, ActionId: 2})")
                           .SkillItem;
    std::vector<int> counts;
    // Shot 3 comes twice: the row with 31 replaces the one with 30 instead of being refused, and
    // the walk goes by key, not by row order.
    group->ShotWork.At(1, 2)->Do([&](const auto& work) { counts.push_back(work->ShotNum); });
    EXPECT_THAT(counts, ElementsAre(10, 31));
    EXPECT_EQ(group->ShotBuff.At(1, 2)->First(3)->JointId(), 4);
    EXPECT_FALSE(group->ShotBuff.Get(1, 3));
    // The messages tell which step failed: ability 8 has no panels, so both keys are named, while
    // ability 1 merely lacks Id 3.
    EXPECT_THAT([&] { group->PanelMasters()->GetPanel(8, 2); },
                ThrowsMessage<std::out_of_range>(HasSubstr("[RefPanelMaster]の AbilityId[8], Id[2]")));
    EXPECT_THAT([&] { group->PanelMasters()->GetPanel(1, 3); },
                ThrowsMessage<std::out_of_range>(HasSubstr("[RefPanelMaster] の Id[3]")));
}

TEST_F(BattleTablesTest, AnEnemysModesChainInTableOrder) {
    Testing::UseMasters(R"(
EnemyMaster: {columns: [EnemyId, ModeId], rows: [[7, 1], [8, 1], [7, 2], [7, 3]]}
RaidBossSettingMaster: {EnemyId: 7, BreakGain: 50}
MonsterMaster: {MonsterId: 1}
MonsterAttackMaster: {MonsterId: 1, AtkName: Bite}
MonsterAttackBindMaster: {MonsterId: 1, AtkName: Bite, rows: [{SkillId: 6}, {SkillId: 5}]})");
    const EnemyMasterItem& group = *MasterManager::Current().EnemyItem;
    // Remain counts the mode itself and those after it. The row of enemy 8 in between does not
    // break the chain.
    EXPECT_EQ(group[7]->Remain(), 3);
    EXPECT_EQ(group[7]->Find(2), group[7]->Next);
    // Find looks forward from the mode it is called on, so mode 3 cannot reach mode 2.
    EXPECT_FALSE(group[7]->Find(3)->Find(2));
    EXPECT_EQ(group[7]->RageStatus()->BreakGain, 50);
    EXPECT_FALSE(group[8]->Next || group[8]->RageStatus());

    const auto& bite = group.GetMonsterPackage(1)->Attack.at("Bite");
    // Bound skills keep table order, 6 then 5, and count from zero; an index outside, negative
    // included, gives nothing.
    EXPECT_EQ(bite[1]->SkillId, 5);
    EXPECT_FALSE(bite[-1] || bite[2]);
    // An attack needs its monster, and a bound skill needs its attack, or building the masters
    // fails.
    EXPECT_THROW(MastersOf("MonsterAttackMaster: {MonsterId: 2}"), std::out_of_range);
    EXPECT_THROW(MastersOf("MonsterMaster: {MonsterId: 1}\nMonsterAttackBindMaster: {MonsterId: 1, AtkName: Claw}"),
                 std::out_of_range);
    // repeat makes two rows with the same MonsterId, and this table refuses a duplicate key.
    EXPECT_THROW(MastersOf("MonsterMaster: {repeat: 2}"), std::invalid_argument);
}

TEST_F(BattleTablesTest, FiguresPickUpsAndMissingPanelParts) {
    const auto group = MastersOf(R"(
PanelFigureMaster: {FigureId: 1, Fugure: '1,2\n\n5,,x,6'}
PanelPickMaster: {PickupId: 1, repeat: [1, 3, 3, 2], Id: $n, Priority: $item}
PanelUniqueAttMaster: {UniqueId: 4, AttId: 1, Kind: Heal})")
                           .PanelMasterItems;
    // Lines are taken from the last up, so 5 and 6 come before 1 and 2; the empty line, the empty
    // entry and the x are dropped.
    EXPECT_THAT(*group->GetFigure(1), ElementsAre(5, 6, 1, 2));
    EXPECT_FALSE(group->GetFigure(0));

    // Ids 1 to 4 get the priorities 1, 3, 3 and 2. The groups come highest priority first, {2, 3},
    // {4}, {1}, and their last ids are 3, 4 and 1.
    std::vector<int> order;
    for (const auto& rules : group->GetPickGroups(1)) {
        order.push_back(rules.back()->Id);
    }
    EXPECT_THAT(order, ElementsAre(3, 4, 1));

    int warnings = 0;
    const Log::Listener listener([&](const Log::Entry& entry) { warnings += entry.level == Log::Level::Warning; });
    EXPECT_EQ(group->GetFigure(2), std::vector<int>());
    // All three lookups run, since || goes on after each that finds nothing; with the unknown
    // figure above that makes four warnings.
    EXPECT_FALSE(group->GetDamagePanel(1) || group->GetUniquePanel(4) || group->GetHeal(*group->GetAttachments(4)[0]));
    EXPECT_EQ(warnings, 4);
}

TEST_F(BattleTablesTest, ABuffIsWordedFromItsElementAndItsTarget) {
    struct Info : IBuffInfo {
        BuffKind TargetBuff() const override { return BuffKind::Poison; }
        Element TargetElement() const override { return Element::Blue; }
    } info;
    Testing::UseMasters(R"(
BattleFontTextMaster: {Kind: 11, Key: 1, Name: B}
BuffMaster:
  - {Kind: Poison, FixName: Poison, Name: unused}
  - {Kind: InvalidBuffKind, FixName: Immunity, Name: "No {1}", FixIconText: "-", IconText: "<{0}{1}>"})");
    const auto buff = MasterManager::Current().BattleMasterItems->GetBuff(BuffKind::InvalidBuffKind);
    // With a target, {1} becomes the target's FixName, not its Name; without one, the buff's own
    // FixName stands in for the whole pattern.
    EXPECT_EQ(buff->MakeName(&info), "No Poison");
    EXPECT_EQ(buff->MakeName(), "Immunity");
    EXPECT_EQ(buff->MakeIconName(&info), "<B>");
    EXPECT_EQ(buff->MakeIconName(), "<>");
}

TEST_F(BattleTablesTest, CombatPowerRoundsUpAndAMissingRateCountsForNothing) {
    const auto group = MastersOf("HomeTotalCombatRateMaster: {columns: [Key, Value], rows: [[1, 10], [9, 3], [16, 7]]}")
                           .DefineMasterItems;
    const TotalCombat& power = group->TotalCombatCalculator;
    // 1000 × 10 / 100 = 100. Health has no rate in this table, so the 999 add nothing. One more
    // point of attack makes 100.1, which rounds up to 101.
    EXPECT_EQ(power.CalcTotalCombat({.Hp = 999, .Atk = 1000}), 100);
    EXPECT_EQ(power.CalcTotalCombat({.Atk = 1001}), 101);

    const TotalCombat::Ability abilities[] = {{100, 3}, {1000, 10}, {10000, 20}, {500, 4}};
    // The abilities are weighted by 3, 7, 7 and 0: 100 × 3 + 1000 × 7 + 10000 × 7 + 500 × 0 =
    // 77300, hence 773. The one with 4 finds no rate.
    EXPECT_EQ(power.CalcTotalCombat(TotalCombat::Stats{}, abilities), 773);
}

/// A pack that is neither an owned character nor an owned piece of equipment, with one ability of its own and one
/// of its equipment.
struct PlainPack final : IStatusUIParamPack {
    int Level() const override { return 1; }
    int LimitLevel() const override { return 1; }
    int Hp() const override { return 0; }
    int Atk() const override { return 1000; }
    int Def() const override { return 0; }
    int Heal() const override { return 0; }
    int CR() const override { return 0; }
    int CRD() const override { return 0; }
    int Tap() const override { return 0; }
    int EquipSlot() const override { return 0; }
    int ID() const override { return 1; }
    int64_t HaveID() const override { return 0; }
    Rarity Rar() const override { return {}; }
    std::string Name() const override { return "Plain"; }
    Tamsel::Element Element() const override { return Element::None; }
    CharacterRole Role() const override { return {}; }
    int LimitBreak() const override { return 0; }
    int Proficiency() const override { return 0; }
    int AbilityNum() const override { return 2; }
    void DoAbilityID(const AbilityVisitor& visit) const override {
        // The flag is true for the pack's own ability and false for its equipment's, which
        // CalcTotalCombat leaves out when its second argument is true.
        visit(7, 1, true);
        visit(8, 1, false);
    }
    void AddInc(std::shared_ptr<const IIncreaseStatusPackage>) override {}
    void Reload() override {}
};

TEST_F(BattleTablesTest, APacksAbilitiesCountOnlyWhileTheirGroupIsLoaded) {
    Testing::UseMasters(R"(
        HomeTotalCombatRateMaster: {columns: [Key, Value], rows: [[1, 10], [7, 100]]}
        AbilityMaster: {columns: [AbilityId, Worth], rows: [[7, 30], [8, 50]]}
    )");
    const auto defines = MasterManager::Current().DefineMasterItems;
    const TotalCombat& power = defines->TotalCombatCalculator;
    // 1000 × 10 + 30 × 100 + 50 × 100 gives 180; without the equipment's ability, worth 50, it is
    // 130.
    EXPECT_EQ(power.CalcTotalCombat(PlainPack(), false), 180);
    EXPECT_EQ(power.CalcTotalCombat(PlainPack(), true), 130);

    // The new set holds just the rates. With no ability group to look up the worths, the abilities
    // add nothing and the attack's 100 remains. The test's own pointer keeps power valid across
    // the change.
    MasterManager::Instance()->Install(MasterGroup{.DefineMasterItems = defines});
    EXPECT_EQ(power.CalcTotalCombat(PlainPack(), false), 100);
}

TEST_F(BattleTablesTest, ACharacterThePlayerDoesNotOwnCountsWhatItsPackShows) {
    Testing::UseMasters(R"(
        HomeTotalCombatRateMaster: {columns: [Key, Value], rows: [[1, 10], [4, 1], [7, 100]]}
        AbilityMaster: {columns: [AbilityId, Worth], rows: [[7, 30]]}
        PlayerCharacterMaster: {Id: 10001, Rarity: R}
    )");
    // This character is not added to the player's data, so its figures must come from the pack.
    auto theirs = std::make_shared<UserCharacter>();
    theirs->CharaID = 10001;
    theirs->Atk = 1000;
    theirs->Hp = 500;
    theirs->HasAbilitys.push_back(std::make_shared<HasAbilityInfo>(HasAbilityInfo{7, 1}));
    const auto pack = StatusUICharaParamPack::Create(theirs, /*naked=*/true);
    const TotalCombat& power = MasterManager::Current().DefineMasterItems->TotalCombatCalculator;
    // 1000 × 10 + 500 × 1 + 30 × 100, in hundredths.
    EXPECT_EQ(power.CalcTotalCombat(*pack, false), 135);
}

} // namespace
} // namespace Tamsel
