/*
 * Exercises the lending of party models: Joine makes a model from a template under an index,
 * UseSpine hands it to a parent, and UnUseSpine or UnuseMemberSpine brings it home under the
 * manager's own node. Local position and scale are compared with the template after the moves, so
 * a model must not pick up an offset or a scale from a parent it has been under.
 */
#include "battle/presentation/stage/BattleSpaineManager.h"
#include "support/ContentTest.h"
#include "util/playback/SpineCtrl.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

class PartyModels : public Testing::ContentTest {
protected:
    PartyModels() {
        // Slot and CutIn have placements of their own, so keeping the world placement on a change
        // of parent would be noticed: a model of scale 0.5 moved that way under Slot's scale 3
        // would end with a local scale of 0.5 / 3.
        models = Make<BattleSpaineManager>(R"(
Battle:
  children:
    Folder: {BattleSpaineManager: {memberSpineFolder: .}}
    Slot: {pos: [5, 5], scale: 3}
    CutIn: {pos: [-5, 0]}
    Templates:
      active: false
      children:
        Hero: {pos: [0, -1], scale: 0.5}
        Mage: {pos: [0, 2]}
)");
        hero = models->Owner().Parent()->Find("Templates/Hero");
        mage = models->Owner().Parent()->Find("Templates/Mage");
        slot = models->Owner().Parent()->Find("Slot");
        cutIn = models->Owner().Parent()->Find("CutIn");
    }

    Ref<BattleSpaineManager> models;
    Ref<Node> hero, mage, slot, cutIn;
};

TEST_F(PartyModels, ALentModelKeepsItsTemplatesPlacementUnderEveryParent) {
    models->Joine(0, hero);
    EXPECT_EQ(models->UseSpine(1, slot), nullptr) << "not loaded yet";
    // Slot comes twice, so that a model is also lent again to a parent it has already left.
    for (const Ref<Node>& parent : {slot, cutIn, slot}) {
        const Ref<SpineCtrl> model = models->UseSpine(0, parent);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->Owner().Parent(), parent);
        EXPECT_EQ(model->Owner().LocalPosition(), hero->LocalPosition());
        EXPECT_EQ(model->Owner().LocalScale(), hero->LocalScale());
        models->UnUseSpine(0);
        EXPECT_EQ(model->Owner().Parent(), Ref<Node>(&models->Owner()));
        EXPECT_EQ(model->Owner().LocalScale(), hero->LocalScale());
        EXPECT_FALSE(model->Owner().ActiveSelf());
    }
    EXPECT_THROW(models->Joine(0, mage), std::invalid_argument) << "one model a slot";
}

TEST_F(PartyModels, AModelIsTakenBackByItsPlayModuleWhateverItsSlot) {
    models->Joine(0, hero);
    // Index 3 is filled while 1 and 2 stay empty, so taking a model back by itself cannot lean on
    // the indices being consecutive.
    models->Joine(3, mage);
    const Ref<SpineCtrl> second = models->UseSpine(3, cutIn);
    const Ref<SpineCtrl> first = models->UseSpine(0, nullptr);
    EXPECT_EQ(first->Owner().Parent(), Ref<Node>(&models->Owner())) << "without a parent it stays where it is";

    models->UnuseMemberSpine(Ref<SpineCtrl>());
    EXPECT_EQ(second->Owner().Parent(), cutIn) << "a module of no entry changes nothing";
    models->UnuseMemberSpine(second);
    EXPECT_EQ(second->Owner().Parent(), Ref<Node>(&models->Owner()));
    EXPECT_EQ(second->Owner().LocalPosition(), mage->LocalPosition());
}

} // namespace
} // namespace Tamsel::Battle::Presentation
