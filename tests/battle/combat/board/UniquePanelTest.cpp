/*
 * Exercises unique panels from their master rows to the orb on the board, together with the skill
 * actions that replace or take panels. Settings are filled with Add, completed by Ready and then
 * looked up by id, and the entry found that way generates its orb through the fixture's panel
 * factory. The skill actions run as coroutines to their end and report how many panels they
 * touched in the parameter or record of the skill. The board, the factory and the recorded links
 * and buffs all belong to the fixture, so the layout given to Fill decides every coordinate used
 * afterwards.
 */
#include "battle/combat/board/PanelPickUp.h"
#include "battle/combat/board/SkillPanelChangeAction.h"
#include "battle/combat/board/SkillPanelUnit.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/puzzle/BoardFixture.h"
#include "battle/puzzle/orb/PanelOrb.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/PanelMasterItem.h"

namespace Tamsel::Battle::Combat {
namespace {

using UniquePanels = Puzzle::Testing::BoardTest;

// The sample's orb: a shield of two links, then an attack buff on the member whose turn it is.
TEST_F(UniquePanels, ABoardActionMakesTheOrbOfItsMasterRowsWithTheirShieldAndBuff) {
    Fill({"BBBBBBB", "GGGGGGG", "BBBBBBB", "YYYYYYY", "HHHHHHH", "GGGGGGG", "BBBBBBB", "YYYYYYY"});
    const PanelMasterItem& panels = *MasterManager::Current().PanelMasterItems;
    UniquePanelSettings uniques;
    uniques.Add(panels.GetUniquePanel(1), SkillPanelAttachesInfo::Make(panels, 1));
    uniques.Ready();
    const std::shared_ptr<UniquePanelCtrl> unique = uniques[1];
    ASSERT_TRUE(unique && unique->Enable) << "its settings load from the unique panel's name";

    // The cell is emptied first because the orb is generated straight into it; row 0 is otherwise
    // full after Fill.
    At(3, 0)->Delete();
    const Ref<Puzzle::PanelOrb> orb =
        dynamic_cast<Puzzle::PanelOrb*>(unique->Generate(Element::Red, Cell(3, 0), *factory).Get());
    ASSERT_TRUE(orb);
    EXPECT_EQ(orb->GetPanelType(), PanelType::Unique);
    EXPECT_TRUE(orb->Tappable());
    Settle();

    ASSERT_TRUE(Tap(3, 0));
    Settle();
    EXPECT_FALSE(orb->Destroyed()) << "the shield holds for the first link";
    // The tap counts as a link of length one, which is enough to use up one of the two links of
    // the shield. The second tap uses up the other, and the buff is recorded once the orb breaks.
    EXPECT_EQ(battle->links, std::vector{1});
    ASSERT_TRUE(Tap(3, 0));
    Settle();
    EXPECT_TRUE(orb->Destroyed());
    ASSERT_EQ(battle->buffs.size(), 1u);
    EXPECT_EQ(battle->buffs[0].second.Kind, BuffKind::AtkUp);
    EXPECT_EQ(battle->buffs[0].second.Turn, 3);
}

TEST_F(UniquePanels, AUniquePanelWithoutAttachmentsIsNotMade) {
    Fill({"BBBBBBB"});
    const PanelMasterItem& panels = *MasterManager::Current().PanelMasterItems;
    UniquePanelSettings uniques;
    uniques.Add(panels.GetUniquePanel(1), nullptr);
    uniques.Ready();
    // An entry added with null attachments still exists and can be dereferenced, but Generate
    // returns null and places nothing. Cell (4, 1) lies above the single filled row, so it was
    // empty beforehand and must still be empty.
    EXPECT_FALSE(uniques[1]->Generate(Element::Red, Cell(4, 1), *factory));
    EXPECT_FALSE(At(4, 1));
}

// Every kind above the plain ones loads its unique asset, but only the unique kind is made from it.
TEST_F(UniquePanels, AChangeToTheUniqueKindMakesTheOrbAndTheOtherHighKindsAreMadeByTheirKind) {
    Fill({"BBBBBBB", "GGGGGGG"});
    const PanelMasterItem& panels = *MasterManager::Current().PanelMasterItems;
    auto uniques = std::make_shared<UniquePanelSettings>();
    uniques->Add(panels.GetUniquePanel(1), SkillPanelAttachesInfo::Make(panels, 1));
    uniques->Ready();
    int orbs = 0;
    int made = 0;
    // Counts every spawn and, among them, those that are orbs. Comparing both numbers after the
    // unique change shows that one replacement spawns one panel, not a plain panel followed by an
    // orb.
    factory->OnPanelSpawn.Add(factory.Get(), [&](const Ref<Puzzle::PanelBase>& panel) {
        ++made;
        orbs += dynamic_cast<Puzzle::PanelOrb*>(panel.Get()) != nullptr ? 1 : 0;
    });
    const auto change = [&](PanelType type, int column) {
        auto row = std::make_shared<RefPanelChangeMaster>();
        row->PanelType = type;
        row->Param = 1;
        // With a single row in the rates the weighted draw has one possible outcome, so the test
        // does not depend on the random state.
        row->Weight = 1;
        row->Element = Element::None;
        auto rates = std::make_shared<PanelChangeRates>();
        rates->Add(row);
        SkillPanelChangeBehavior behavior;
        behavior.Rates = rates;
        behavior.Uniques = uniques;
        auto picker = std::make_shared<AllPanelPicker>();
        picker->PickUp(At(column, 0));
        const auto param = std::make_shared<SkillInvokeParam>();
        RunToEnd(behavior.Action(param, picker, 0));
        EXPECT_EQ(param->PanelCount, 1);
    };
    change(PanelType::Unique, 2);
    EXPECT_EQ(orbs, 1);
    EXPECT_EQ(made, 1);
    change(PanelType::Obstacle, 4);
    EXPECT_EQ(orbs, 1) << "an obstacle row is not made into the unique orb";
    change(PanelType::Bom, 5);
    EXPECT_EQ(At(5, 0)->GetPanelType(), PanelType::Bom);
    EXPECT_EQ(At(5, 0)->Element(), Element::Blue) << "a row without element keeps the colour of the panel it replaces";
}

// The sample's heal purge takes four panels of the board and adds them to the skill's count.
TEST_F(UniquePanels, ASkillsBoardActionAddsWhatItTookToTheSkillsPanelCount) {
    Fill({"HHBBBBB", "GGGGGGG"});
    const Ref<BattleSceneFacade> facade = board->Owner().AddComponent<BattleSceneFacade>();
    const Engine::FieldInfo* field = TypeOf<BattleSceneFacade>().FindField("_puzzle");
    *reinterpret_cast<Ref<Puzzle::PuzzleBoard>*>(reinterpret_cast<char*>(facade.Get()) + field->offset) = board;
    const std::shared_ptr<PCMainSkillData> purge = PCMainSkillData::Create(10003);
    ASSERT_NE(purge, nullptr);
    std::shared_ptr<SkillPanelUnitCell> cell;
    for (const auto& data : purge->Skill()->Datas) {
        cell = cell ? cell : std::dynamic_pointer_cast<SkillPanelUnitCell>(data);
    }
    ASSERT_NE(cell, nullptr);
    const auto owner = std::make_shared<SkillOwnerUnitParam>();
    // Starting from 5 instead of 0 tells adding apart from overwriting: the result must be 9, not
    // 4.
    owner->InnerRecord->PanelCount = 5;
    RunToEnd(std::dynamic_pointer_cast<SkillPanelUnitBehavior>(cell->MakeBehavior(owner))->Action(nullptr, nullptr));
    EXPECT_EQ(owner->InnerRecord->PanelCount, 5 + 4);
}

} // namespace
} // namespace Tamsel::Battle::Combat
