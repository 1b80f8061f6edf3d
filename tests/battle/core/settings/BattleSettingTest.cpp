/*
 * Checks weighted random draws, fixed-length float arrays, lookups by border or id, and how a
 * battle's settings switch element weights with the mode. The buffer tests feed chosen draws
 * through a lambda, so the resulting slot can be worked out by hand. The mode tests build a
 * BattleSetting from two hand-made modes and count its change callbacks. There the active weights
 * are compared by pointer with the seeded and the fever buffer, which tells which of them a mode
 * has selected.
 */
#include "battle/core/settings/BattleSetting.h"

#include "battle/core/settings/EffectSettings.h"
#include "battle/core/settings/OtherSettings.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/EngineTest.h"
#include "util/random/RandomManager.h"

#include <gtest/gtest.h>

#include <deque>

namespace Tamsel::Battle {
namespace {

/// A buffer that draws from a list of chosen floats.
std::shared_ptr<RandomRatioBuffer> Buffer(int length, std::deque<float>& draws) {
    // The lambda holds a reference to the caller's deque, so the deque must outlive the buffer. It
    // must also hold a value for each draw made, since front() on an empty deque is undefined.
    return std::make_shared<RandomRatioBuffer>(length, [&draws] {
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    });
}

// The weights 3 and 1 total 4, so slot 2 owns the share up to 3 / 4 = 0.75 and slot 3 the rest:
// 0.74 still gives 2, while 0.8 and 1.0 give 3.
TEST(RandomRatioBuffer, DrawsTheSlotWhoseShareTheDrawFallsIn) {
    std::deque<float> draws{0.5f, 0.8f, 0.0f, 1.0f, 0.74f};
    const auto buffer = Buffer(6, draws);
    for (const auto& [slot, weight] : {std::pair{2, 3.0f}, {3, 1.0f}}) {
        buffer->Ratios().Set(slot, weight);
    }
    buffer->Reflesh();
    EXPECT_EQ(buffer->getRandom(), 2);
    EXPECT_EQ(buffer->getRandom(), 3);
    EXPECT_EQ(buffer->getRandom(), 0) << "a draw of exactly 0 gives slot 0 whatever its weight";
    EXPECT_EQ(buffer->getRandom(), 3);
    EXPECT_EQ(buffer->getRandom(), 2);
}

TEST(RandomRatioBuffer, AdjustsScaleWeightsAndNothingBelowZeroCounts) {
    std::deque<float> draws{0.9f, 0.9f};
    const auto buffer = Buffer(6, draws);
    EXPECT_EQ(buffer->getRandom(), 0) << "all weights 0";
    // Slot 1 becomes 2 x 1.5 = 3, and slot 4 with its -5 counts as 0 instead of lowering the total
    // to -2.
    buffer->Ratios().Set(1, 2);
    buffer->Ratios().Set(4, -5);
    buffer->Adjusts().Set(1, 1.5f);
    buffer->Reflesh();
    EXPECT_FLOAT_EQ(buffer->Total(), 3.0f);
    EXPECT_FLOAT_EQ((*buffer)[4], 0.0f);
    EXPECT_EQ(buffer->getRandom(), 1);
}

TEST(FixFloatArray, ReadsOutsideGiveZeroAndWritesOutsideAreIgnored) {
    FixFloatArray array(3, 0.5f);
    array.Set(1, 2.0f);
    // With three slots, 3 is the first index past the end. Reading there gives 0 and not the fill
    // of 0.5, which is what Reset restores.
    array.Set(3, 9.0f);
    array.Set(-1, 9.0f);
    EXPECT_EQ(array.Length(), 3);
    EXPECT_FLOAT_EQ(array[0], 0.5f);
    EXPECT_FLOAT_EQ(array[1], 2.0f);
    EXPECT_FLOAT_EQ(array[3], 0.0f);
    array.Reset();
    EXPECT_FLOAT_EQ(array[1], 0.5f);

    const FixFloatArray none(0, 1);
    EXPECT_EQ(none.Length(), 0);
    EXPECT_FLOAT_EQ(none[0], 0.0f);
}

TEST(BattleLookups, BordersWalkInOrderAndIdsFindTheFirst) {
    Setting::ComboSoundsSetting combo;
    combo.Voices = {VoiceAssets::VOICE::V001, VoiceAssets::VOICE::V002, VoiceAssets::VOICE::V003};
    combo.SeNames = {"A", "B", "C", "D"};
    combo.LinkSEs = {{0, "L0"}, {5, "L5"}, {10, "L10"}};
    // The results fit a span of 2: combo 6 gives 6 / 2 - 1 = 2, combo 8 would give 3 and is held
    // at the last of three voices, and 3 is no multiple of it. A span of 0 yields no voice.
    EXPECT_EQ(combo.ComboVoiceIndex(2), 0);
    EXPECT_EQ(combo.ComboVoiceIndex(6), 2);
    EXPECT_EQ(combo.ComboVoiceIndex(8), 2);
    EXPECT_EQ(combo.ComboVoiceIndex(3), std::nullopt);
    combo.Span = 0;
    EXPECT_EQ(combo.ComboVoiceIndex(2), std::nullopt);
    EXPECT_EQ(combo.ComboSEIndex(1), 0);
    EXPECT_EQ(combo.ComboSEIndex(9), 3);
    // The last border not above the value decides: 3 lies below 5 and stays with entry 0, while 5
    // itself already takes entry 1.
    EXPECT_EQ(combo.LinkSEIndex(3), 0);
    EXPECT_EQ(combo.LinkSEIndex(5), 1);
    EXPECT_EQ(combo.LinkSEIndex(12), 2);

    Setting::Battle::BTLCommonEffectSetting::ManaPop mana;
    mana.settings = {{10, "small"}, {30, "large"}};
    EXPECT_EQ(mana.GetKey(5), "");
    EXPECT_EQ(mana.GetKey(10), "small");
    EXPECT_EQ(mana.GetKey(45), "large");

    Setting::Battle::TreasureBoxSetting chests;
    chests._pack.resize(3);
    chests._pack[0].ChestId = 1;
    chests._pack[1].ChestId = 2;
    chests._pack[2].ChestId = 1;
    // Id 1 occurs twice and the lookup returns the earlier chest, while GetAll keeps both and
    // starts from the back of the pack. The pointers lead into _pack, so growing it could leave
    // them dangling.
    EXPECT_EQ(chests[1], &chests._pack[0]);
    EXPECT_EQ(chests[7], nullptr);
    const auto all = chests.GetAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front(), &chests._pack[2]);

    HitStopSetting hitStop;
    EXPECT_FLOAT_EQ(hitStop.HoldTime(), 1.0f);
}

/// A battle's settings with a normal and a fever mode, each with its own element weights.
class BattleSettingModes : public Testing::EngineTest {
protected:
    BattleSettingModes() {
        RandomManager::Instance()->Init(7);
        auto display = std::make_shared<Puzzle::PuzzleDisplaySetting>();
        display->SetSize(7, 8);
        setting = Engine::Node::Create("Settings")->AddComponent<BattleSetting>();
        setting->_displaySetting = display;
        setting->_modeSetting = {Mode(PuzzleMode::Normal, Element::Blue), Mode(PuzzleMode::Fever, Element::Green)};
        setting->OnModeChange.Add([this] { ++changes; });
    }

    // The second row of the element replaces the first, so the weights are Red 1 and the element
    // 1, a total of 2 rather than 5.
    static std::shared_ptr<const Puzzle::ModeSetting> Mode(PuzzleMode mode, Element element) {
        auto spawn = std::make_shared<Puzzle::PanelSpawnSetting>();
        spawn->SetRatios({{Element::Red, 1}, {element, 3}, {element, 1}});
        auto setting = std::make_shared<Puzzle::ModeSetting>();
        setting->SetMode(mode);
        setting->SetSpawn(spawn, nullptr);
        return setting;
    }

    Engine::Ref<BattleSetting> setting;
    int changes = 0;
};

TEST_F(BattleSettingModes, AModeSelectsItsWeightsOnceAndTheFeverRowsAlways) {
    setting->SetMode(PuzzleMode::Normal);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(setting->Height(), 8);
    const auto& seeded = setting->ElemRatio().Ratio();
    ASSERT_EQ(seeded, setting->SeededElementBuffer());
    EXPECT_FLOAT_EQ((*seeded)[static_cast<int>(Element::Blue)], 1.0f) << "a later row of an element overwrites";
    EXPECT_FLOAT_EQ(seeded->Total(), 2.0f);

    setting->SetMode(PuzzleMode::Fever);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(setting->Height(), 10);
    EXPECT_EQ(setting->ElemRatio().Ratio(), setting->FeverElementBuffer());

    setting->SetMode(PuzzleMode::Fever);
    EXPECT_EQ(changes, 2) << "the mode already selected raises nothing";
    setting->SetMode(PuzzleMode::Begin);
    EXPECT_EQ(changes, 2) << "a mode without settings leaves the selection";
    // Height follows the mode last asked for, even one without settings, so it drops from 10 to 8
    // while the fever weights stay selected.
    EXPECT_EQ(setting->Height(), 8);
    EXPECT_EQ(setting->ElemRatio().Ratio(), setting->FeverElementBuffer());
}

TEST_F(BattleSettingModes, FormattingDetachesTheDrawButKeepsItsWeights) {
    setting->SetMode(PuzzleMode::Normal);
    setting->FormatElemRatio(PuzzleMode::Normal);
    EXPECT_EQ(setting->ElemRatio().Ratio(), setting->SeededElementBuffer());
    EXPECT_FLOAT_EQ(setting->SeededElementBuffer()->Total(), 2.0f);

    // A factor of 1 leaves the refreshed total at 1 + 1 = 2.
    setting->RefleshRatio();
    EXPECT_FLOAT_EQ(setting->SeededElementBuffer()->Adjusts()[1], 1.0f) << "no element-lot buffs";
    EXPECT_FLOAT_EQ(setting->SeededElementBuffer()->Total(), 2.0f);
}

} // namespace
} // namespace Tamsel::Battle
