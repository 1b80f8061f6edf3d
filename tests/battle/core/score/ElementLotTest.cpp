/*
 * Checks that the weight of an element in the seeded draw follows the element-lot buffs a party
 * member holds. The constructor sets up one battle node with its settings, a single member and an
 * initialised score, and the tests share that state. A buff enters through the score's member
 * table, rounds run it out, and the weight is read back from the battle setting after each step.
 */
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/EngineTest.h"
#include "support/Masters.h"
#include "support/SampleMember.h"
#include "util/random/RandomManager.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle {
namespace {

/// A one-member party whose element draw weighs Red and Blue alike, and element-lot buffs that it can take.
class ElementLot : public Testing::EngineTest {
protected:
    ElementLot() {
        // The row puts the kind in the Board category, the one category the buff setting below has
        // an entry for.
        Testing::UseMasters("BuffMaster: {Kind: ElementLotUp, Category: Board, Affect: 16384, Timing: Always}");
        buffSettings = std::make_shared<BuffSetting>(
            std::vector<BuffSetting::DefSets>{{BuffCategory::Board, std::make_shared<SeveralBuffSetting>()}},
            std::vector<std::shared_ptr<SeveralBuffSetting>>());
        buffSettings->Ready();
        RandomManager::Instance()->Init(5);
        const Ref<Node> node = Node::Create("Battle");
        manager = node->AddComponent<BattleManager>();
        setting = node->AddComponent<BattleSetting>();
        auto display = std::make_shared<Puzzle::PuzzleDisplaySetting>();
        display->SetSize(7, 8);
        auto spawn = std::make_shared<Puzzle::PanelSpawnSetting>();
        // Ratios of 1 make each later weight readable as 1 plus what the buffs add.
        spawn->SetRatios({{Element::Red, 1}, {Element::Blue, 1}});
        auto normal = std::make_shared<Puzzle::ModeSetting>();
        normal->SetSpawn(spawn, nullptr);
        setting->_displaySetting = display;
        setting->_modeSetting = {normal};
        setting->SetMode(PuzzleMode::Normal);
        manager->Party()->ApplyParty({std::make_shared<Testing::SampleMember>(
            Testing::SampleMemberStats{.characterId = 11, .mhp = 500, .atk = 1, .def = 1, .heal = 1})});
        manager->Score()->Init(*manager->Party());
        member = (*manager->Party())[0];
    }

    // Efficacy counts in thousandths: 500 adds 0.5 to the weight of Blue.
    void AddLot(int efficacy, int turns) {
        BuffInfo info;
        info.Kind = BuffKind::ElementLotUp;
        info.Element = Element::Blue;
        info.SetEfficacy(efficacy);
        info.SetTurn(turns);
        manager->Score()->MembersScore().AddBuff(info, member);
    }

    // The buffer is fetched anew on each call and indexed by the element's enum value.
    float BlueWeight() const { return (*setting->SeededElementBuffer())[static_cast<int>(Element::Blue)]; }

    std::shared_ptr<BuffSetting> buffSettings;
    Ref<BattleManager> manager;
    Ref<BattleSetting> setting;
    std::shared_ptr<Party::PartyMember> member;
};

TEST_F(ElementLot, EveryChangeOfTheBuffsReweighsTheSeededDraw) {
    // The turns differ, 1 and 2, so that the buffs end in different rounds. Both together give 1 +
    // 0.5 + 0.5 = 2.
    AddLot(500, 1);
    EXPECT_FLOAT_EQ(BlueWeight(), 1.5f);
    AddLot(500, 2);
    EXPECT_FLOAT_EQ(BlueWeight(), 2.0f) << "a second buff of the kind counts";

    manager->Score()->ProgressRound();
    ASSERT_TRUE(member->RefBuffCtrl()->IsExist(BuffKind::ElementLotUp));
    EXPECT_FLOAT_EQ(BlueWeight(), 1.5f) << "the end of one of two counts";
    EXPECT_FLOAT_EQ((*setting->SeededElementBuffer())[static_cast<int>(Element::Red)], 1.0f);
    EXPECT_FLOAT_EQ((*setting->FeverElementBuffer())[static_cast<int>(Element::Blue)], 0.0f)
        << "the fever draw is never weighed";

    // The two-turn buff ends here and the weight falls back to its base ratio.
    manager->Score()->ProgressRound();
    EXPECT_FLOAT_EQ(BlueWeight(), 1.0f);
}

} // namespace
} // namespace Tamsel::Battle
