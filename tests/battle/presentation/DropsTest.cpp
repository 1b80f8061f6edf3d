/*
 * Shoots chests at the HUD's drop panel and follows them into its counters. Where there is nothing
 * to make a falling chest with, a chest is counted as it is shot; with an effect manager in the
 * scene it first falls and sends a spark, and is counted when the spark arrives. Busy tells
 * whether a shot is still under way, and the count is kept in the battle's start parameters as
 * well as in the counters' texts.
 */
#include "api/records/QuestRecords.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/param/BattleParam.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/drops/DropTreasureDirection.h"
#include "engine/ui/graphics/Text.h"
#include "support/ContentTest.h"
#include "support/Listening.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

/// The HUD's chest counters over the shipped chest rows 1, 2 and 3, in a battle whose drops are counted.
class Drops : public Testing::ContentTest {
protected:
    // The HUD is made last, so the manager, its start parameters and the settings are all there
    // when its components start.
    Drops() {
        manager = Node::Create("Battle")->AddComponent<BattleManager>();
        param = std::make_shared<BattleStartParam>();
        manager->Param = param;
        Make(R"(
Settings:
  BattleSetting:
    displaySetting: Battle/PuzzleDisplay
    bonusSetting: Battle/LinkBonus
    elementSetting: Battle/Elements
    modeSetting: [Battle/Modes/Normal]
    tbSetting: Result/Boxes
)");
        hud = Make("Hud: {use: Battle/Hud}");
        direction = hud->Find("Drops")->GetComponent<DropTreasureDirection>();
        counters = hud->Find("Drops")->GetComponent<EnemyDropsDispUI>();
    }

    // Pairs of chest id and count text, in the order in which the counters stand.
    std::vector<std::pair<int, std::string>> Shown() const {
        std::vector<std::pair<int, std::string>> shown;
        for (const auto& counter : counters->Disps()) {
            shown.emplace_back(counter->TreasureId(), counter->Owner().Find("Count")->GetComponent<Text>()->GetText());
        }
        return shown;
    }

    // Item and amount are fixed at 1, so the tests vary just the chest and the category.
    static std::shared_ptr<const Dropper> Drop(int chestId, ItemCategory category) {
        auto drop = std::make_shared<Dropper>();
        drop->ChestId = chestId;
        drop->ItemCategory = category;
        drop->ItemId = 1;
        drop->Count = 1;
        return drop;
    }

    Ref<BattleManager> manager;
    // Shared with the manager, so a test can read the drops tallied during the battle from here.
    std::shared_ptr<BattleStartParam> param;
    Ref<Node> hud;
    Ref<DropTreasureDirection> direction;
    Ref<EnemyDropsDispUI> counters;
};

TEST_F(Drops, CountersStandInTheReverseOrderOfTheChestRowsAndADropWithoutAChestCountsAtOnce) {
    // There are rows for chests 1 to 3, so 9 neither opens the panel nor starts the routine.
    direction->ShotEffect(Drop(9, ItemCategory{1}), Vec3(0));
    EXPECT_FALSE(direction->Busy()) << "a chest id without a row is passed over";
    EXPECT_FALSE(direction->Owner().ActiveSelf());

    // Nothing to make the falling chest with here, so the chest is counted as it is shot.
    direction->ShotEffect(Drop(1, ItemCategory{0}), Vec3(0));
    EXPECT_TRUE(direction->Owner().ActiveSelf());
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, std::string>>{{3, "×0"}, {2, "×0"}, {1, "×1"}}));
    EXPECT_EQ(param->QuestDropper()->MemoryDroppers[1], 1);
    EXPECT_TRUE(direction->Busy()) << "until the routine's next step";
    Step();
    EXPECT_FALSE(direction->Busy()) << "already while the panel plays out";

    // Counters made again from the rows keep the battle's count.
    direction->Owner().SetActive(false);
    // Switching the panel off and on makes the counters again. Chest 1 still stands last, so
    // back() is its counter.
    direction->Owner().SetActive(true);
    EXPECT_EQ(Shown().back(), std::pair(1, std::string("×1")));
}

TEST_F(Drops, ThePanelStaysWhileAChestFallsAndItsSparkFliesAndCountsWhenItArrives) {
    ::Testing::StartSound();
    // An effect manager is what lets the chest fall; one pool node serves all three of its pools
    // here.
    Make(R"(
Effects:
  BTLEffectManager: {poolEffect: Pool, poolUIEffect: Pool, poolTemp: Pool, commonEffectSetting: {}, fixLocationAnchor: .}
  children:
    Pool: {PrefabPooler: {objectFolder: .}}
)");
    direction->ShotEffect(Drop(2, ItemCategory{1}), Vec3(0));
    StepSeconds(0.1f);
    EXPECT_TRUE(direction->Busy()) << "the chest is still falling";
    // With the order 3, 2, 1, index 1 is the counter of chest 2.
    EXPECT_EQ(Shown()[1], std::pair(2, std::string("×0")));
    // The frame limit ends the loop if the panel stays busy, so the check below fails instead of
    // the run hanging.
    for (int frame = 0; frame < 1200 && direction->Busy(); ++frame) {
        Step();
    }
    EXPECT_FALSE(direction->Busy());
    EXPECT_EQ(Shown()[1], std::pair(2, std::string("×1"))) << "counted when its spark reached the counter";
}

} // namespace
} // namespace Tamsel::Battle::Presentation
