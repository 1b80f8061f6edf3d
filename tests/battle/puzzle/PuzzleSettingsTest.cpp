/*
 * Checks the numbers that puzzle settings yield and how the board and its factory use a skin,
 * covers and modes. The first two tests work on setting objects alone, while the others need the
 * board fixture and its recording battle.
 */
#include "BoardFixture.h"

#include "battle/puzzle/factory/PanelFactorySetting.h"
#include "engine/scene/Layers.h"

namespace Tamsel::Battle::Puzzle::Testing {
namespace {

// Keeps the rows in the order given, without sorting, so a test can also build a badly ordered
// table.
std::shared_ptr<LinkBonusSetting> Bonus(std::initializer_list<int> borders) {
    auto setting = std::make_shared<LinkBonusSetting>();
    std::vector<LinkBonusSetting::LinkBonus> rows;
    for (const int border : borders) {
        LinkBonusSetting::LinkBonus row;
        row._linkBorder = border;
        rows.push_back(row);
    }
    setting->SetRows(rows);
    setting->Ready();
    return setting;
}

TEST(PuzzleSettingsTest, LinkBonusRowsByBorder) {
    const auto bonus = Bonus({5, 8, 12});
    // Pairs a link count with the border of the row it earns, or -1 for none. A link of 7 gets the
    // row of 5, the highest border that it reaches.
    const std::pair<int, int> cases[] = {{1, -1}, {4, -1}, {5, 5}, {7, 5}, {8, 8}, {11, 8}, {12, 12}, {40, 12}};
    for (const auto& [link, border] : cases) {
        const auto* row = bonus->GetBonus(link, 0);
        EXPECT_EQ(row ? row->LinkBorder() : -1, border) << link;
    }
    // 2 + 3 = 5, which just reaches the first border.
    EXPECT_EQ(bonus->GetBonus(2, 3.7f)->LinkBorder(), 5) << "a link bonus buff adds its whole part";
    // The buff of 10 alone would pass two borders, so the empty link has to be turned away first.
    EXPECT_FALSE(bonus->GetBonus(0, 10)) << "no link, no bonus";
    // A link of 6 is below 8, so the row of 5 behind it is not reached. Rows must be in ascending
    // order.
    EXPECT_FALSE(Bonus({8, 5})->GetBonus(6, 0)) << "the walk stops at the first row";
}

TEST(PuzzleSettingsTest, FeverPointsAndTheMissedTouch) {
    const FeverPointSetting fever;
    EXPECT_FLOAT_EQ(fever.CalcFeverPoint(4), 0.03f);
    EXPECT_FLOAT_EQ(fever.CalcExplodeFeverPoint(6), 0.12f);
    // A miss costs 0.15 but takes no more than the gauge holds, so 0.1 loses only 0.1. A full
    // gauge loses nothing.
    EXPECT_FLOAT_EQ(fever.CalcMissTouchFerverPoint(0.1f), -0.1f);
    EXPECT_FLOAT_EQ(fever.CalcMissTouchFerverPoint(1), 0);
    EXPECT_FLOAT_EQ(fever.CalcMissTouchFerverPoint(0.5f), -0.15f);
}

using SkinTest = BoardTest;

TEST_F(SkinTest, AMissingSkinGivesWayToTheDefaultOneAndFocusLiftsAPanel) {
    battle->skin = "NoSuchSkin";
    // Readies the factory again, now that the battle names another skin.
    factory->Ready();
    ASSERT_TRUE(factory->IsReady());
    ASSERT_TRUE(factory->Factory());
    for (const PanelType type : {PanelType::Panel, PanelType::Bom, PanelType::ColorBom, PanelType::BigBom,
                                 PanelType::ErasureBom, PanelType::Damage}) {
        EXPECT_TRUE(factory->Factory()->GetSetting(type)) << EnumName(type);
    }
    ASSERT_TRUE(factory->Factory()->Additions());
    EXPECT_EQ(factory->Factory()->Additions()->Additions.size(), 4u);

    const Ref<PanelBase> panel = Put(0, 0, Tamsel::Element::Heal);
    EXPECT_FALSE(panel->Focus());
    panel->SetFocus(true);
    EXPECT_EQ(panel->Owner().Layer(), Layers::FromName("Effect"));
    panel->SetFocus(false);
    EXPECT_EQ(panel->Owner().Layer(), Layers::FromName("Puzzle"));
}

TEST_F(SkinTest, ALinkThatOnlyCoversTookCostsATapAndEarnsNothing) {
    Fill({"RBRBRBR", "GYGYGYG"});
    factory->AddAddition(At(0, 0), 1);
    // The cover has two points and the tap takes one, so it is still there afterwards. The turn is
    // spent all the same, but no link is recorded.
    ASSERT_TRUE(Tap(0, 0));
    EXPECT_EQ(battle->turnsUsed, 1);
    EXPECT_TRUE(battle->links.empty());
    EXPECT_TRUE(At(0, 0)->ExistAddition());

    battle->SetMode(PuzzleMode::Fever);
    EXPECT_FALSE(board->Operation({TapInfoType::Up, Cell(2, 0) + Vec2(0, 0.5f)}));
    EXPECT_FALSE(board->ProcChain()) << "a release in a fever fires nothing";
}

} // namespace
} // namespace Tamsel::Battle::Puzzle::Testing
