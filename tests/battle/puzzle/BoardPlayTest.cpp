/*
 * Plays links on the board and checks what follows from them: delays, bombs, covers, pegs, damage
 * panels, the fever and repeatability. A test fills the board, taps a cell, then either steps
 * frame by frame to catch a state in between, or calls Settle and looks at the end result. The tap
 * fires the link, but panels leave, fall and refill only as time is stepped. Bombs that are caught
 * wait until the board is still and then go off under rising chain numbers.
 */
#include "BoardFixture.h"

#include "battle/puzzle/panel/PanelBom.h"
#include "battle/puzzle/panel/PanelDamage.h"
#include "battle/puzzle/panel/PanelStatusCtrl.h"

#include <map>

namespace Tamsel::Battle::Puzzle::Testing {
namespace {

using BoardPlayTest = BoardTest;

// The bottom row comes first. Neighbouring rows share no element in any column, so a link stays
// within its row and its size can be read off the string: a tap at (0, 0) takes five Reds, one at
// (6, 0) two Blues.
const std::vector<std::string> Striped = {"RRRRRBB", "GGGGGGG", "BBBBBBB", "YYYYYYY",
                                          "HHHHHHH", "GGGGGGG", "BBBBBBB", "YYYYYYY"};

TEST_F(BoardPlayTest, ALinkOfFiveRipplesFromTheTouchedPanelWithTheStatedTimes) {
    Fill(Striped);
    ASSERT_TRUE(Tap(0, 0));
    EXPECT_EQ(battle->links, std::vector{5});
    EXPECT_EQ(battle->turnsUsed, 1);
    // Farthest first: (4,0) waits longest, the touched panel starts at once.
    const float expected[] = {0, 0.005f, 0.01f, 0.015f, 0.02f};
    // Starts at column 1 because the touched panel has no wait and is already in Chain, while the
    // others are still in Delay. The wait grows by 0.005 s per step, so (4, 0), four steps away,
    // waits 0.02 s.
    for (int column = 1; column < 5; ++column) {
        const auto* chain =
            dynamic_cast<PanelStateProc_Chain*>(At(column, 0)->StatusCtrl().GetProc(PanelStatus::Chain));
        EXPECT_NEAR(chain->DelaySeconds(), expected[column], 1e-6f) << column;
        EXPECT_FLOAT_EQ(chain->PlaySpeedValue(), 1 / 0.505f);
        EXPECT_EQ(At(column, 0)->Status(), PanelStatus::Delay);
    }
    EXPECT_EQ(At(0, 0)->Status(), PanelStatus::Chain);
    EXPECT_EQ(board->Step(), BoardStep::Chaining);
}

TEST_F(BoardPlayTest, TheBonusBombWaitsForTheBoardToSettleBeforeItExplodes) {
    Fill(Striped);
    battle->nextElements.assign(40, Tamsel::Element::Heal);
    ASSERT_TRUE(Tap(0, 0));
    Settle();
    const Ref<PanelBase> bomb =
        board->Lane().PickUp([](const PanelBase& panel) { return panel.GetPanelType() == PanelType::Bom; });
    ASSERT_TRUE(bomb) << "a link at the bonus border leaves a bomb on its farthest panel";
    EXPECT_EQ(board->Lane().ConvertId(*bomb), board->Lane().ConvertId(4, 0));
    EXPECT_EQ(battle->shots, 1) << "the projectile flies once the farthest panel has gone";

    // Linking the bomb outside a fever only catches it; it goes off once the board has settled.
    const int cleared = battle->cleared;
    ASSERT_TRUE(Tap(4, 0));
    EXPECT_TRUE(bomb->Caughting());
    Settle();
    EXPECT_TRUE(bomb->Destroyed());
    EXPECT_EQ(battle->combos, std::vector{1});
    // `cleared` holds the count from before this tap, as the first link has already added to it. A
    // rise of more than 1 means the blast took other panels along with the bomb.
    EXPECT_GT(battle->cleared, cleared + 1);
    EXPECT_TRUE(board->Full());
    EXPECT_EQ(board->ChainCounter(), 0);
}

TEST_F(BoardPlayTest, ASecondBombInRangeGoesOffOnlyAfterTheBoardHasSettledAgain) {
    Fill(Striped);
    At(2, 0)->Delete();
    At(3, 0)->Delete();
    // The colours differ, so the tap links the first bomb and leaves the second idle. Standing
    // next to it, the second is still reached by the blast.
    const Ref<PanelBase> first = Put(2, 0, Tamsel::Element::Red, PanelType::Bom);
    const Ref<PanelBase> second = Put(3, 0, Tamsel::Element::Blue, PanelType::Bom);
    dynamic_cast<PanelBom*>(first.Get())->FeverMode(false);
    dynamic_cast<PanelBom*>(second.Get())->FeverMode(false);
    ASSERT_TRUE(Tap(2, 0));
    EXPECT_TRUE(first->Caughting());
    EXPECT_TRUE(second->Idle());
    // Settle would run past the moment between the two blasts, so the frames are stepped by hand
    // and stop as soon as the first bomb is gone. The limit of 300 keeps a failure from hanging
    // the test.
    for (int frame = 0; frame < 300 && !first->Destroyed(); ++frame) {
        board->UpdatePuzzle(FrameSeconds);
        Step();
    }
    ASSERT_TRUE(first->Destroyed());
    EXPECT_TRUE(second->Caughting()) << "caught by the blast, it waits its turn";
    EXPECT_EQ(battle->combos, std::vector{1});
    Settle();
    EXPECT_TRUE(second->Destroyed());
    EXPECT_EQ(battle->combos, (std::vector{1, 2}));
    EXPECT_EQ(board->ChainCounter(), 0);
}

TEST_F(BoardPlayTest, WithTheBreakerEveryCountedPanelBlastsItsNeighboursInAFeverToo) {
    for (const PuzzleMode mode : {PuzzleMode::Normal, PuzzleMode::Fever}) {
        // Walks a copy of the buffer, so that deleting panels cannot disturb the loop.
        for (const auto& panel : std::vector<Ref<PanelBase>>(board->Lane().Buffer())) {
            if (panel) {
                panel->Delete();
            }
        }
        battle->rewards.clear();
        battle->SetMode(mode);
        Fill({"RRRGGGG", "BBBBBBB", "YYYYYYY", "HHHHHHH", "GGGGGGG", "BBBBBBB", "YYYYYYY", "HHHHHHH"});
        battle->breaker = true;
        if (mode == PuzzleMode::Fever) {
            // In a fever the touch is enough and the link fires in the update that follows; the
            // normal mode needs Tap, which also lifts the finger.
            board->Operation({TapInfoType::Down, Cell(0, 0) + Vec2(0, 0.5f)});
            board->UpdateFeverPuzzle(FrameSeconds);
        } else {
            ASSERT_TRUE(Tap(0, 0));
        }
        for (int frame = 0; frame < 30; ++frame) {
            if (mode == PuzzleMode::Fever) {
                board->UpdateFeverPuzzle(FrameSeconds);
            } else {
                board->UpdatePuzzle(FrameSeconds);
            }
            Step();
        }
        battle->breaker = false;
        // The three blasts catch the blue row above the link and the green panel beside it; the link's own panels are
        // not counted again.
        std::map<Tamsel::Element, int> caught;
        // The blasts report separately, so their counts are summed. The Reds (0, 0) to (2, 0)
        // border (0, 1), (1, 1) and (2, 1) above and (3, 0) beside them. (0, 1) borders two of the
        // Reds and still counts once.
        for (const auto& [element, count] : battle->rewards) {
            caught[element] += count;
        }
        EXPECT_EQ(caught, (std::map<Tamsel::Element, int>{{Tamsel::Element::Blue, 3}, {Tamsel::Element::Green, 1}}))
            << static_cast<int>(mode);
    }
    battle->SetMode(PuzzleMode::Normal);
}

TEST_F(BoardPlayTest, AnEraserLinkedAloneClearsTheWholeBoardOnceItIsStill) {
    Fill(Striped);
    At(3, 3)->Delete();
    // A Red here has Yerrow beside it, Blue below and Heal above, so nothing joins its link.
    const Ref<PanelBase> eraser = Put(3, 3, Tamsel::Element::Red, PanelType::ErasureBom);
    dynamic_cast<PanelBom*>(eraser.Get())->FeverMode(false);
    ASSERT_TRUE(Tap(3, 3));
    EXPECT_TRUE(eraser->Caughting());
    Settle();
    EXPECT_EQ(battle->cleared, 56);
    int caught = 0;
    for (const auto& [element, count] : battle->rewards) {
        caught += count;
    }
    EXPECT_EQ(caught, 56) << "every panel, and the eraser itself";
    EXPECT_TRUE(board->Full());
}

TEST_F(BoardPlayTest, ACoverOfTwoTakesTwoLinksEachCostingATap) {
    Fill(Striped);
    const Ref<PanelBase> covered = At(6, 0);
    factory->AddAddition(covered, 1);
    // The panel lies in the bottom row and cannot sink further, so the same cell can be tapped
    // again. Each of these links takes one layer, 2 to 1 to 0, and the third tap below removes the
    // panel itself.
    for (int link = 0; link < 2; ++link) {
        ASSERT_TRUE(Tap(6, 0));
        Settle();
        EXPECT_EQ(battle->turnsUsed, link + 1);
        EXPECT_FALSE(covered->Destroyed());
    }
    EXPECT_FALSE(covered->ExistAddition());
    ASSERT_TRUE(Tap(6, 0));
    Settle();
    EXPECT_TRUE(covered->Destroyed());
}

TEST_F(BoardPlayTest, APeggedPanelDoesNotFall) {
    Fill(Striped);
    const Ref<PanelBase> pegged = At(3, 1);
    factory->AddAddition(pegged, 3);
    ASSERT_TRUE(pegged->ExistAddition());
    // The link takes (0, 0) to (4, 0), which opens both cells below the pegged panel, (3, 0) and
    // (4, 0). Without the peg it would slide down.
    ASSERT_TRUE(Tap(3, 0));
    Settle();
    EXPECT_EQ(board->Lane().ConvertId(*pegged), board->Lane().ConvertId(3, 1));
    EXPECT_FALSE(At(3, 0) == pegged);
}

TEST_F(BoardPlayTest, ADamagePanelHurtsWhenItsProjectileLands) {
    Fill(Striped);
    At(6, 1)->Delete();
    const Ref<PanelDamage> damage =
        dynamic_cast<PanelDamage*>(Put(6, 1, Tamsel::Element::None, PanelType::Damage).Get());
    ASSERT_TRUE(damage);
    auto calculator = std::make_shared<DamagePanelCalclator>();
    calculator->Param = 150;
    damage->SetDamage(calculator);
    ASSERT_TRUE(Tap(6, 1));
    // The panel goes first and the damage comes later: after 1.2 s it is destroyed with the
    // projectile still in flight, and by 1.2 + 0.45 = 1.65 s the hit has landed. A change to
    // either timing can move the landing out of this window.
    StepSeconds(1.2f);
    EXPECT_TRUE(damage->Destroyed());
    EXPECT_TRUE(battle->partyDamage.empty()) << "still in flight";
    EXPECT_TRUE(directions->Busy());
    StepSeconds(0.45f);
    EXPECT_EQ(battle->partyDamage, std::vector{150});
    EXPECT_FALSE(directions->Busy());
}

TEST_F(BoardPlayTest, InAFeverTheBoardIsTwoRowsTallerAndTouchesFireWithoutTaps) {
    Fill(Striped);
    RunToEnd(board->DlopOutAll());
    EXPECT_TRUE(board->Empty());
    battle->SetMode(PuzzleMode::Fever);
    // The board was emptied beforehand, so the 70 panels, ten rows of 7, all come from the fever's
    // own refill. The frame limit ends the loop if the board never fills.
    for (int frame = 0; frame < 600 && board->Lane().Count() < 70; ++frame) {
        board->UpdateFeverPuzzle(FrameSeconds);
        Step();
    }
    EXPECT_EQ(board->Lane().Count(), 70);
    StepSeconds(1);
    // Row 9 exists only in a fever. Operation returns false here, and the link is fired by the
    // update that follows, without using a turn.
    EXPECT_FALSE(board->Operation({TapInfoType::Down, Cell(2, 9) + Vec2(0, 0.5f)}));
    board->UpdateFeverPuzzle(FrameSeconds);
    EXPECT_EQ(battle->links.size(), 1u);
    EXPECT_EQ(battle->turnsUsed, 0);

    RunToEnd(board->DlopOutAll());
    battle->SetMode(PuzzleMode::Normal);
    board->SetStep(BoardStep::Generate);
    Settle();
    EXPECT_EQ(board->Lane().Count(), 56);
}

TEST_F(BoardPlayTest, AFixedSeedRepeatsALongRunAndTheBoardAlwaysSettlesFull) {
    const auto run = [this] {
        for (const auto& panel : std::vector<Ref<PanelBase>>(board->Lane().Buffer())) {
            if (panel) {
                panel->Delete();
            }
        }
        battle->random.seed(11);
        battle->SetMode(PuzzleMode::Begin);
        board->Begin();
        Settle();
        battle->SetMode(PuzzleMode::Normal);
        // Counts links, not attempts: a tap that fires nothing just leads to another draw. Id 17
        // is column 17 % 7 = 3 and row 17 / 7 = 2. The cells come from the battle's generator as
        // well, so one extra draw on the board changes the rest of the run.
        for (int links = 0; links < 30;) {
            const int id = battle->GetSyncRandom(56);
            if (Tap(id % 7, id / 7)) {
                ++links;
                Settle();
                EXPECT_TRUE(board->Full());
            }
        }
        std::string colours;
        for (const auto& panel : board->Lane().Buffer()) {
            colours += panel ? static_cast<char>('0' + static_cast<int>(panel->Element())) : '.';
        }
        return colours + "/" + std::to_string(battle->links.size());
    };
    const std::string first = run();
    // The result ends with the number of links, so without this the second run would count on from
    // the first and differ.
    battle->links.clear();
    EXPECT_EQ(run(), first);
}

TEST_F(BoardPlayTest, TheSameSeedAndTapsGiveTheSameBoardWhateverTheFrameTime) {
    const auto run = [this](float frame) {
        for (const auto& panel : std::vector<Ref<PanelBase>>(board->Lane().Buffer())) {
            if (panel) {
                panel->Delete();
            }
        }
        battle->links.clear();
        battle->random.seed(5);
        battle->SetMode(PuzzleMode::Begin);
        board->Begin();
        Settle(20, frame);
        battle->SetMode(PuzzleMode::Normal);
        std::string colours;
        for (int links = 0; links < 20;) {
            const int id = battle->GetSyncRandom(56);
            if (Tap(id % 7, id / 7)) {
                ++links;
                Settle(20, frame);
                // The cell and the whole board are written down after each link, so a difference
                // shows at the link where it first arises and not just at the end.
                colours += std::to_string(id) + ":";
                for (const auto& panel : board->Lane().Buffer()) {
                    colours += panel ? static_cast<char>('0' + static_cast<int>(panel->Element())) : '.';
                }
                colours += "\n";
            }
        }
        return colours;
    };
    const std::string atThirty = run(1.0f / 30);
    EXPECT_EQ(run(1.0f / 60), atThirty);
    EXPECT_EQ(run(1.0f / 24), atThirty);
}

} // namespace
} // namespace Tamsel::Battle::Puzzle::Testing
