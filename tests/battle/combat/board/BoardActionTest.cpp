/*
 * Runs the delete and chain behaviors on panels whose state changes are fired by hand, so a test
 * decides when a panel is gone. A picker collects the panels, the behavior's routine takes them
 * and writes the number to PanelCount, and the routine ends after the last taken panel has
 * reported its final state. The delete waits for Erase, the chain for Dissable. A second fixture
 * puts the chain into a fixture battle and checks what the party earns from it.
 */
#include "battle/combat/CombatFixture.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/board/PanelPickUp.h"
#include "battle/combat/board/SkillPanelUnit.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat {
namespace {

/// A panel that records what the action asks of it and changes state when the test says so.
class TestPanel final : public Puzzle::PanelBase {
public:
    // Makes the panel turn down a catch, as an iced one would, unless the caller ignores Ice.
    bool refuses = false;
    // Reported by Caughting, so the chain takes the panel for one that is already on its way out.
    bool caughtAlready = false;
    int erasings = 0;
    int catches = 0;

    // A refusal leaves catches unchanged, and the false result keeps the panel out of the chain's
    // count.
    bool TransCaughtDisaster(float, float, const Ref<Node>&, PanelAdditionalKind ignored) override {
        if (refuses && !HasAny(ignored, PanelAdditionalKind::Ice)) {
            return false;
        }
        ++catches;
        return true;
    }
    bool Caughting() const override { return caughtAlready; }
    bool TransErasing(float, float, const Ref<Node>&) override {
        ++erasings;
        return true;
    }
    // Only calls the state callback; the panel's own state is not set. An action that has not
    // hooked the callback by then never hears of the change.
    void Reach(Puzzle::PanelStatus status) { OnTmpChangeStateCallback(this, status); }
};

/// An effect that counts its lock and erase effects.
class CountingEffect final : public IPanelActionEffectCtrl {
public:
    int locks = 0;
    int erases = 0;
    float LockTime() const override { return 0.1f; }
    bool Playing() const override { return false; }
    void ShotMainEffect() override {}
    void ShotLockEffect(Vec3) override { ++locks; }
    void ShotEraseEffect(Vec3) override { ++erases; }
    float Span(int) const override { return 0.5f; }
};

class BoardActions : public ::Testing::EngineTest {
protected:
    // Panels alternate red and blue, starting with red, and go into the shared picker as they are
    // made. An action started afterwards finds them there in index order.
    std::vector<Ref<TestPanel>> Panels(int count) {
        std::vector<Ref<TestPanel>> panels;
        for (int i = 0; i < count; ++i) {
            panels.push_back(Engine::Node::Create("Panel")->AddComponent<TestPanel>());
            panels.back()->Init(PanelType::Panel, i % 2 == 0 ? Element::Red : Element::Blue);
            picker->PickUp(panels.back());
        }
        return panels;
    }

    std::shared_ptr<SkillInvokeParam> Param(bool playerSide = false) {
        auto param = std::make_shared<SkillInvokeParam>();
        param->IsPlayerSide = playerSide;
        param->Effect = effect;
        return param;
    }

    void SetUp() override {
        EngineTest::SetUp();
        holder = Engine::Node::Create("Holder")->AddComponent<TestPanel>();
    }

    // Carries the routines. It is never put into the picker, so no action can take the panel its
    // own routine runs on.
    Ref<TestPanel> holder;
    std::shared_ptr<AllPanelPicker> picker = std::make_shared<AllPanelPicker>();
    std::shared_ptr<CountingEffect> effect = std::make_shared<CountingEffect>();
};

TEST_F(BoardActions, DeleteWaitsUntilEveryTakenPanelIsErased) {
    const std::vector<Ref<TestPanel>> panels = Panels(3);
    const auto param = Param();
    const auto behavior = std::make_shared<SkillPanelDeleteBehavior>();
    // The routine runs up to its first wait inside StartRoutine, which is why the counts below are
    // right without a Step.
    const Engine::RoutineHandle run = holder->StartRoutine(behavior->Action(param, picker, 0));
    EXPECT_EQ(param->PanelCount, 3);
    EXPECT_EQ(effect->locks, 3);
    for (const Ref<TestPanel>& panel : panels) {
        EXPECT_EQ(panel->erasings, 1);
    }
    panels[0]->Reach(Puzzle::PanelStatus::Erase);
    // Erasing is a state on the way and does not count as gone, so the number of erase effects
    // stays at 1 until the same panel reports Erase.
    panels[1]->Reach(Puzzle::PanelStatus::Erasing);
    EXPECT_EQ(effect->erases, 1);
    panels[1]->Reach(Puzzle::PanelStatus::Erase);
    EXPECT_TRUE(run.IsRunning());
    panels[2]->Reach(Puzzle::PanelStatus::Erase);
    // The last report alone does not end the routine; it has to be resumed once to see that
    // nothing is left to wait for.
    Step();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(effect->erases, 3);
}

TEST_F(BoardActions, AChainCountsOnlyThePanelsItCaughtAndWaitsForThemToGo) {
    const std::vector<Ref<TestPanel>> panels = Panels(4);
    panels[1]->refuses = true;
    panels[2]->caughtAlready = true;
    const auto param = Param();
    const auto chain = std::make_shared<SkillPanelChainBehavior>();
    const Engine::RoutineHandle run = holder->StartRoutine(chain->Action(param, picker, 0));
    // Of four panels, 1 refuses and 2 is caught already, which leaves 0 and 3. Those two are also
    // the ones the routine waits for, so it would hang if it counted the others.
    EXPECT_EQ(param->PanelCount, 2) << "a refusing panel and one caught already are not counted";
    EXPECT_EQ(effect->locks, 2);
    panels[0]->Reach(Puzzle::PanelStatus::Dissable);
    Step();
    EXPECT_TRUE(run.IsRunning());
    panels[3]->Reach(Puzzle::PanelStatus::Dissable);
    Step();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(effect->erases, 2);

    picker->Clear();
    picker->PickUp(panels[1]);
    const auto ignoring = Param();
    // Panel 1 still has refuses set. The ignored kind is handed on to TransCaughtDisaster, where
    // Ice lifts the refusal.
    ignoring->IgnorAddition = PanelAdditionalKind::Ice;
    const Engine::RoutineHandle again = holder->StartRoutine(chain->Action(ignoring, picker, 0));
    EXPECT_EQ(ignoring->PanelCount, 1) << "an ignored addition does not shield the panel";
    panels[1]->Reach(Puzzle::PanelStatus::Dissable);
    Step();
    EXPECT_FALSE(again.IsRunning());
}

/// The same actions in a battle, where a chain on the player's side rewards the party.
class PartyBoardActions : public Testing::CombatTest {
protected:
    // The order matters: the score and the battle node come from Ready, the attack manager is
    // added to that node, and the facade is given the manager last.
    void SetUp() override {
        CombatTest::SetUp();
        // The member is red: a reward of red doubles.
        Ready({{.Atk = 1000}}, std::string(EnemyRows) + "PlayerCharacterMaster: {Id: 10, Element: Red}\n");
        Wave({3});
        attack = battle->AddComponent<PlayerAttackManager>();
        attack->Ready();
        const Ref<BattleSceneFacade> facade = battle->AddComponent<BattleSceneFacade>();
        // The facade's field is found by name through the reflection data and written at its
        // offset. The name must match a field of exactly the type Ref<PlayerAttackManager>, or the
        // write goes to the wrong memory.
        const Engine::FieldInfo* field = TypeOf<BattleSceneFacade>().FindField("_playerAtk");
        *reinterpret_cast<Ref<PlayerAttackManager>*>(reinterpret_cast<char*>(facade.Get()) + field->offset) = attack;
    }

    Ref<PlayerAttackManager> attack;
};

TEST_F(PartyBoardActions, AChainRewardsThePartyOnceForEachElementItCaught) {
    const auto picker = std::make_shared<AllPanelPicker>();
    const std::vector<Element> elements = {Element::Red, Element::Blue, Element::Red, Element::Green, Element::Red};
    const auto pick = [&] {
        for (const Element element : elements) {
            const auto panel = Engine::Node::Create("Panel")->AddComponent<TestPanel>();
            panel->Init(PanelType::Panel, element);
            picker->PickUp(panel);
        }
    };
    pick();
    auto param = std::make_shared<SkillInvokeParam>();
    param->IsPlayerSide = true;
    // Opens a tap for the member, which the chain's reward links are then added to.
    ScoreOf(0)->Round.NextTap();
    const Engine::Ref<TestPanel> holder = Engine::Node::Create("Holder")->AddComponent<TestPanel>();
    holder->StartRoutine(std::make_shared<SkillPanelChainBehavior>()->Action(param, picker, 0));
    EXPECT_EQ(param->PanelCount, 5);
    EXPECT_EQ(manager->Score()->Mana.Value(), 5) << "every panel caught counts for the mana";
    // Links are summed per element before the bonus: three red panels double to 6 for the red
    // member, blue and green add 1 each, 8 in total.
    EXPECT_EQ(ScoreOf(0)->Round.TotalAtkCharcoal(), 3 * 2 + 1 + 1) << "red, blue and green apart";
    // The bonus is recorded once for the red group, not once for each of its three panels.
    EXPECT_EQ(manager->Score()->Records.ColorBonusCount.Value(), 1);

    // An enemy's chain gives the party nothing.
    pick();
    auto enemys = std::make_shared<SkillInvokeParam>();
    enemys->IsPlayerSide = false;
    holder->StartRoutine(std::make_shared<SkillPanelChainBehavior>()->Action(enemys, picker, 0));
    // Five and not ten: the picker no longer holds the panels of the first chain. Mana and links
    // below keep their earlier values of 5 and 8.
    EXPECT_EQ(enemys->PanelCount, 5);
    EXPECT_EQ(manager->Score()->Mana.Value(), 5);
    EXPECT_EQ(ScoreOf(0)->Round.TotalAtkCharcoal(), 8);
}

} // namespace
} // namespace Tamsel::Battle::Combat
