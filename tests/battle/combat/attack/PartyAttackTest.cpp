/*
 * Checks the arithmetic of party attacks and heals on a small fixture battle without a loaded
 * scene. Taps feed links into the attack manager, PreCalclateAttack turns them into a list of
 * simulated hits, and ApplyPartyAttack plays that list while reporting the damage still to come.
 * The heal manager follows the same pattern: links are added per member, then an apply call uses
 * them up and returns what it did.
 */
#include "battle/combat/CombatFixture.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/attack/PlayerHealManager.h"
#include "battle/combat/util/BattleAttackInfo.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat {
namespace {

class PartyAttack : public Testing::CombatTest {
protected:
    // Hides the base Ready and calls it first, since the attack manager is added to the battle
    // node. The listener is attached before a test can play a round, so shown misses no change.
    void Ready(std::vector<Testing::MemberStats> members) {
        CombatTest::Ready(std::move(members));
        attack = battle->AddComponent<PlayerAttackManager>();
        attack->Ready();
        attack->OnAtkEnergyChange.Add(attack.Get(),
                                      [this](const PlayerAttackManager::Member& member, int total, float) {
                                          shown.emplace_back(member->InPartyIndex(), total);
                                      });
    }

    /// Taps of the member, one link count each.
    void Taps(int slot, std::vector<int> counts) {
        // NextTap has to come before Add, because the links belong to the tap that is open. Two
        // counts such as {3, 7} therefore give two taps and later two hits, not one hit of ten
        // links.
        for (const int count : counts) {
            ScoreOf(slot)->Round.NextTap();
            attack->Add(Member(slot), count);
        }
    }

    Engine::Ref<PlayerAttackManager> attack;
    // Pairs of party slot and damage still to be dealt, in the order they were announced.
    std::vector<std::pair<int, int>> shown;
};

TEST_F(PartyAttack, EachTapIsOneHitAndAKillPassesTheNextHitOn) {
    Ready({{.Atk = 1000}});
    Wave({1, 2});
    EXPECT_TRUE(attack->Empty());
    Taps(0, {3, 7});
    EXPECT_FALSE(attack->Empty());
    EXPECT_EQ(attack->TotalDamage(Member(0)), 2000) << "without a link table every count is at 100 %";

    EXPECT_EQ(attack->PreCalclateAttack(false), 2000);
    const std::vector<AtkSimulateData>& hits = attack->Simulated();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]._target, Enemy(0));
    // What is left of the member's total after this hit: 2000 - 1000 = 1000, then 0 after the
    // second.
    EXPECT_EQ(hits[0]._remaineDamage, 1000);
    EXPECT_EQ(hits[1]._target, Enemy(1)) << "the first hit killed the first enemy in the copy";
    EXPECT_EQ(hits[1]._remaineDamage, 0);
    EXPECT_EQ(HpOf(Enemy(0)), 1000) << "the simulation leaves the real enemies alone";
    EXPECT_FALSE(hits[0]._info->Has(AttackAddition::Critical));
}

TEST_F(PartyAttack, ADeadMemberIsSkippedAndTheOthersKeepTheirPlaces) {
    Ready({{}, {}, {}});
    Wave({3});
    for (const int slot : {0, 1, 2}) {
        Taps(slot, {2});
    }
    // The member dies after tapping, so its links are already stored when the simulation runs and
    // must be passed over there.
    ScoreOf(1)->HP->add(-5000);
    attack->PreCalclateAttack(false);
    const std::vector<AtkSimulateData>& hits = attack->Simulated();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]._member, Member(0));
    EXPECT_EQ(hits[1]._member, Member(2));
    // The hit stands second in the list but keeps party slot 2; the place is not closed up over
    // the dead member.
    EXPECT_EQ(hits[1]._locate, 2);
}

TEST_F(PartyAttack, TheFeverHitSumsThePartyWithADeadMembersShare) {
    Ready({{.Atk = 1000}, {.Atk = 2000}, {.Atk = 3000}});
    Wave({3});
    for (const int slot : {0, 1, 2}) {
        Taps(slot, {1});
    }
    ScoreOf(2)->HP->add(-5000);
    // A dead member counts for a tenth: 1000 + 2000 + 0.1 x 3000 = 3300, dealt as a single hit.
    EXPECT_EQ(attack->PreCalclateAttack(true), 3300);
    ASSERT_EQ(attack->Simulated().size(), 1u);
    EXPECT_EQ(attack->Simulated()[0]._originDamage, 3300);
}

TEST_F(PartyAttack, PlayingTheRoundCountsEachMembersTotalDownAndEnds) {
    Ready({{.Atk = 1000}, {.Atk = 500}});
    Wave({3});
    Taps(0, {3, 7});
    Taps(1, {4});
    attack->PreCalclateAttack(false);
    RunToEnd(attack->ApplyPartyAttack(), 5);
    // Member 0 starts at 2 x 1000 and is announced after each of its hits, at 1000 and at 0.
    // Member 1 has one hit of 500 and goes straight to 0.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 1000}, {0, 0}, {1, 0}}));
    EXPECT_TRUE(attack->IsFinishEffectAll());
}

TEST_F(PartyAttack, HealLinksHealTheRotationMemberOrCountDownARevival) {
    Ready({{.Heal = 800, .Hp = 2000}, {.Heal = 1, .Hp = 2000}});
    const auto heal = battle->AddComponent<PlayerHealManager>();
    ScoreOf(0)->HP->add(-1000);
    heal->Add(Member(0), 5);
    EXPECT_EQ(heal->ApplyCharcoal(Member(0)), 5);
    EXPECT_EQ(ScoreOf(0)->HP->Value(), 1000 + 400) << "800 x 100 % x 0.5";
    EXPECT_EQ(heal->ApplyCharcoal(Member(0)), 0) << "the links were used up";

    ScoreOf(1)->HP->add(-1000);
    heal->Add(Member(1), 1);
    // 1 x 100 % x 0.5 = 0.5, which is under one point, so HP stays where it was.
    EXPECT_EQ(heal->ApplyCharcoal(Member(1)), 0) << "a heal below 1 heals nothing";
    EXPECT_EQ(ScoreOf(1)->HP->Value(), 1000);

    // Taking 5000 from 1000 stops at 0. From then on the four links come off the revival count and
    // HP is not touched.
    ScoreOf(1)->HP->add(-5000);
    const int revival = ScoreOf(1)->RebirthCount->Value();
    heal->Add(Member(1), 4);
    EXPECT_EQ(heal->ApplyCharcoal(Member(1)), 4);
    EXPECT_EQ(ScoreOf(1)->RebirthCount->Value(), revival - 4);
    EXPECT_EQ(ScoreOf(1)->HP->Value(), 0);
}

TEST_F(PartyAttack, TheFeverHealIsTheAverageOverTheParty) {
    Ready({{.Heal = 1200, .Hp = 5000}, {.Heal = 600, .Hp = 5000}, {.Heal = 0, .Hp = 5000}, {.Heal = 1800, .Hp = 5000}});
    const auto heal = battle->AddComponent<PlayerHealManager>();
    for (const int slot : {0, 1, 2, 3}) {
        ScoreOf(slot)->HP->add(-3000);
        heal->Add(Member(slot), 2);
    }
    ScoreOf(3)->HP->add(-5000);
    // 600 + 300 + 0 + floor(0.1 x 900) = 990, over four members.
    EXPECT_EQ(heal->ApplyFeverCharcoal(), 247);
    EXPECT_EQ(ScoreOf(0)->HP->Value(), 2247);
    EXPECT_EQ(ScoreOf(3)->HP->Value(), 0) << "a dead member's heal resolves to nothing";
}

} // namespace
} // namespace Tamsel::Battle::Combat
