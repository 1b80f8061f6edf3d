/*
 * Checks how targets are chosen and what is then done to them. The target module filters units by
 * life or death and puts them in order: hate on the opposing side, then the refine keys of the
 * target row, then a seeded random tie-break. The second half goes through the factory, whose
 * selectors heal or damage the chosen units and answer the sum. Masters and the random manager are
 * shared state, so rows are set before a selection and the seed is set again wherever two runs are
 * compared.
 */
#include "battle/combat/CombatFixture.h"
#include "battle/combat/efficacy/EfficacyCalculator.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/combat/targeting/CombatTargetModule.h"
#include "battle/core/buff/BuffInfo.h"
#include "battle/core/buff/BuffSetting.h"

#include <fmt/core.h>

#include <set>

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat {
namespace {

class Targets : public Testing::CombatTest {
protected:
    /// A target parameter row 1 with these flags and refine keys, the first key in the lowest byte.
    static std::string Param(int flag, std::vector<int> keys) {
        int order = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            // Each key takes one byte, so keys stay below 256 and at most four fit. The keys 19
            // and 10 give 19 + 10 * 256 = 2579, with 19 applied first.
            order |= keys[i] << (8 * i);
        }
        // Doubled braces come out of the format as single ones and form the YAML row.
        return fmt::format("{}\nTargetParamMaster: {{TargetId: 1, Flag: {}, Order: {}}}\n", EnemyRows, flag, order);
    }

    std::vector<MemberPtr> Order(TargetStatus status) {
        // The second argument marks the units as the chooser's own side, where hate is ignored.
        // All four slots are passed even when a test has set up fewer members; the unused slot
        // does not turn up in the result.
        CombatTargetModule<Party::PartyMember> module(status, true);
        module.Update({Member(0), Member(1), Member(2), Member(3)}, nullptr);
        return module.Candidates();
    }
};

TEST_F(Targets, RefineKeysOrderTheCandidatesAndTheSeededBitBreaksTheRest) {
    constexpr int hpRateWorse = 19, atkBetter = 10;
    // Slots 1, 2 and 3 will have lost 500 and slot 0 only 200, so slot 0 comes last by HP ratio.
    // Among the other three the attack of 300 puts slot 2 first, and slots 1 and 3 tie on both
    // keys.
    Ready({{.Atk = 100}, {.Atk = 100}, {.Atk = 300}, {.Atk = 100}}, Param(0, {hpRateWorse, atkBetter}));
    ScoreOf(0)->HP->add(-200);
    for (const int slot : {1, 2, 3}) {
        ScoreOf(slot)->HP->add(-500);
    }
    const std::vector<MemberPtr> order = Order({TargetKind::MultiMember, 1, 4});
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], Member(2)) << "the lower HP ratio, then the higher attack";
    EXPECT_EQ(order[3], Member(0));

    // The two that tie on both keys are ordered by the seeded sequence, the same way for the same seed.
    RandomManager::Instance()->Init(11);
    const std::vector<MemberPtr> again = Order({TargetKind::MultiMember, 1, 4});
    // The ordering above has drawn from the sequence, so the seed has to be set again for the
    // second one to match.
    RandomManager::Instance()->Init(11);
    EXPECT_EQ(Order({TargetKind::MultiMember, 1, 4}), again);
}

TEST_F(Targets, APositionKeyPutsThatPlaceFirstAndMaxHpKeysSortByMaximum) {
    constexpr int position2 = 31, mhpBetter = 16, mhpWorse = 17;
    Ready({{.Hp = 1000}, {.Hp = 3000}, {.Hp = 2000}}, Param(0, {position2}));
    // Only the front is checked: places count from 1, so the key picks slot 1, and the others tie
    // and are left to the random order.
    EXPECT_EQ(Order({TargetKind::MultiMember, 1, 3}).front(), Member(1));

    ::Testing::UseMasters(Param(0, {mhpBetter}));
    // The maxima are 1000, 3000 and 2000, which gives slots 1, 2, 0. The rows were swapped after
    // the members were made, so the order is read from the current masters.
    EXPECT_EQ(Order({TargetKind::MultiMember, 1, 3}), (std::vector<MemberPtr>{Member(1), Member(2), Member(0)}));
    ::Testing::UseMasters(Param(0, {mhpWorse}));
    EXPECT_EQ(Order({TargetKind::MultiMember, 1, 3}), (std::vector<MemberPtr>{Member(0), Member(2), Member(1)}));
}

TEST_F(Targets, HitPointKeysSortByTheValueAndTheDeadKeyPutsTheFallenFirst) {
    constexpr int dead = 1, hpBetter = 20, hpWorse = 21;
    Ready({{}, {}, {}, {}});
    ScoreOf(0)->HP->add(-100);
    ScoreOf(1)->HP->add(-600);
    // Slot 2 is down, so the first two orders below list only three members: slot 3 unhurt, slot 0
    // with 100 lost, slot 1 with 600 lost.
    ScoreOf(2)->HP->SetValue(0);
    const auto order = [&](std::vector<int> keys) {
        ::Testing::UseMasters(Param(0, keys));
        return Order({TargetKind::MultiMember, 1, 4});
    };
    EXPECT_EQ(order({hpBetter}), (std::vector<MemberPtr>{Member(3), Member(0), Member(1)}));
    EXPECT_EQ(order({hpWorse}), (std::vector<MemberPtr>{Member(1), Member(0), Member(3)}));
    // The flag is still 0 here; the key alone brings slot 2 back in. As the first key it also
    // outranks hpBetter, which would put a unit at 0 last.
    const std::vector<MemberPtr> fallenFirst = order({dead, hpBetter});
    ASSERT_EQ(fallenFirst.size(), 4u) << "a Dead key keeps the fallen among the candidates";
    EXPECT_EQ(fallenFirst.front(), Member(2));
}

TEST_F(Targets, DeadUnitsAreLeftOutUnlessTheRowAsksForThem) {
    constexpr int refineDead = 2;
    // Flag 2 turns the filter round: only the two fallen members remain, not the fallen in
    // addition to the living.
    Ready({{}, {}, {}, {}}, Param(refineDead, {}));
    ScoreOf(1)->HP->add(-5000);
    ScoreOf(3)->HP->add(-5000);
    const std::vector<MemberPtr> dead = Order({TargetKind::MultiMember, 1, 4});
    EXPECT_EQ(dead.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(dead, [](const MemberPtr& m) { return m->Score()->IsDeath(); }));

    const std::vector<MemberPtr> living = Order({TargetKind::MultiMember, 99, 4});
    EXPECT_EQ(living.size(), 2u) << "without a row the dead are left out";

    CombatTargetModule<Party::PartyMember> one({TargetKind::MultiMember, 99, 0}, true);
    one.Update({Member(0), Member(1), Member(2), Member(3)}, nullptr);
    EXPECT_EQ(one.PickUps().size(), 1u) << "a TargetNum of 0 takes one";
    // TargetNum is an upper limit: three are asked for, but only two members live, so two are
    // picked.
    CombatTargetModule<Party::PartyMember> three({TargetKind::MultiMember, 99, 3}, true);
    three.Update({Member(0), Member(1), Member(2), Member(3)}, nullptr);
    EXPECT_EQ(three.PickUps().size(), 2u);
}

TEST_F(Targets, WithoutKeysThePreferenceComesFirst) {
    // An empty key list makes the order value 0, so all three enemies tie. No seed is set, which
    // means the preferred unit has to win over the random tie-break by itself.
    Ready({{}}, Param(0, {}));
    Wave({1, 1, 1});
    CombatTargetModule<EnemyMonster> module({TargetKind::SingleEnemy, 1, 1}, false);
    module.Update({Enemy(0), Enemy(1), Enemy(2)}, Enemy(2));
    EXPECT_EQ(module.PickUpFirst(), Enemy(2));
    // Updating the same module again replaces its earlier choice; nothing of the first preference
    // remains.
    module.Update({Enemy(0), Enemy(1), Enemy(2)}, Enemy(1));
    EXPECT_EQ(module.PickUpFirst(), Enemy(1));
}

TEST_F(Targets, HateComesFirstOnTheOpposingSideAndKeepsAnEnemyInEvenWhenOnlyTheDeadAreAsked) {
    constexpr int atkBetter = 10, refineDead = 2;
    Ready({{}},
          Param(refineDead, {atkBetter}) + "BuffMaster: {Kind: HateUP, Category: Buff, Affect: 32, Timing: Always}\n");
    // The buff settings are made after the rows are loaded and readied before the buff is added,
    // and the local keeps them alive to the end of the test.
    const auto settings = std::make_shared<BuffSetting>(
        std::vector<BuffSetting::DefSets>{{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()}},
        std::vector<std::shared_ptr<SeveralBuffSetting>>());
    settings->Ready();
    Wave({1, 1, 1});
    BuffInfo hate;
    hate.Kind = BuffKind::HateUP;
    hate.SetEfficacy(300);
    hate.SetTurn(3);
    manager->Score()->EnemysScore().AddBuff(hate, Enemy(2));
    // An efficacy of 300 reads back as a hate of 30, a tenth of it.
    ASSERT_EQ(TargetOrder::Hate(*Enemy(2)), 30);

    CombatTargetModule<EnemyMonster> opposing({TargetKind::MultiEnemy, 1, 3}, false);
    // All three enemies live while the row asks only for the dead, so Enemy(2) can be a candidate
    // through its hate alone.
    opposing.Update({Enemy(0), Enemy(1), Enemy(2)}, nullptr);
    EXPECT_EQ(opposing.Candidates(), (std::vector<EnemyPtr>{Enemy(2)})) << "only the dead, or one that draws hate";
    const int next = RandomManager::Instance()->GetSyncRandom();
    RandomManager::Instance()->Init(7);
    opposing.Update({Enemy(0), Enemy(1), Enemy(2)}, nullptr);
    EXPECT_EQ(opposing.PickUpRandom(), Enemy(2));
    EXPECT_EQ(RandomManager::Instance()->GetSyncRandom(), next) << "a first unit with hate is taken without a draw";

    CombatTargetModule<EnemyMonster> own({TargetKind::MultiMember, 1, 3}, true);
    // Same units and same row, but seen from their own side: without the exception for hate,
    // nobody passes the filter.
    own.Update({Enemy(0), Enemy(1), Enemy(2)}, nullptr);
    EXPECT_TRUE(own.Candidates().empty()) << "on the own side hate does not count";
}

/// Rows in which HateUP is a buff of the Hate affect, with target parameter row 1 of these flags and keys.
class HateTargets : public Targets {
protected:
    // Hides the Ready of the base fixture, which is why that one is called by its qualified name.
    // The settings are built after it, once the HateUP row exists.
    void Ready(std::vector<Testing::MemberStats> members, int flag = 0, std::vector<int> keys = {}) {
        Targets::Ready(members,
                       Param(flag, keys) + "BuffMaster: {Kind: HateUP, Category: Buff, Affect: 32, Timing: Always}\n");
        settings = std::make_shared<BuffSetting>(
            std::vector<BuffSetting::DefSets>{{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()}},
            std::vector<std::shared_ptr<SeveralBuffSetting>>());
        settings->Ready();
    }

    static BuffInfo Hate(int efficacy) {
        BuffInfo hate;
        hate.Kind = BuffKind::HateUP;
        hate.SetEfficacy(efficacy);
        hate.SetTurn(3);
        return hate;
    }

    // Kept by the fixture so that the settings last as long as the buffs a test adds.
    std::shared_ptr<BuffSetting> settings;
};

TEST_F(HateTargets, TheHigherHateComesFirstWhateverTheKeysSay) {
    constexpr int atkBetter = 10;
    Ready({{}}, 0, {atkBetter});
    Wave({1, 1, 1});
    manager->Score()->EnemysScore().AddBuff(Hate(300), Enemy(1));
    manager->Score()->EnemysScore().AddBuff(Hate(500), Enemy(2));
    for (const int seed : {1, 2, 3}) {
        RandomManager::Instance()->Init(seed);
        CombatTargetModule<EnemyMonster> opposing({TargetKind::MultiEnemy, 1, 3}, false);
        // Enemy(0) is passed as the preferred unit and still comes last, because it has no hate:
        // 500 goes before 300, and 300 before none. Several seeds show that the order does not
        // hang on a lucky draw.
        opposing.Update({Enemy(0), Enemy(1), Enemy(2)}, Enemy(0));
        EXPECT_EQ(opposing.Candidates(), (std::vector<EnemyPtr>{Enemy(2), Enemy(1), Enemy(0)})) << "seed " << seed;
        EXPECT_EQ(opposing.PickUpRandom(), Enemy(2));
    }
}

TEST_F(HateTargets, AnEnemysBlowFallsOnTheLivingMemberOfTheHighestHate) {
    Ready({{}, {}, {}, {}});
    const auto hate = [&](int slot, int efficacy) {
        manager->Score()->MembersScore().AddBuff(Hate(efficacy), Member(slot));
    };
    hate(0, 200);
    hate(2, 600);
    hate(3, 400);
    // Nobody is revived between cases, so each list of fallen has to contain the one before it. As
    // slots 2, 3 and 0 go down, the blow passes from hate 600 to 400 to 200 and finally to slot 1,
    // the one member without any.
    const struct {
        std::vector<int> fallen;
        std::set<int> hit;
    } cases[] = {
        {{}, {2}},
        {{2}, {3}},
        {{2, 3}, {0}},
        {{0, 2, 3}, {1}},
    };
    for (const auto& [fallen, hit] : cases) {
        for (const int slot : fallen) {
            ScoreOf(slot)->HP->SetValue(0);
        }
        for (const int seed : {1, 2, 3, 4, 5}) {
            RandomManager::Instance()->Init(seed);
            EXPECT_TRUE(hit.contains(manager->GetRandomActiveMember()->InPartyIndex()))
                << fallen.size() << " fallen, seed " << seed;
        }
    }
}

/// Answers 100 for every target.
class Hundred final : public IEfficacyCalculator {
public:
    void SetTarget(std::shared_ptr<UnitParams> target) override { _target = std::move(target); }
    std::shared_ptr<UnitParams> Target() const override { return _target; }
    std::shared_ptr<UnitParams> Owner() const override { return nullptr; }
    int GetEfficacy() const override { return 100; }

private:
    std::shared_ptr<UnitParams> _target;
};

TEST_F(Targets, ASelectionWithNobodyChosenAppliesNothingAndPlaysNothing) {
    // Flag 2 asks for the fallen and both members stand, so the selection is empty from the start.
    Ready({{}, {}}, Param(2, {}));
    const auto selector = CombatBehaviorFactory::MakeTarget({TargetKind::SingleMember, 1, 1}, Member(0));
    selector->Ready();
    EXPECT_TRUE(selector->Candidates().empty()) << "nobody is dead";
    // The calculator would answer 100 for a target, so the 0 shows that no target was counted.
    EXPECT_EQ(selector->Heald(std::make_shared<Hundred>(), true), 0);
    EXPECT_EQ(selector->Damaged(std::make_shared<BattleAttackInfo>(), std::make_shared<Hundred>()), 0);
    EXPECT_EQ(selector->ShotEffect(nullptr), nullptr);
}

TEST_F(Targets, AHealOfSeveralAnswersTheSumOfItsValuesNotWhatWasRestored) {
    Ready({{}, {}, {}, {}});
    ScoreOf(3)->HP->SetValue(0);
    // Row 99 does not exist, so the fallen slot 3 is left out and three members remain, each
    // adding 100. None of them has lost HP, which is how the sum can differ from what was
    // restored.
    const auto several = CombatBehaviorFactory::MakeTarget({TargetKind::MultiMember, 99, 4}, Member(0));
    several->Ready();
    EXPECT_EQ(several->Heald(std::make_shared<Hundred>(), false), 300) << "three living members, all at full HP";
}

TEST_F(Targets, EveryLivingMemberTakesItsOwnShareOfABlowAtTheWholeParty) {
    Ready({{}, {}, {}, {}});
    Wave({1});
    ScoreOf(1)->HP->SetValue(0);
    /// Answers 100 and notes whom it was asked for.
    class Noting final : public IEfficacyCalculator {
    public:
        // Appends instead of replacing, so the list shows the order of the calls and would reveal
        // a member asked for twice.
        void SetTarget(std::shared_ptr<UnitParams> target) override { targets.push_back(target); }
        // Valid only once a target has been set, as back needs a list that is not empty.
        std::shared_ptr<UnitParams> Target() const override { return targets.back(); }
        std::shared_ptr<UnitParams> Owner() const override { return nullptr; }
        int GetEfficacy() const override { return 100; }
        std::vector<std::shared_ptr<UnitParams>> targets;
    };
    const auto noting = std::make_shared<Noting>();
    // The kind is relative to the acting unit: for Enemy(0), AllEnemy means the party. The living
    // slots 0, 2 and 3 take 100 each, which gives 300.
    const auto party = CombatBehaviorFactory::MakeTarget({TargetKind::AllEnemy}, Enemy(0));
    party->Ready();
    EXPECT_EQ(party->Damaged(std::make_shared<BattleAttackInfo>(), noting), 300);
    EXPECT_EQ(noting->targets, (std::vector<std::shared_ptr<UnitParams>>{
                                   Member(0)->ParamPackage(), Member(2)->ParamPackage(), Member(3)->ParamPackage()}))
        << "the fallen member in slot 1 is left out";
}

TEST_F(Targets, TheFactoryMapsKindsBySideAndNamesWhatItDoesNotKnow) {
    Ready({{}, {}});
    Wave({1});
    // An empty status falls back on the default kind, which maps to the fixed member target.
    EXPECT_NE(dynamic_cast<FixMemberTarget*>(CombatBehaviorFactory::MakeTarget({}, Member(0)).get()), nullptr);
    EXPECT_NE(dynamic_cast<SelectedEnemyTarget*>(
                  CombatBehaviorFactory::MakeTarget({TargetKind::SingleEnemy}, Member(0)).get()),
              nullptr);
    // The same kind as above with an enemy acting now yields a target on the member side.
    EXPECT_NE(
        dynamic_cast<SingleMemberTarget*>(CombatBehaviorFactory::MakeTarget({TargetKind::SingleEnemy}, Enemy(0)).get()),
        nullptr);
    // The enemy is handed over as a plain BattleUnit, so the side has to come from the object
    // itself and not from the pointer's type.
    EXPECT_NE(
        dynamic_cast<AllMemberTarget*>(
            CombatBehaviorFactory::MakeTarget({TargetKind::AllEnemy}, std::shared_ptr<BattleUnit>(Enemy(0))).get()),
        nullptr);
    try {
        // A value outside the enum is refused with an exception, not answered with null. It has no
        // name to show, so the brackets in the expected message are empty.
        CombatBehaviorFactory::MakeTarget({static_cast<TargetKind>(42)}, Member(0));
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "対象種別[]に対応していません。");
    }
}

} // namespace
} // namespace Tamsel::Battle::Combat
