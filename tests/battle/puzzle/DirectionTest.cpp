/*
 * Checks the queue of directions, the counting of projectiles in flight, the attachment chain and
 * the orbs that carry one. Directions are queued as coroutines and started by TryShotDirection,
 * kind after kind, and Busy tells whether they still play. An attachment chain passes a reaction
 * along in order, and a shield that holds keeps it from what comes after. The orb tests put such a
 * chain on a running board: the first tap is held by the shield, the second lets the buff through.
 */
#include "BoardFixture.h"

#include "battle/puzzle/orb/PanelOrb.h"
#include "battle/puzzle/orb/PanelSettingOrb.h"
#include "masterdata/battle/PanelRows.h"

namespace Tamsel::Battle::Puzzle::Testing {
namespace {

using DirectionTest = BoardTest;

// The log is a shared pointer taken by value, because the coroutine keeps its parameters in its
// own frame and may outlive the caller's scope. The body runs when the routine is started, not
// when it is made, so the log shows the order of play and not of queueing. With 0 seconds it ends
// without waiting.
Routine Note(std::shared_ptr<std::vector<int>> log, int value, float seconds) {
    log->push_back(value);
    if (seconds > 0) {
        co_await Seconds(seconds);
    }
}

TEST_F(DirectionTest, DirectionsPlayKindAfterKindAndOneQueuedLateWaitsForTheNextPass) {
    EXPECT_FALSE(directions->TryShotDirection());
    auto log = std::make_shared<std::vector<int>>();
    directions->AttachDirection(GimicDirectionType::Heal, Note(log, 4, 0));
    directions->AttachDirection(GimicDirectionType::Durability, Note(log, 1, 0.2f));
    ASSERT_TRUE(directions->TryShotDirection());
    // Durability plays before Heal although Heal was queued first. Its routine waits 0.2 s, which
    // keeps that kind playing while the late entry is queued.
    EXPECT_EQ(*log, std::vector{1});
    // Queued into the kind that is playing, after its routines were started.
    directions->AttachDirection(GimicDirectionType::Durability, Note(log, 11, 0));
    StepUntil([this] { return !directions->Busy(); });
    EXPECT_EQ(*log, (std::vector{1, 4}));
    ASSERT_TRUE(directions->TryShotDirection());
    StepUntil([this] { return !directions->Busy(); });
    EXPECT_EQ(*log, (std::vector{1, 4, 11})) << "it runs in the next pass instead of being dropped";

    directions->AttachDirection(GimicDirectionType::Suicide, Note(log, 6, 0));
    directions->TryShotDirection();
    Step(2);
    EXPECT_FALSE(directions->Busy()) << "no pause follows the removals";
    EXPECT_EQ(battle->puzzleChanges, 1);
}

TEST_F(DirectionTest, ProjectilesAreCountedOnlyWhileTheyFly) {
    std::vector<int> delivered;
    tamsel->OnReachTamselEffect.Add(
        [&delivered](std::shared_ptr<TamselParam> param) { delivered.push_back(param->TotalDamage); });
    for (const int damage : {10, 20}) {
        auto param = tamsel->MakeEmptyParam();
        param->TotalDamage = damage;
        if (damage == 10) {
            tamsel->ShotTamsel({}, Tamsel::Element::Red, param);
        } else {
            tamsel->ShotTamsel({}, {2, 5, 0}, Tamsel::Element::Red, param);
        }
    }
    EXPECT_EQ(battle->flightsTo, (std::vector<Vec3>{battle->RotationAnchorPosition(), {2, 5, 0}}))
        << "to the rotation member, or where it is sent";
    EXPECT_TRUE(tamsel->Busy());
    // Landed in reverse order: Busy holds until both have arrived, and the damages come out as 20,
    // then 10.
    battle->flying[1]();
    EXPECT_TRUE(tamsel->Busy());
    battle->flying[0]();
    EXPECT_FALSE(tamsel->Busy());
    EXPECT_EQ(delivered, (std::vector{20, 10}));

    battle->projectilesFly = false;
    auto param = tamsel->MakeEmptyParam();
    param->TotalDamage = 30;
    tamsel->ShotTamsel({}, Tamsel::Element::Red, param);
    EXPECT_FALSE(tamsel->Busy()) << "nothing flies, so it is not waited for";
    EXPECT_EQ(delivered.back(), 30);

    // With the lock set, a shot does not count as flying even though projectilesFly is true again,
    // yet it is still delivered: 20, 10, 30 and this one make four.
    tamsel->SetLock(true);
    battle->projectilesFly = true;
    tamsel->ShotTamsel({}, Tamsel::Element::Red, tamsel->MakeEmptyParam());
    EXPECT_FALSE(tamsel->Busy());
    EXPECT_EQ(delivered.size(), 4u);
}

TEST_F(DirectionTest, AShieldCountsDownAndShieldsTheRestOfTheChain) {
    ProtectAttachmentParam shieldParam;
    shieldParam.Durability = 3;
    shieldParam.SetTiming(AttachRiact::Linked);
    AttachmentsCtrl chain;
    // The shield goes in first because the chain reacts in order; placed after the trigger, it
    // would not stand in its way.
    chain.Add(shieldParam.MakeAttachment());
    auto trigger = std::make_shared<DamageAttachment>();
    trigger->RiactFlags = AttachRiact::Linked;
    int raised = 0;
    trigger->OnAttachmentAction = [&raised](std::shared_ptr<PanelAttachmentBase>) { ++raised; };
    chain.Add(trigger);

    const AttResult both = AttResult::Reaction | AttResult::Exclusion;
    // The emulated call gives the answer without using up durability. The real hits count 3 to 2
    // to 1 to 0, so two hold and the third breaks the shield. If emulating counted too, the second
    // real hit would already break it.
    EXPECT_EQ(chain.Reaction(AttachRiact::Linked, true), both) << "emulating";
    EXPECT_EQ(chain.Reaction(AttachRiact::Linked, false), both);
    EXPECT_EQ(chain.Reaction(AttachRiact::Linked, false), both);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(chain.Reaction(AttachRiact::Linked, false), AttResult::Reaction);
    EXPECT_EQ(raised, 1) << "the breaking hit reaches the rest of the chain";
    EXPECT_EQ(chain.Reaction(AttachRiact::Caught, false), AttResult::None);
}

class OrbTest : public BoardTest {
protected:
    Ref<PanelOrb> MakeOrb(int column, int row, TargetKind target) {
        const auto setting =
            std::dynamic_pointer_cast<PanelSettingOrb>(Resources::Load("Panels/Unique/PanelOrb1", Asset::StaticType()));
        setting->Attachs.clear();
        auto shield = std::make_shared<ProtectAttachmentParam>();
        shield->Durability = 2;
        shield->SetTiming(AttachRiact::Linked);
        auto buff = std::make_shared<AddBuffAttachmentParam>();
        buff->Target.Kind = target;
        buff->SetTiming(AttachRiact::Linked);
        PanelUniqueAttBuffMaster buffRow;
        buffRow.BuffId = 1;
        buffRow.Kind = BuffKind::AtkUp;
        buffRow.BaseParam = 200;
        buff->Add(buffRow);
        // The order decides what happens: the shield stands before the buff and holds back the
        // first link, and with a durability of 2 it breaks on the second, which then reaches the
        // buff.
        setting->Attachs = {shield, buff};
        if (const Ref<PanelBase> old = At(column, row)) {
            old->Delete();
        }
        const Ref<PanelBase> made =
            factory->GeneratePanel(*setting, Tamsel::Element::Red, Cell(column, row), PanelGenerateType::Create);
        return dynamic_cast<PanelOrb*>(made.Get());
    }
};

TEST_F(OrbTest, AShieldedOrbCountsDownActsAndLeavesWithItsBuffs) {
    Fill({"BBBBBBB", "GGGGGGG", "BBBBBBB", "YYYYYYY", "HHHHHHH", "GGGGGGG", "BBBBBBB", "YYYYYYY"});
    const Ref<PanelOrb> orb = MakeOrb(3, 0, TargetKind::SingleMember);
    ASSERT_TRUE(orb);
    Settle();
    ASSERT_TRUE(Tap(3, 0));
    EXPECT_EQ(battle->links, std::vector{1}) << "a holding shield counts the orb";
    Settle();
    EXPECT_FALSE(orb->Destroyed());
    EXPECT_TRUE(battle->buffs.empty());

    ASSERT_TRUE(Tap(3, 0));
    Settle();
    EXPECT_TRUE(orb->Destroyed()) << "removed after its count-down";
    ASSERT_EQ(battle->buffs.size(), 1u);
    // Unit 0 is the rotation member here, since `rotation` is left at 0. When the orb goes, the
    // buffs it gave are taken back by the id of their owner, which is checked below.
    EXPECT_EQ(battle->buffs[0].first, (PuzzleUnit{true, 0}));
    EXPECT_EQ(battle->buffs[0].second.Efficacy, 200);
    EXPECT_EQ(battle->buffs[0].second.Turn, -1);
    EXPECT_NE(
        std::find(battle->removedBuffsOf.begin(), battle->removedBuffsOf.end(), battle->buffs[0].second.OwnerUnitId),
        battle->removedBuffsOf.end());
    EXPECT_EQ(battle->turnsUsed, 2);
}

TEST_F(OrbTest, AMemberDrawnForTheEffectIsTheOneActedOn) {
    battle->rotationDead = true;
    Fill({"BBBBBBB", "GGGGGGG", "BBBBBBB", "YYYYYYY", "HHHHHHH", "GGGGGGG", "BBBBBBB", "YYYYYYY"});
    // Repeated six times, because a second, separate draw could hit the same member by chance.
    // UnitPosition puts the index in x, so the place of the effect names the member it was shown
    // for.
    for (int orbs = 0; orbs < 6; ++orbs) {
        const Ref<PanelOrb> orb = MakeOrb(3, 0, TargetKind::SingleMember);
        Settle();
        Tap(3, 0);
        Settle();
        Tap(3, 0);
        Settle();
    }
    ASSERT_EQ(battle->buffs.size(), 6u);
    ASSERT_EQ(battle->effectsAt.size(), 6u);
    for (size_t i = 0; i < battle->buffs.size(); ++i) {
        EXPECT_EQ(static_cast<float>(battle->buffs[i].first.Index), battle->effectsAt[i].x) << i;
    }
}

} // namespace
} // namespace Tamsel::Battle::Puzzle::Testing
