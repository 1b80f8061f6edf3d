/*
 * Checks the board's cell arithmetic and what is built on it: neighbours, falling, link walks, the
 * tap line, the picker, a bomb's disc and ornament cells. Cell ids run row by row from the bottom
 * left, 7 to a row, so id 10 is column 3 of row 1. Odd rows are shifted half a cell to the right,
 * which changes the columns that lie above and below a cell. The first tests call the board's
 * parts directly; the terrain tests at the end let the whole board run.
 */
#include "BoardFixture.h"

#include "battle/puzzle/board/LineDisplayManager.h"
#include "battle/puzzle/board/PuzzleExplodeCtrl.h"
#include "battle/puzzle/board/PuzzlePanelPicker.h"
#include "battle/puzzle/panel/PanelStatusCtrl.h"
#include "engine/render/SpriteRenderer.h"
#include "util/containers/ObjectPool.h"

#include <cmath>

namespace Tamsel::Battle::Puzzle::Testing {
namespace {

using BoardGeometryTest = BoardTest;

// Collects the neighbours in direction order: upper left, upper right, left, right, lower left,
// lower right. A missing one keeps its place as -1, so the position in the list still tells the
// direction.
std::vector<int> NeighboursOf(const PuzzleLaneCtrl& lane, int id) {
    std::vector<int> ids;
    for (int direction = 0; direction < 6; ++direction) {
        ids.push_back(lane.Neighbour(id, direction));
    }
    return ids;
}

TEST_F(BoardGeometryTest, CellsLocationsAndNeighbours) {
    const PuzzleLaneCtrl& lane = board->Lane();
    EXPECT_EQ(NeighboursOf(lane, 10), (std::vector{17, 18, 9, 11, 3, 4}));
    // Cell 14 is (0, 2). In an even row the left-hand diagonals go to column - 1, so at the left
    // edge three directions leave the board, and the upper right is 21, column 0 of row 3.
    EXPECT_EQ(NeighboursOf(lane, 14), (std::vector{-1, 21, -1, 15, -1, 7}));
    EXPECT_EQ(battle->display->ConvertId({3.5f, 1.2f}), 10);
    EXPECT_EQ(battle->display->ConvertId({0.5f, 1.9f}), 7);
    EXPECT_EQ(battle->display->ConvertId({7.2f, 0.3f}), -1);
    // A NaN compares false with any number, so a check such as x < 0 lets it through, and
    // converting it to an integer is undefined. It has to come out as -1 like a point beside the
    // board.
    EXPECT_EQ(battle->display->ConvertId({std::nanf(""), 0.3f}), -1);
    EXPECT_EQ(battle->display->BoardSize(), 70);

    Put(2, 1, Tamsel::Element::Red);
    // Plain id arithmetic would turn (-1, 1) into 6 and (7, 0) into 7, both real cells elsewhere,
    // so column and row are checked before they are combined. (0, 8) would be 56, which lies
    // within the 70 cells but above the eight normal rows.
    for (const auto& [column, row] : {std::pair{-1, 1}, {2, -1}, {7, 0}, {0, 8}}) {
        EXPECT_FALSE(lane.FindFromId(column, row)) << column << "," << row;
    }
    EXPECT_TRUE(lane.FindFromId(2, 1));
}

TEST_F(BoardGeometryTest, PanelsSlideDiagonallyAndRowsRefillFromTheBottom) {
    Fill({".GGGGGG"});
    const Ref<PanelBase> high = Put(0, 2, Tamsel::Element::Yerrow);
    PuzzleLaneCtrl& lane = board->Lane();
    // The call itself moves the panels and returns true once nothing is left to move, hence the
    // empty body.
    while (!lane.PanelsMoving(0.25f, false)) {
    }
    // From (0, 2), an even row, the lower right is (0, 1); from there, an odd row, the lower left
    // is the gap at (0, 0).
    EXPECT_EQ(lane.ConvertId(*high), lane.ConvertId(0, 0)) << "down its lower right, then its lower left";
    EXPECT_EQ(high->Location(), Cell(0, 0));
    EXPECT_TRUE(high->Idle());

    std::vector<std::pair<int, int>> filled;
    const auto note = [&filled](int column, int row) { filled.emplace_back(column, row); };
    // False means that there was a gap to fill. Row 0 is full after the slide, so the lowest row
    // with blanks is row 1, and one call hands over its seven cells and none above. The callback
    // only notes them and makes no panel.
    EXPECT_FALSE(lane.GenerateBlankLine(note));
    EXPECT_EQ(filled.size(), 7u);
    EXPECT_TRUE(std::all_of(filled.begin(), filled.end(), [](const auto& cell) { return cell.second == 1; }));
}

TEST_F(BoardGeometryTest, TheLinkOfARingIsWalkedFarthestFirst) {
    // A Blue centre at (3,2) in a ring of six Reds.
    Put(3, 2, Tamsel::Element::Blue);
    for (const auto& [column, row] : {std::pair{2, 3}, {3, 3}, {2, 2}, {4, 2}, {2, 1}, {3, 1}}) {
        Put(column, row, Tamsel::Element::Red);
    }
    PanelLinkModule& links = board->LinkModule();
    EXPECT_EQ(links.doCombo(At(3, 2)).size(), 1u);

    const std::vector<Ref<PanelBase>> group = links.doCombo(At(2, 3));
    ASSERT_EQ(links.Combo(), 6);
    std::vector<int> distances;
    for (const auto& panel : group) {
        distances.push_back(links.Distance(board->Lane().ConvertId(*panel)));
    }
    // Steps are counted through linked panels, not straight across. From (2, 3), the cells (3, 3)
    // and (2, 2) are 1 away, (4, 2) and (2, 1) are 2, and (3, 1) is 3, though through the Blue
    // centre it would be 2.
    EXPECT_EQ(distances, (std::vector{3, 2, 2, 1, 1, 0}));
    EXPECT_EQ(group.front(), At(3, 1)) << "the opposite panel comes first";
    EXPECT_EQ(group.back(), At(2, 3));
}

TEST_F(BoardGeometryTest, ACoveredPanelIsFocusedButNotCountedAndTheLineNeedsBothCellsAbove) {
    Fill({"RRRBBBB", "GGGGGGG", "YYYYYYY", "BBBBBBB", "HHHHHHH", "GGGGGGG", "BBBBBBB", "YYYYYYY"});
    // The cover goes on the middle one of three Reds. The walk still passes through it to reach
    // (2, 0), but the count leaves it out unless Ice is ignored.
    factory->AddAddition(At(1, 0), 1);
    PanelLinkModule& links = board->LinkModule();
    EXPECT_EQ(links.MakeConnectionFocus(At(0, 0), PanelAdditionalKind::None), 2);
    EXPECT_EQ(links.FocusdPanels().size(), 3u) << "the covered panel belongs to the group";
    EXPECT_EQ(links.MakeConnectionFocus(At(0, 0), PanelAdditionalKind::Ice), 3);

    const Ref<LineDisplayManager> lines = board->Owner().GetComponentInChildren<LineDisplayManager>();
    ASSERT_EQ(lines->Arrows().size(), 2u);
    const auto shown = [&lines] {
        return std::count_if(lines->Arrows().begin(), lines->Arrows().end(),
                             [](const Ref<Node>& arrow) { return arrow->ActiveSelf(); });
    };
    lines->DisplayTapLine(board->Lane().ConvertId(3, 0), board->Lane());
    EXPECT_EQ(shown(), 2);
    lines->DisplayTapLine(board->Lane().ConvertId(3, 7), board->Lane());
    EXPECT_EQ(shown(), 0) << "nothing above the top row";
    // (3, 2) stands straight above (3, 0), as both rows are even. The board is not run after the
    // deletion, so the gap stays open for the check.
    At(3, 2)->Delete();
    lines->DisplayTapLine(board->Lane().ConvertId(3, 0), board->Lane());
    EXPECT_EQ(shown(), 0) << "an empty cell two rows up stops the line";
}

TEST_F(BoardGeometryTest, TheDiscAroundACornerAndTheSeededPick) {
    Fill({"RRRRRRR", "RRRRRRR"});
    PuzzlePanelPicker& picker = board->Picker();
    // Cells off the board stay in the list as nulls, so its size depends on the radius alone: 6
    // for radius 1 and 6 + 12 = 18 for radius 2, the centre left out. From (0, 0) just (1, 0) and
    // (0, 1) exist, which leaves four nulls for the caller to skip.
    const auto disc = picker.MakePickUpListAround(Cell(0, 0), 1);
    ASSERT_EQ(disc.size(), 6u);
    EXPECT_EQ(std::count(disc.begin(), disc.end(), nullptr), 4);
    EXPECT_EQ(picker.MakePickUpListAround(Cell(3, 1), 2).size(), 18u);

    const int before = battle->syncDraws;
    picker.MakePickUpRandom([](const PanelBase&) { return false; }, 1);
    EXPECT_EQ(picker.GetCount(), 0);
    // Fourteen panels give 13 draws although the filter refuses them all. If the filter changed
    // the number of draws, it would shift the sequence for whatever draws next.
    EXPECT_EQ(battle->syncDraws - before, 13) << "n - 1 draws whatever is picked";
}

TEST_F(BoardGeometryTest, APickersListIsBorrowedFromTheSharedPoolAndGivenBackEmpty) {
    const std::vector<Ref<PanelBase>>* lent = nullptr;
    {
        PuzzlePanelPicker picker;
        picker.MakePickUpRandom(nullptr, 1);
        lent = &picker.PickPanels();
        const auto other = ListPool<Ref<PanelBase>>::Get();
        EXPECT_NE(other.get(), lent) << "a list lent out is not lent twice";
        // The null is left in on purpose for the check below: a list must come back from the pool
        // empty, whatever its last borrower put there.
        other->push_back(nullptr);
        ListPool<Ref<PanelBase>>::Release(other);
    }
    // Two lists have been given back and may be handed out in either order, so both are taken
    // before looking for the picker's. `lent` is compared as an address and not read, since its
    // picker is gone.
    const auto first = ListPool<Ref<PanelBase>>::Get();
    const auto second = ListPool<Ref<PanelBase>>::Get();
    EXPECT_TRUE(first.get() == lent || second.get() == lent) << "the picker's list came back";
    EXPECT_TRUE(first->empty() && second->empty());
    ListPool<Ref<PanelBase>>::Release(first);
    ListPool<Ref<PanelBase>>::Release(second);
}

TEST_F(BoardGeometryTest, ANormalBombCountsWhatItCatchesAndItself) {
    Fill({"GGGGGGG", "GGGGGGG", "GGGGGGG"});
    const std::vector<std::pair<int, int>> around = {{2, 1}, {4, 1}, {3, 2}, {3, 0}, {4, 2}, {4, 0}};
    const Tamsel::Element elements[] = {Tamsel::Element::Red,   Tamsel::Element::Red,  Tamsel::Element::Blue,
                                        Tamsel::Element::Green, Tamsel::Element::Blue, Tamsel::Element::Heal};
    for (size_t i = 0; i < around.size(); ++i) {
        At(around[i].first, around[i].second)->Delete();
        Put(around[i].first, around[i].second, elements[i]);
    }
    At(3, 1)->Delete();
    const Ref<PanelBase> bomb = Put(3, 1, Tamsel::Element::Red, PanelType::Bom);
    bomb->TransDisable();
    using E = Tamsel::Element;
    // Two Reds and the Red bomb itself make 3; with Blue 2, Green 1 and Heal 1 that adds up to the
    // mana of 7.
    EXPECT_EQ(battle->rewards,
              (std::vector<std::pair<E, int>>{{E::Red, 3}, {E::Blue, 2}, {E::Green, 1}, {E::Heal, 1}}));
    EXPECT_EQ(battle->mana, 7);
    EXPECT_TRUE(At(2, 1)->Caining());
    EXPECT_TRUE(At(0, 1)->Idle()) << "outside the disc";
    // Each caught panel reacts after the first delay and a delay per unit of distance from the centre.
    const auto chainOf = [this](int column, int row) {
        return dynamic_cast<PanelStateProc_Chain*>(At(column, row)->StatusCtrl().GetProc(PanelStatus::Chain));
    };
    // Distance is measured between locations, not in steps. (2, 1) is 1 away, so 0.3 + 0.1 = 0.4.
    // (3, 2) lies at x 3 against the bomb's 3.5 and one row up, so sqrt(0.25 + 1) = 1.118 and the
    // delay is about 0.412.
    EXPECT_NEAR(chainOf(2, 1)->DelaySeconds(), 0.4f, 1e-6f);
    EXPECT_NEAR(chainOf(3, 2)->DelaySeconds(), 0.3f + 0.1f * std::sqrt(1.25f), 1e-6f);
    EXPECT_FLOAT_EQ(chainOf(3, 2)->PlaySpeedValue(), 1 / 0.1f);
}

class TerrainTest : public BoardTest {
protected:
    // The entries are locations, not columns: x 0.5 in row 1 is column 0, because of the half
    // shift.
    TerrainTest() : BoardTest(", terrain: {lcate: [[3, 0], [0.5, 1]], dummyObj: Terrain}") {}
};

TEST_F(TerrainTest, OrnamentCellsStayPutWhileTheBoardFillsFallsAndDropsOutAroundThem) {
    const Ref<PanelBase> rock = At(3, 0);
    ASSERT_TRUE(rock && rock->Ornament() && At(0, 1) && At(0, 1)->Ornament());
    EXPECT_EQ(rock->Status(), PanelStatus::Ornament);
    EXPECT_FALSE(rock->Chainable());
    EXPECT_FALSE(rock->CaughtDisastor());
    EXPECT_FALSE(rock->Movable());

    board->SetStep(BoardStep::Generate);
    Settle();
    EXPECT_TRUE(board->Full()) << "an ornament counts as a filled cell";
    EXPECT_EQ(board->Lane().Count(), 56);
    ASSERT_TRUE(Tap(3, 1));
    Settle();
    EXPECT_TRUE(board->Full());
    EXPECT_EQ(At(3, 0), rock);

    RunToEnd(board->DlopOutAll());
    EXPECT_EQ(board->Lane().Count(), 2) << "only the ornaments stay";
    EXPECT_EQ(At(3, 0), rock);
}

class SkinTerrainTest : public BoardTest {
protected:
    SkinTerrainTest() : BoardTest("", "PanelSkinRock") {}
};

TEST_F(SkinTerrainTest, AQuestsSkinAddsRocksThatShowInTheirCellsAndStayPut) {
    std::vector<Ref<PanelBase>> rocks;
    std::vector<int> columns;
    for (int column = 0; column < 7; ++column) {
        if (At(column, 3) && At(column, 3)->Ornament()) {
            rocks.push_back(At(column, 3));
            columns.push_back(column);
        }
    }
    ASSERT_EQ(rocks.size(), 2u);
    for (const Ref<PanelBase>& rock : rocks) {
        EXPECT_NE(&rock->Owner(), &board->Owner()) << "each rock is a copy of the skin's template";
        EXPECT_TRUE(rock->Owner().GetComponent<SpriteRenderer>());
        EXPECT_EQ(rock->Owner().Parent(), board->Owner().Find("Panels"));
    }
    // Copies that had kept one common position would be drawn on top of each other.
    EXPECT_NE(rocks[0]->Owner().LocalPosition(), rocks[1]->Owner().LocalPosition());

    board->SetStep(BoardStep::Generate);
    Settle();
    EXPECT_TRUE(board->Full());
    ASSERT_TRUE(Tap(2, 4));
    Settle();
    EXPECT_TRUE(board->Full()) << "panels slide round the rocks";
    EXPECT_EQ(At(columns[0], 3), rocks[0]);
    EXPECT_EQ(At(columns[1], 3), rocks[1]);
    EXPECT_EQ(board->Lane().Count(), 56);
}

} // namespace
} // namespace Tamsel::Battle::Puzzle::Testing
