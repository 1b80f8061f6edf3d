/*
 * Drives single panels through chaining, falling, landing, being covered, focus, generation and
 * dropping out, on a board that the fixture steps in game time. A test puts a panel on a cell,
 * asks for a transition, and steps past the given durations before it looks at the status, the
 * callbacks and what the battle recorded. Cover tests go through the factory, because a cover
 * stands between the panel and the link or blast that reaches it. The last test needs no board and
 * checks plain arithmetic.
 */
#include "BoardFixture.h"

#include "battle/puzzle/addition/PanelAdditionBase.h"
#include "battle/puzzle/panel/PanelDamage.h"
#include "battle/puzzle/panel/PanelStatusCtrl.h"

namespace Tamsel::Battle::Puzzle::Testing {
namespace {

using PanelStatusTest = BoardTest;

// Gives an empty reference when the panel is of another type, so callers assert the result before
// they use it.
template <class T> Ref<T> Cast(const Ref<PanelBase>& panel) {
    return dynamic_cast<T*>(panel.Get());
}

TEST_F(PanelStatusTest, ADelayedChainStandsByThenChainsAndLeavesTheBoardOnce) {
    const Ref<PanelBase> panel = Put(3, 0, Tamsel::Element::Red);
    std::vector<PanelStatus> seen;
    int disabled = 0;
    panel->OnChangeStateCallback.Add([&seen](Ref<PanelBase>, PanelStatus status) { seen.push_back(status); });
    panel->OnDisableCallback.Add([&disabled](Ref<PanelBase>) { ++disabled; });

    panel->StatusCtrl().SetStatus(PanelStatus::Idle);
    EXPECT_TRUE(seen.empty()) << "asking for the current status again does nothing";

    // The first number is the length of the chain and the second the wait before it. The step of
    // 0.25 s outlasts the wait of 0.2 s, and the step of 0.6 s outlasts the chain of 0.5 s.
    EXPECT_EQ(panel->TransChain(0.5f, 0.2f, PanelAdditionalKind::None), 0);
    EXPECT_EQ(seen, std::vector{PanelStatus::Delay});
    EXPECT_FALSE(panel->Movable());
    StepSeconds(0.25f);
    EXPECT_EQ(seen.back(), PanelStatus::Chain);
    StepSeconds(0.6f);
    EXPECT_EQ(seen.back(), PanelStatus::Dissable);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(battle->cleared, 1);
    EXPECT_TRUE(panel->Destroyed());
    EXPECT_FALSE(At(3, 0));
}

TEST_F(PanelStatusTest, AStatusChangeCancelsAPendingChainAndLandingEndsAtRest) {
    const Ref<PanelBase> panel = Put(2, 0, Tamsel::Element::Blue);
    std::vector<PanelStatus> seen;
    panel->OnChangeStateCallback.Add([&seen](Ref<PanelBase>, PanelStatus status) { seen.push_back(status); });
    panel->TransChain(0.5f, 0.3f, PanelAdditionalKind::None);
    // Falling replaces Delay while the wait of 0.3 s still runs. The list is cleared afterwards,
    // so anything found in it after a whole second could only come from the wait that should have
    // died.
    panel->StatusCtrl().SetStatus(PanelStatus::Falling);
    seen.clear();
    StepSeconds(1);
    EXPECT_TRUE(seen.empty()) << "the delayed chain never starts";

    panel->TransIdle(false);
    // Landing is reported three times before Idle, all within the call: no frame is stepped in
    // between. A listener must therefore cope with the same status arriving repeatedly.
    EXPECT_EQ(seen, (std::vector{PanelStatus::Landing, PanelStatus::Landing, PanelStatus::Landing, PanelStatus::Idle}));
    EXPECT_TRUE(panel->Idle());
}

TEST_F(PanelStatusTest, WhatAPanelMayDoFollowsItsStatus) {
    const Ref<PanelBase> panel = Put(1, 0, Tamsel::Element::Green);
    struct Case {
        PanelStatus status;
        bool caught;
        bool movable;
    };
    // Being caught by a blast and being movable are separate rights: Caughting has only the
    // second, Begin only the first. Chaining is narrower than both, since Landing allows the other
    // two but is not chainable.
    const Case cases[] = {
        {PanelStatus::Idle, true, true},      {PanelStatus::Falling, true, true},
        {PanelStatus::Landing, true, true},   {PanelStatus::Caughting, false, true},
        {PanelStatus::Chain, false, false},   {PanelStatus::Delay, false, false},
        {PanelStatus::Erasing, false, false}, {PanelStatus::Exploding, false, false},
        {PanelStatus::Begin, true, false},
    };
    for (const Case& each : cases) {
        panel->StatusCtrl().SetStatusValue(each.status);
        EXPECT_EQ(panel->CaughtDisastor(), each.caught) << EnumName(each.status);
        EXPECT_EQ(panel->Movable(), each.movable) << EnumName(each.status);
        EXPECT_EQ(panel->Chainable(), each.status == PanelStatus::Idle || each.status == PanelStatus::Falling);
    }
}

TEST_F(PanelStatusTest, ACoverOfTwoTakesTwoLinksThenLeavesThePanelBare) {
    const Ref<PanelBase> panel = Put(0, 0, Tamsel::Element::Red);
    // Addition 1 is a cover with two points of durability, so it stands for two links.
    factory->AddAddition(panel, 1);
    ASSERT_TRUE(panel->ExistAddition());
    EXPECT_FALSE(panel->EmulateChain(PanelAdditionalKind::None));
    EXPECT_TRUE(panel->EmulateChain(PanelAdditionalKind::Ice)) << "an ignored cover lets the link through";
    EXPECT_TRUE(panel->ExistAddition());

    // The result tells who took the link: 2 while a cover absorbs it, 0 once the panel itself
    // chains, as the last line of this test shows. The second link uses up the cover's last point,
    // but its absence is only checked after a second has passed.
    EXPECT_EQ(panel->TransChain(0.5f, 0, PanelAdditionalKind::None), 2);
    EXPECT_TRUE(panel->ExistAddition());
    EXPECT_EQ(panel->TransChain(0.5f, 0, PanelAdditionalKind::None), 2);
    StepSeconds(1);
    EXPECT_FALSE(panel->ExistAddition());
    EXPECT_TRUE(panel->Idle());
    EXPECT_EQ(panel->TransChain(0.5f, 0, PanelAdditionalKind::None), 0);
}

TEST_F(PanelStatusTest, ABlastTakesACoversPointAndASecondCoverReplacesTheFirst) {
    const Ref<PanelBase> panel = Put(2, 0, Tamsel::Element::Red);
    factory->AddAddition(panel, 1);
    const Ref<PanelAdditionBase> ice = dynamic_cast<PanelAdditionBase*>(&panel->Addition());
    ASSERT_TRUE(ice);
    // Each durability shows the state of the last entry whose successor's border lies above it.
    for (const auto& [durability, state] : std::vector<std::pair<int, std::string>>{
             {-1, "Broken"}, {0, "Broken"}, {1, "Cracked"}, {2, "Full"}, {5, "Full"}}) {
        EXPECT_EQ(ice->Find(durability), state) << durability;
    }

    // False means that the blast did not reach the panel. The ice drops from 2 points to 1 and the
    // panel stays idle.
    EXPECT_FALSE(panel->TransCaughtDisaster(0.1f, 0, nullptr, PanelAdditionalKind::None)) << "the cover took it";
    EXPECT_EQ(ice->Durability(), 1);
    EXPECT_TRUE(panel->Idle());

    // A panel carries one cover at a time, so adding the second sends the first away even though
    // it still has a point left.
    factory->AddAddition(panel, 2);
    EXPECT_FALSE(ice->Owner().ActiveInHierarchy()) << "the ice went back to its pool";
    ASSERT_TRUE(panel->ExistAddition());
    const Ref<PanelAdditionBase> bubble = dynamic_cast<PanelAdditionBase*>(&panel->Addition());
    ASSERT_TRUE(bubble && bubble != ice);
    EXPECT_TRUE(panel->TransCaughtDisaster(0.1f, 0, nullptr, PanelAdditionalKind::Bubble))
        << "a blast that ignores bubbles reaches the panel";
    // The ignored cover keeps its point, although the blast went through it to the panel.
    EXPECT_EQ(bubble->Durability(), 1);
}

TEST_F(PanelStatusTest, APooledDamagePanelForgetsTheDamageOfItsEarlierLife) {
    const Ref<PanelDamage> first = Cast<PanelDamage>(Put(4, 0, Tamsel::Element::None, PanelType::Damage));
    ASSERT_TRUE(first);
    auto calculator = std::make_shared<DamagePanelCalclator>();
    calculator->Param = 150;
    // A calculator left over from this life would hit the party for 150 when the later panel
    // chains, and that would show up in partyDamage.
    first->SetDamage(calculator);
    first->Delete();
    Step();
    const Ref<PanelDamage> again = Cast<PanelDamage>(Put(4, 0, Tamsel::Element::None, PanelType::Damage));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Damage());
    again->TransChain(0.5f, 0, PanelAdditionalKind::None);
    StepSeconds(2);
    EXPECT_TRUE(battle->partyDamage.empty());
}

TEST_F(PanelStatusTest, FocusGenerationAndDroppingOut) {
    const Ref<PanelBase> panel = Put(5, 0, Tamsel::Element::Yerrow);
    int selections = 0;
    panel->OnChangeSelectCallback.Add([&selections](Ref<PanelBase>, bool) { ++selections; });
    panel->SetFocus(true);
    panel->SetFocus(true);
    // The callback reports changes, not calls: asking twice for focus counts once.
    EXPECT_EQ(selections, 1);
    panel->SetFocus(false);

    // The last row is a number cast to the type, and it ends in Generate just as Create does.
    const std::pair<PanelGenerateType, PanelStatus> generated[] = {
        {PanelGenerateType::Begin, PanelStatus::Begin},
        {PanelGenerateType::Auto, PanelStatus::AutoGenerate},
        {PanelGenerateType::Create, PanelStatus::Generate},
        {static_cast<PanelGenerateType>(7), PanelStatus::Generate}};
    for (const auto& [type, status] : generated) {
        const Ref<PanelBase> made = factory->SpawnPanel(PanelType::Panel, Tamsel::Element::Red, Cell(6, 0));
        EXPECT_FALSE(made->Owner().ActiveSelf()) << "spawned panels wait, hidden, for their appearance";
        made->TransGenerate(type, 0.2f, 0);
        EXPECT_EQ(made->Status(), status);
        // Half a second outlasts the 0.2 s of the appearance, after which each kind of generation
        // ends in Idle. The panel is then deleted, so that the next round finds the cell free.
        StepSeconds(0.5f);
        EXPECT_TRUE(made->Idle());
        made->Delete();
    }

    const int cleared = battle->cleared;
    panel->TransDropOut();
    // The call only marks the panel; it is gone once the board's own routine has run to its end.
    EXPECT_TRUE(panel->DropOut());
    RunToEnd(board->DlopOutAll());
    EXPECT_TRUE(panel->Destroyed());
    EXPECT_EQ(battle->cleared, cleared) << "what drops out is not cleared";
}

TEST_F(PanelStatusTest, DamageCalculators) {
    DamagePanelCalclator calculator;
    calculator.Kind = PanelAttEfficacyBase::MHPRatio;
    calculator.Param = 50;
    // Half of 999 is 499.5, and the fraction is cut off. The fixed kind returns Param itself,
    // whatever maximum is passed in.
    EXPECT_EQ(calculator.Calc(999), 499);
    calculator.Kind = PanelAttEfficacyBase::HPRatio;
    EXPECT_EQ(calculator.Calc(999), 0);
    calculator.Kind = PanelAttEfficacyBase::Fix;
    EXPECT_EQ(calculator.Calc(999), 50);
}

} // namespace
} // namespace Tamsel::Battle::Puzzle::Testing
