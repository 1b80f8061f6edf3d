/*
 * Checks the goals that can win a battle: the cells that track progress, the factory that picks a
 * cell by its kind, and the plate that shows the count. A cell is readied with a master row and a
 * goal; from then on, changes to the battle's score move its Progress range, and Victory() tells
 * whether the goal is reached. Init is handed no score, so the fixture creates the BattleManager
 * before any cell is readied.
 */
#include "battle/core/victory/ConditionalVictory.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "masterdata/enums/PanelEnums.h"
#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::ConditionalVictory {
namespace {

class Goals : public Testing::ContentTest {
protected:
    Goals() { manager = Engine::Node::Create("Battle")->AddComponent<BattleManager>(); }

    // Makes a fresh master row in which just the kind and its parameter vary; the goal is not part
    // of it and goes to Init separately.
    static Row<VictoryCondMaster> Row(VictoryKind kind, std::string param = {}) {
        return std::make_shared<const VictoryCondMaster>(VictoryCondMaster{1, "Reach {0}", kind, std::move(param)});
    }

    BattleScore& Score() { return *manager->Score(); }

    Engine::Ref<BattleManager> manager;
};

TEST_F(Goals, EnduringRoundsWinsAtTheGoalAndStays) {
    VCEndureTurn cell;
    cell.Init(Row(VictoryKind::EndureTurn), 5);
    Score().TotalRound.set(4);
    EXPECT_FALSE(cell.Victory());
    Score().TotalRound.set(5);
    EXPECT_TRUE(cell.Victory());
    // The score runs on to 9, but the range is capped at its goal of 5, so the victory holds
    // however far the rounds go.
    Score().TotalRound.set(9);
    EXPECT_TRUE(cell.Victory());
    EXPECT_EQ(cell.Progress->Value(), 5) << "the range keeps to its goal";
}

TEST_F(Goals, AReadiedCellStartsFromNothing) {
    VCFeverCount cell;
    cell.Init(Row(VictoryKind::FeverCount), 2);
    Score().Records.FeverCount.add(1);
    // Holding the old range keeps it alive, so the new one cannot get the same address and the
    // comparison of pointers below means something.
    const std::shared_ptr<ScoreIntRange> earlier = cell.Progress;
    int heardByEarlier = 0;
    earlier->OnChangeCallBack.Add([&heardByEarlier](const ScoreIntRange&, int) { ++heardByEarlier; });

    cell.Init(Row(VictoryKind::FeverCount), 2);
    EXPECT_EQ(cell.Progress->Value(), 0);
    EXPECT_NE(cell.Progress, earlier);
    // The new range starts at 0 although the record already stands at 1. The next change brings in
    // the record's total, 1 + 1 = 2, and not just the step of 1, so the goal of 2 is reached here.
    Score().Records.FeverCount.add(1);
    EXPECT_EQ(cell.Progress->Value(), 2);
    EXPECT_TRUE(cell.Victory());

    Score().Continue();
    EXPECT_EQ(cell.Progress->Value(), 0) << "a continue empties the record, and the goal follows";
}

TEST_F(Goals, ClearingBombsCountsOnlyTheChosenTypes) {
    VCPanelDelete cell;
    // The spaces around the name are accepted. Bom 3 and ErasureBom 2 add up to 5; the 5 of type
    // Panel stay out, or the range would read 10.
    cell.Init(Row(VictoryKind::PanelDelete, " AllBomb "), 10);
    Score().Records.PanelTypeClashTotal.Add(PanelType::Bom, 3);
    Score().Records.PanelTypeClashTotal.Add(PanelType::Panel, 5);
    Score().Records.PanelTypeClashTotal.Add(PanelType::ErasureBom, 2);
    EXPECT_EQ(cell.Progress->Value(), 5);

    // The types form a bit mask with one bit per PanelType, at the position of its enum value. An
    // unknown name makes ParseTypes return false, which Init turns into an exception.
    uint32_t types = 0;
    EXPECT_TRUE(VCPanelDelete::ParseTypes("Damage", types));
    EXPECT_EQ(types, 1u << static_cast<int>(PanelType::Damage));
    EXPECT_FALSE(VCPanelDelete::ParseTypes("Bombs", types));
    VCPanelDelete wrong;
    EXPECT_THROW(wrong.Init(Row(VictoryKind::PanelDelete, "Bombs"), 3), std::invalid_argument);
}

TEST_F(Goals, TheFactoryHandsOutAReadiedCopyOfTheKindsCell) {
    ConditionalVictoryFactory factory;
    const auto endure = std::make_shared<VCEndureTurn>();
    // These cells serve as patterns: Make looks for the one whose kind matches the row and readies
    // a copy, so two goals of one kind do not share progress. A kind with no pattern gives null.
    factory._cell = {endure, std::make_shared<VCMachinaCount>()};
    const auto cell = factory.Make(Row(VictoryKind::MachinaCount), 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Kind(), VictoryKind::MachinaCount);
    Score().MachinaCount.add(1);
    EXPECT_TRUE(cell->Victory());

    const auto first = factory.Make(Row(VictoryKind::EndureTurn), 3);
    EXPECT_NE(first, endure) << "the shared cell is not the one that counts";
    EXPECT_EQ(factory.Make(Row(VictoryKind::AbilityTotalCount), 3), nullptr);

    ConditionalVictoryCtrl ctrl;
    // Without a condition the controller is ready at once and reports no victory.
    ctrl.Init(nullptr);
    EXPECT_TRUE(ctrl.Ready());
    EXPECT_FALSE(ctrl.Victory());
}

TEST_F(Goals, ThePlateCountsUntilTheGoalAndThenLetsTheCounterGo) {
    const Ref<ConditionalVictoryUIBasic> ui = Make<ConditionalVictoryUIBasic>(R"(
Goal:
  use: Common/Screen
  ConditionalVictoryUIBasic: {nowCounter: Count, limitText: Limit, caption: Caption, animator: Plate}
  children:
    Plate:
      size: [400, 80]
      AnimatorCtrl:
      Animator: {FadeIn: fade-in 0.2, CountUp: bump 0.2 Count, Clear: bump 0.3 Count, Victory: pulse 0.5}
      children:
        Caption: {text: ""}
        Count: {text: ""}
        Limit: {text: ""}
)");
    ASSERT_TRUE(ui);
    const auto range = std::make_shared<ScoreIntRange>();
    range->SetMax(3);
    int others = 0;
    range->OnChangeCallBack.Add([&others](const ScoreIntRange&, int) { ++others; });
    ui->Ready("Clear 3 bombs", range);
    const auto text = [&ui](std::string_view name) { return ui->Owner().Find(name)->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(text("Plate/Caption"), "Clear 3 bombs");
    EXPECT_EQ(text("Plate/Limit"), "3");
    EXPECT_EQ(text("Plate/Count"), "0");

    range->add(1);
    EXPECT_EQ(text("Plate/Count"), "1");
    // 1 + 5 is capped at the maximum of 3. Listeners still hear this last change, and then all of
    // them are dropped, including the one this test added; so the -1 that follows reaches neither
    // it nor the plate.
    range->add(5);
    EXPECT_EQ(text("Plate/Count"), "3");
    EXPECT_EQ(others, 2);
    range->add(-1);
    EXPECT_EQ(others, 2) << "once full, the range's listeners are dropped";
    EXPECT_EQ(text("Plate/Count"), "3");
}

} // namespace
} // namespace Tamsel::Battle::ConditionalVictory
