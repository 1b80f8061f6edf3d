/*
 * Covers how a skill chooses panels and what it may change them into. Master rows are grouped into
 * levels by priority, offered panels are filed under the first row that matches, and Action then
 * hands them out level by level with seeded draws. A figure narrows the choice to marked cells,
 * and a pick without rows takes everything. Change rows are validated when the action is built and
 * drawn by weight. Since draws come from the shared synchronous random source, the tests also pin
 * how many are used.
 */
#include "battle/combat/board/PanelPickUp.h"
#include "battle/combat/board/SkillPanelChangeAction.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "support/EngineTest.h"
#include "support/Masters.h"
#include "util/random/RandomManager.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat {
namespace {

class PickUps : public ::Testing::EngineTest {
protected:
    PanelRef Panel(PanelType type, Element element) {
        const PanelRef panel = Engine::Node::Create("Panel")->AddComponent<Puzzle::PanelBase>();
        panel->Init(type, element);
        return panel;
    }

    // Collects what the picker hands over, in order, and drops the place passed along with each
    // panel. The picker gives its panels up, so a second call sees just the remainder.
    static std::vector<PanelRef> Take(ISkillPanelPicker& picker, int limit) {
        std::vector<PanelRef> taken;
        picker.Action([&](PanelRef panel, float) { taken.push_back(panel); }, limit);
        return taken;
    }

    // Looks the table up at each call, so UseMasters has to run before it.
    const PanelMasterItem& Panels() { return *MasterManager::Current().PanelMasterItems; }
};

TEST_F(PickUps, RowsJoinLevelsByPriorityAndKeepTheirOrderWithinOne) {
    ::Testing::UseMasters(R"(
PanelPickMaster:
  columns: [PickupId, Id, Priority, PanelType, Element]
  rows: [[1, 1, 1, Panel, Red], [1, 2, 3, Panel, Blue], [1, 3, 3, Bom, None], [1, 4, 2, Panel, None], [2, 1, 1, Panel, Red]]
)");
    // Only rows of pickup 1 are taken; the fifth row belongs to pickup 2 and must not appear.
    const SkillPanelPickUp pick(Panels(), 1);
    EXPECT_EQ(pick.Masters.size(), 4u);
    PanelPicker picker(pick.Masters);
    std::vector<int> priorities;
    std::vector<int> firstIds;
    // Walks the levels from the highest priority down. Rows 2 and 3 share priority 3, so they form
    // one level with row 2 at its head and row 3 as its child.
    for (auto top = picker.Top; top; top = top->Next) {
        priorities.push_back(top->Priority);
        firstIds.push_back(top->Head->Master->Id);
    }
    EXPECT_EQ(priorities, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(firstIds, (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(picker.Top->Head->Child->Master->Id, 3);
    // One bit per row, joined with or, whatever level the row is in.
    EXPECT_EQ(pick.BitPickPanels(), EfficacyPanelTag::ConvertBit(PanelType::Panel, Element::Red) |
                                        EfficacyPanelTag::ConvertBit(PanelType::Panel, Element::Blue) |
                                        EfficacyPanelTag::ConvertBit(PanelType::Bom, Element::None) |
                                        EfficacyPanelTag::ConvertBit(PanelType::Panel, Element::None));

    // A red panel matches the level-2 row of any element before the level-1 red row.
    const PanelRef red = Panel(PanelType::Panel, Element::Red);
    // The result is false although the panel has been filed, as the next check shows, so it does
    // not tell whether a row matched.
    EXPECT_FALSE(picker.PickUp(red));
    EXPECT_EQ(picker.Top->Next->Head->PickUps.size(), 1u);
    EXPECT_TRUE(picker.Top->Next->Next->Head->PickUps.empty());
}

TEST_F(PickUps, HigherLevelsAreUsedUpFirstWithOneSeededDrawPerPanel) {
    ::Testing::UseMasters(R"(
PanelPickMaster:
  columns: [PickupId, Id, Priority, PanelType, Element]
  rows: [[1, 1, 3, Bom, None], [1, 2, 1, Panel, None]]
)");
    const SkillPanelPickUp pick(Panels(), 1);
    const auto picker = pick.MakePicker();
    std::vector<PanelRef> bombs;
    for (int i = 0; i < 2; ++i) {
        bombs.push_back(Panel(PanelType::Bom, Element::Red));
        picker->PickUp(bombs.back());
    }
    for (int i = 0; i < 5; ++i) {
        picker->PickUp(Panel(PanelType::Panel, Element::Blue));
    }
    picker->PickUp(Panel(PanelType::Damage, Element::Blue));
    EXPECT_EQ(picker->PickCount(), 7) << "a panel that matches no row is dropped";

    RandomManager::Instance()->Init(5);
    const std::vector<PanelRef> taken = Take(*picker, 3);
    ASSERT_EQ(taken.size(), 3u);
    // The draw decides the order within a level, so the two bombs are compared as a set. The third
    // panel has to come from the lower level because the bombs are used up.
    EXPECT_TRUE(std::ranges::is_permutation(std::vector<PanelRef>{taken[0], taken[1]}, bombs));
    EXPECT_EQ(taken[2]->GetPanelType(), PanelType::Panel);
    // This is the fourth number after the seed if the pick drew three times. Seeding again and
    // discarding three must lead to the same number; an extra or missing draw would shift the
    // sequence for whatever uses it next.
    const int next = RandomManager::Instance()->GetSyncRandom();
    RandomManager::Instance()->Init(5);
    for (int draw = 0; draw < 3; ++draw) {
        RandomManager::Instance()->GetSyncRandom();
    }
    EXPECT_EQ(RandomManager::Instance()->GetSyncRandom(), next) << "three panels, three draws";

    // Seven were filed and three taken, which leaves four.
    EXPECT_EQ(Take(*picker, 0).size(), 4u) << "a limit of 0 takes every panel left";
    EXPECT_EQ(picker->PickCount(), 0);
}

TEST_F(PickUps, ADrawWithinALevelCountsThroughEveryRowOfIt) {
    ::Testing::UseMasters(R"(
PanelPickMaster:
  columns: [PickupId, Id, Priority, PanelType, Element]
  rows: [[1, 1, 2, Panel, Red], [1, 2, 2, Panel, Blue]]
)");
    const SkillPanelPickUp pick(Panels(), 1);
    RandomManager::Instance()->Init(3);
    // The seed is set once, before the loop, so the rounds run on different draws. With three
    // panels under each row, a draw can land beyond the first row's panels and must carry on into
    // the second; all six have to come out each time.
    for (int round = 0; round < 8; ++round) {
        const auto picker = pick.MakePicker();
        for (const Element element : {Element::Red, Element::Blue}) {
            for (int i = 0; i < 3; ++i) {
                picker->PickUp(Panel(PanelType::Panel, element));
            }
        }
        EXPECT_EQ(Take(*picker, 0).size(), 6u) << "round " << round;
    }
}

TEST_F(PickUps, AFigurePassesOnlyTheCellsItMarks) {
    ::Testing::UseMasters("PanelFigureMaster: {FigureId: 1, Fugure: \"0,1\\n1,0\"}\n");
    const auto figure = std::make_shared<SkillFigureRefine>(Panels(), 1);
    auto display = std::make_shared<Puzzle::PuzzleDisplaySetting>();
    // The board has 2 x 3 = 6 cells but the figure holds four values, so some cells have no value
    // to look up.
    display->SetSize(2, 3);
    const FigureChecker checker(figure, display);
    const auto at = [&](Vec2 location) {
        const PanelRef panel = Panel(PanelType::Panel, Element::Red);
        panel->SetLocation(location);
        return checker.Check(panel);
    };
    // The figure's last line, "1,0", is row 0: cell (0, 0) reads 1 and cell (1, 0) reads 0.
    EXPECT_TRUE(at({0, 0}));
    EXPECT_FALSE(at({1, 0})) << "a cell marked 0";
    EXPECT_FALSE(at({-3, 0})) << "off the board";
    EXPECT_FALSE(at({0, 2})) << "a cell beyond the figure's values";
}

TEST_F(PickUps, AnAllPanelPickTakesEveryPanelInOrderWhateverTheLimit) {
    // Pickup id 0 selects the pick that takes everything, so an empty table is enough.
    const auto picker = SkillPickUpFactory::MakePickUpCell(PanelMasterItem{}, 0)->MakePicker();
    std::vector<PanelRef> offered;
    for (int i = 0; i < 3; ++i) {
        offered.push_back(Panel(PanelType::Panel, Element::Green));
        EXPECT_TRUE(picker->PickUp(offered.back()));
    }
    std::vector<float> places;
    std::vector<PanelRef> taken;
    picker->Action(
        [&](PanelRef panel, float place) {
            taken.push_back(panel);
            places.push_back(place);
        },
        2);
    EXPECT_EQ(taken, offered);
    // The place is the panel's position in the order of taking, counted from 0. Three places
    // appear despite the limit of 2.
    EXPECT_EQ(places, (std::vector<float>{0, 1, 2}));
}

TEST(SkillFigureRefine, TheLastLineIsRowZeroAndEscapedBreaksCountAsBreaks) {
    EXPECT_EQ(SkillFigureRefine::Parse("0,1\n1,0"), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(SkillFigureRefine::Parse("0,1\\n1,0"), (std::vector<int>{1, 0, 0, 1}));
    // The lines are read from the bottom: "3, 4," gives 3 and 4, then "1,x,2" gives 1 and 2.
    // Because x leaves no gap, the 2 moves up one cell.
    EXPECT_EQ(SkillFigureRefine::Parse("1,x,2\r\n\n3, 4,"), (std::vector<int>{3, 4, 1, 2}))
        << "a cell that does not parse leaves no gap, and empty lines and cells are dropped";
}

TEST_F(PickUps, AFigureOrChangeWithoutItsRowsIsRefusedWhenBuilt) {
    ::Testing::UseMasters(R"(
PanelFigureMaster: {FigureId: 1, Fugure: "1,0"}
PanelUniqueMaster:
  columns: [UniqueId, UniquePanelName, PanelType]
  rows: [[5, Star, Unique], [7, Moon, Unique]]
PanelUniqueAttMaster:
  columns: [UniqueId, AttId, Kind]
  rows: [[5, 1, Durability], [7, 1, Buff]]
SkillMaster: {SkillId: 1, Name: Change}
SkillPanelMaster:
  SkillId: 1
  columns: [ActionId, ActionKind]
  rows: [[1, Change], [2, Change], [3, Change]]
SkillPanelChangeMaster:
  SkillId: 1
  columns: [ActionId, ChangeId, PanelType, Param, Weight]
  rows: [[1, 1, Unique, 5, 1], [2, 1, Unique, 6, 1], [3, 1, Unique, 7, 1]]
)");
    // Id 0 means no figure and gives null, while an id that is set but has no row throws. A caller
    // therefore has to expect null for 0 only.
    EXPECT_EQ(PanelPickUpRefineFactory::MakeRefineCell(Panels(), 0), nullptr);
    EXPECT_NE(PanelPickUpRefineFactory::MakeRefineCell(Panels(), 1), nullptr);
    EXPECT_THROW(PanelPickUpRefineFactory::MakeRefineCell(Panels(), 2), std::out_of_range);

    const auto masters = MasterManager::Current().SkillItem->PanelMasters();
    // Each action has one change row whose Param names the unique panel. Action 1 leads to panel
    // 5, whose Durability attachment lacks its detail row; action 2 leads to 6, which does not
    // exist; action 3 leads to 7, whose Buff attachment lacks its row.
    EXPECT_THROW(SkillPanelChangeAction(masters, 1, 1), std::out_of_range) << "the attachment has no durability row";
    EXPECT_THROW(SkillPanelChangeAction(masters, 1, 2), std::out_of_range) << "the row names no unique panel";
    EXPECT_THROW(SkillPanelChangeAction(masters, 1, 3), std::out_of_range) << "the buff attachment has no buff row";
}

TEST_F(PickUps, ChangeRowsAreDrawnByWeightAndASingleRowDrawsNothing) {
    PanelChangeRates rates;
    // With no rows there is nothing to return, so an empty table throws instead of giving null.
    EXPECT_THROW(rates.RandomPick(), std::logic_error);
    auto light = std::make_shared<RefPanelChangeMaster>();
    light->Weight = 1;
    light->ChangeId = 1;
    auto heavy = std::make_shared<RefPanelChangeMaster>();
    heavy->Weight = 3;
    heavy->ChangeId = 2;
    rates.Add(light);

    RandomManager::Instance()->Init(9);
    EXPECT_EQ(rates.RandomPick(), light);
    // Read straight after the single-row pick. It equals the first number after the seed only if
    // that pick left the random source untouched, which the repeat below confirms.
    const int first = RandomManager::Instance()->GetSyncRandom();
    rates.Add(heavy);
    EXPECT_EQ(rates.Total, 4);
    RandomManager::Instance()->Init(9);
    EXPECT_EQ(RandomManager::Instance()->GetSyncRandom(), first) << "the single row took no draw";
    int lights = 0;
    for (int i = 0; i < 400; ++i) {
        lights += rates.RandomPick() == light ? 1 : 0;
    }
    // The light row has weight 1 of 4, so 400 draws should give about 100. The standard deviation
    // is near 8.7, and 35 allows about four of them.
    EXPECT_NEAR(lights, 100, 35);
}

} // namespace
} // namespace Tamsel::Battle::Combat
