#include "battle/core/party/PartyData.h"
#include "battle/core/score/ScoreCtrl.h"
#include "support/ExpectedErrors.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/PartyMemberAbilityCtrl.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/EngineTest.h"
#include "support/Masters.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Party {
namespace {

// A member entry with fixed values: 700 HP, 90 attack, 10 defence and 40 healing. The expected
// numbers in the tests below come from these, so changing one means reworking those sums.
class Info final : public IPartyMemberInfo {
public:
    Info(int id, int index, int turns = 3, std::vector<std::shared_ptr<IHaveAbility>> abilities = {}, int skill = 0)
        : _id(id), _index(index), _turns(turns), _skill(skill),
          _abilities(std::make_shared<const std::vector<std::shared_ptr<IHaveAbility>>>(std::move(abilities))) {}
    int CharacterId() const override { return _id; }
    int InPartyIndex() const override { return _index; }
    int Level() const override { return 1; }
    int LimitLevel() const override { return 0; }
    int TurnNum() const override { return _turns; }
    uint8_t DressId() const override { return 0; }
    std::shared_ptr<const std::vector<std::shared_ptr<IHaveAbility>>> Abilitys() const override {
        // An empty list is handed out as null, the same as an entry without abilities in the quest
        // start answer.
        return _abilities->empty() ? nullptr : _abilities;
    }
    int MHp() const override { return 700; }
    int Atk() const override { return 90; }
    int Def() const override { return 10; }
    int Heal() const override { return 40; }
    int CriticalRatio() const override { return 0; }
    int CriticalScale() const override { return 100; }
    int SkillID() const override { return _skill; }

private:
    int _id, _index, _turns, _skill;
    std::shared_ptr<const std::vector<std::shared_ptr<IHaveAbility>>> _abilities;
};

// An ability reference at level 1, which is the level that the ability rows below are written for.
class Ability final : public IHaveAbility {
public:
    explicit Ability(int id = 1) : _id(id) {}
    int AbilityId() const override { return _id; }
    uint8_t Level() const override { return 1; }

private:
    int _id;
};

std::vector<PartyMemberInfoPtr> Entries(std::initializer_list<int> ids) {
    std::vector<PartyMemberInfoPtr> entries;
    int index = 0;
    for (const int id : ids) {
        // The index goes up for empty ids too, so an entry keeps its place in the given list: in
        // {11, 0, 12, 13} the last has index 3.
        entries.push_back(std::make_shared<Info>(id, index++));
    }
    return entries;
}

using Party = Testing::EngineTest;

TEST_F(Party, FilledSlotsComeFirst) {
    PartyData party;
    ASSERT_TRUE(party.ApplyParty(Entries({11, 0, 12, 13})));
    EXPECT_EQ(party.ValidMemberNum, 3);
    EXPECT_EQ(party[0]->CharacterId(), 11);
    EXPECT_EQ(party[1]->CharacterId(), 12);
    // The slot moved up to 2, but the member still reports index 3 from its entry. Slot and
    // InPartyIndex must not be used for one another.
    EXPECT_EQ(party[2]->InPartyIndex(), 3);
    EXPECT_EQ(party[3], nullptr);
    EXPECT_EQ(party[-1], nullptr);
    const auto members = party.GetMembers();
    // The list keeps its empty slot, so whoever walks it has to expect a null.
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[3], nullptr);
    // Three filled slots count and the empty one adds nothing: 3 x 700 HP and 3 x 40 healing.
    EXPECT_EQ(party.TotalHP(), 2100);
    EXPECT_EQ(party.TotalHeal(), 120);
    const auto voices = party.GetAllMemberVoices();
    EXPECT_EQ(voices[1]->CharacterId, 12);
    EXPECT_FALSE(voices[3].has_value());
}

TEST_F(Party, APartyOfNoneOrOfMoreThanFourCannotFight) {
    PartyData party;
    // A valid party goes in first, so that the first refusal below is seen to clear it and not
    // just to leave an empty party empty.
    ASSERT_TRUE(party.ApplyParty(Entries({11})));
    // The second list has two entries but no member, since ids of 0 and below count as empty.
    for (const auto& entries : {Entries({11, 12, 13, 14, 15}), Entries({0, -3})}) {
        Testing::ExpectLoggedError("cannot fight");
        EXPECT_FALSE(PartyData::IsValidParty(entries));
        EXPECT_FALSE(party.ApplyParty(entries));
        EXPECT_EQ(party.ValidMemberNum, 0);
        EXPECT_EQ(party.GetAllMember()[0], nullptr) << "the slots are left empty";
    }
    // Five entries pass because one is empty; the limit of four applies to filled entries, not to
    // the length of the list.
    EXPECT_TRUE(PartyData::IsValidParty(Entries({0, 11, 12, 13, 14})));
}

TEST_F(Party, AMemberWithoutACharacterRowIsBareAndReady) {
    // No rows are set up for character 99, and the entry asks for 0 taps, which the member raises
    // to 1.
    const auto member = PartyMember::Make(std::make_shared<Info>(99, 0, 0));
    EXPECT_EQ(member->Master, nullptr);
    EXPECT_TRUE(member->ReadyResource()) << "it loads nothing, so nothing can hold the start-up";
    EXPECT_EQ(member->Element(), Element::None);
    EXPECT_EQ(member->Role(), -1);
    EXPECT_EQ(member->TurnNum(), 1) << "at least one tap";
    EXPECT_EQ(member->AbilityCtrl, nullptr);
    EXPECT_EQ(member->TotalATK(), 90);
    EXPECT_EQ(member->BasicCRDamage(), 100);
    EXPECT_EQ(member->AtkCRPrefab(), nullptr);
}

// An ability that acts on its own member holds that member, and the member holds its abilities: the party must
// break that ring when it goes.
TEST_F(Party, APartyLetsGoOfItsMembersAndTheirAbilities) {
    Testing::UseMasters(R"(
PlayerCharacterMaster: {Id: 11}
AbilityMaster: {AbilityId: 1, Kind: Passive}
AbilityWorkMaster: {AbilityId: 1, Level: 1, Target: Self, ActionId1: 11, ActionId2: 0, ActionId3: 0, Sustains: 0}
AbilityActMaster: {ActionId: 11, Kind: Buff, Caption: Stronger}
AbilityActBuffMaster: {ActionId: 11, Kind: AtkUp, Element: None, ValueID: 1}
AbilityLevelValueMaster: {ValueId: 1, Level: 1, IntegerFlag: 1, BaseParam: 15, EachLevel: 5}
)");
    // A weak pointer watches the member without keeping it alive. The inner block ends the party's
    // life, and after it the pointer can only have expired if nothing else still holds the member.
    std::weak_ptr<PartyMember> left;
    {
        PartyData party;
        ASSERT_TRUE(party.ApplyParty({std::make_shared<Info>(
            11, 0, 3, std::vector<std::shared_ptr<IHaveAbility>>{std::make_shared<Ability>()})}));
        // The ring exists only if the ability was really made. Without these two checks, a mistake
        // in the rows would let the test pass with nothing to break.
        ASSERT_NE(party[0]->AbilityCtrl, nullptr);
        ASSERT_EQ(party[0]->AbilityCtrl->Abilitys(false).size(), 1u);
        left = party[0];
    }
    EXPECT_TRUE(left.expired());
}

TEST_F(Party, AbilitiesAreNumberedByTheirPlaceAndOneThatMakesNothingKeepsItsNumber) {
    Testing::UseMasters(R"(
PlayerCharacterMaster: {Id: 11}
AbilityMaster:
  columns: [AbilityId, Kind]
  rows: [[1, Passive], [2, Passive]]
AbilityWorkMaster:
  columns: [AbilityId, Level, Target, ActionId1, ActionId2, ActionId3, Sustains]
  rows: [[1, 1, Self, 11, 0, 0, 0], [2, 1, Self, 11, 0, 0, 0]]
AbilityActMaster: {ActionId: 11, Kind: Buff, Caption: Stronger}
AbilityActBuffMaster: {ActionId: 11, Kind: AtkUp, Element: None, ValueID: 1}
AbilityLevelValueMaster: {ValueId: 1, Level: 1, IntegerFlag: 1, BaseParam: 15, EachLevel: 5}
)");
    PartyData party;
    // Id 99 has no row and makes no ability. It stands in the middle so that a count of only the
    // abilities made, 1 and 2, would differ from the places 1 and 3.
    ASSERT_TRUE(party.ApplyParty({std::make_shared<Info>(
        11, 0, 3,
        std::vector<std::shared_ptr<IHaveAbility>>{std::make_shared<Ability>(1), std::make_shared<Ability>(99),
                                                   std::make_shared<Ability>(2)})}));
    const auto abilities = party[0]->AbilityCtrl->Abilitys(false);
    ASSERT_EQ(abilities.size(), 2u);
    EXPECT_EQ(abilities[0]->Index(), 1);
    EXPECT_EQ(abilities[1]->Index(), 3) << "the entry without an ability still counts";
}

TEST_F(Party, TheMembersScoreIsTheBattlesOne) {
    const auto manager = Engine::Node::Create("Battle")->AddComponent<BattleManager>();
    ASSERT_TRUE(manager->Party()->ApplyParty(Entries({11, 12})));
    // The scores are made from the party's members, so this has to follow ApplyParty.
    manager->Score()->Init(*manager->Party());
    const auto member = (*manager->Party())[1];
    EXPECT_EQ(member->Score(), manager->Score()->GetScore(member));
    EXPECT_EQ(member->RefHPScore()->Value(), 700);
    EXPECT_EQ(member->ParamPackage()->HP(), 700);
    EXPECT_EQ(member->ParamPackage()->UnitID(), member->Score()->UnitId());
    EXPECT_EQ(manager->Score()->GetUnitScore(member.get()), member->Score());

    ScoreIntRange full;
    // The gauge is full at 1 of 1, so the null below comes from the missing skill and not from a
    // lack of charge.
    full.SetMax(1);
    full.SetValue(1);
    EXPECT_EQ(PartyMemberEx::TryActivateSkill(member, full), nullptr) << "a member without a skill";
}

TEST_F(Party, AChargedSkillWaitsForARoundInWhichTheMemberHasNotTapped) {
    Testing::UseMasters(R"(
PlayerCharacterMaster: {Id: 11}
SkillMaster: {SkillId: 7, Name: Sweep, NeedTurn: 0x0203}
SkillActMaster: {SkillId: 7, ActionId: 1, Target: Board}
SkillPanelMaster: {SkillId: 7, ActionId: 1, ActionKind: Delete, PickupId: 0}
)");
    const auto manager = Engine::Node::Create("Battle")->AddComponent<BattleManager>();
    ASSERT_TRUE(manager->Party()->ApplyParty(
        {std::make_shared<Info>(11, 0, 3, std::vector<std::shared_ptr<IHaveAbility>>{}, 7)}));
    manager->Score()->Init(*manager->Party());
    const auto member = (*manager->Party())[0];
    ASSERT_TRUE(member->HasSkill());
    // A range of the test's own, not the member's gauge. It is full for both attempts, and NextTap
    // is the only call between them.
    ScoreIntRange full;
    full.SetMax(1);
    full.SetValue(1);
    EXPECT_EQ(PartyMemberEx::TryActivateSkill(member, full), member->SkillData);
    manager->Score()->NextTap(member);
    EXPECT_EQ(PartyMemberEx::TryActivateSkill(member, full), nullptr) << "once it has tapped in this round";
}

TEST_F(Party, BuffsScaleTheTotalsWithoutAFloorButTapsStayAtLeastOne) {
    Testing::UseMasters(R"(
BuffMaster:
  columns: [Kind, Category, Affect, Timing]
  rows: [[AtkDown, Debuff, 1, Always], [TurnCountDown, Debuff, 8, Always], [HealUp, Buff, 4, Always]])");
    // The default sets cover Buff and Debuff, the two categories that the three kinds in the rows
    // belong to.
    const auto settings = std::make_shared<BuffSetting>(
        std::vector<BuffSetting::DefSets>{{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()},
                                          {BuffCategory::Debuff, std::make_shared<SeveralBuffSetting>()}},
        std::vector<std::shared_ptr<SeveralBuffSetting>>());
    settings->Ready();
    const auto manager = Engine::Node::Create("Battle")->AddComponent<BattleManager>();
    ASSERT_TRUE(manager->Party()->ApplyParty({std::make_shared<Info>(11, 0, 1)}));
    manager->Score()->Init(*manager->Party());
    const auto member = (*manager->Party())[0];
    // Efficacy is given in thousandths: -200 takes off a fifth, -1000 takes off everything.
    const auto add = [&](BuffKind kind, int efficacy) {
        BuffInfo info;
        info.Kind = kind;
        info.SetEfficacy(efficacy);
        info.SetTurn(2);
        manager->Score()->MembersScore().AddBuff(info, member);
    };
    add(BuffKind::TurnCountDown, -200);
    EXPECT_EQ(member->GetBuffEffectyValue(BuffAffect::TurnCount), -20);
    // One tap less a fifth would be 0.8, and the floor keeps it at 1.
    EXPECT_EQ(member->TurnNum(), 1);
    add(BuffKind::AtkDown, -1000);
    EXPECT_EQ(member->TotalATK(), 0);
    add(BuffKind::AtkDown, -500);
    // The two attack debuffs add up to -1500 thousandths instead of the later one replacing the
    // first.
    EXPECT_EQ(member->TotalATK(), -45) << "no clamp: 90 x (1 - 1.5)";
    add(BuffKind::HealUp, 19);
    // The whole-number value is in per cent and drops the fraction, so 1.9 becomes 1. The ratio
    // below keeps it: 1 + 19 / 1000 = 1.019.
    EXPECT_EQ(member->GetBuffEffectyValue(BuffAffect::Heal), 1);
    EXPECT_FLOAT_EQ(member->GetBuffEffectyRatio(BuffAffect::Heal), 1.019f);
}

} // namespace
} // namespace Tamsel::Battle::Party
