/*
 * Checks two kinds of skill effect object by building them from node text and reading which nodes
 * are active afterwards. The first test hands target lists to a SkillExEffectCtrl and follows
 * which markers light up, when they are cleared and how a hit is reported. The second readies a
 * PlayerSkillStudioCtrl twice, with its default cut-in and then with one that has a hit time, and
 * steps through the motion to see when GoNext turns true and when the studio closes.
 */
#include "battle/combat/attack/PlayerSkillStudioCtrl.h"
#include "battle/combat/skill/SkillEffect.h"
#include "battle/core/units/BattleUnit.h"
#include "battle/presentation/effects/BattleUIPopAnchor.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat {
namespace {

/// A unit of the player's side, which no marker borrows a model from.
class Member final : public BattleUnit {
public:
    // The one answer that matters to these tests; the other overrides are there to make the class
    // concrete.
    bool IsPlayerSide() const override { return true; }
    Tamsel::Element Element() const override { return Tamsel::Element::Red; }
    std::shared_ptr<UnitScore> Score() const override { return nullptr; }
    int BasicMHp() const override { return 1; }
    int BasicAtk() const override { return 1; }
    int BasicDef() const override { return 1; }
    int BasicHeal() const override { return 1; }
};

using SkillEffectObjects = Testing::ContentTest;

// Three units select Trio even though it lists four anchors, since the pattern goes by the number
// of targets. The first unit lights Three/A. The second meets Three/Plain, finds no marker and is
// used up without moving to the next anchor, so the third meets Plain as well, and B and C stay
// dark.
TEST_F(SkillEffectObjects, TargetsTakeTheSetForTheirNumberAndASlotWithoutAMarkerIsNotAdvancedPast) {
    const Ref<Node> root = Make(R"(
Ex:
  SkillExEffectCtrl:
    canvasCtrl: {canvas: Canvas, anchor: Canvas, targetCamera: Eye}
    anchors:
      - {pattern: Solo, anchor: [One/A]}
      - {pattern: Duo, anchor: [Two/A, Two/B]}
      - {pattern: Trio, anchor: [Three/A, Three/Plain, Three/B, Three/C]}
  Animator: {Action: wait 0.3}
  children:
    Canvas: {Canvas: {}}
    Eye: {Camera: {}}
    One: {children: {A: {active: false, BattleUIExEffectTargetPopAnchor: {}}}}
    Two: {children: {$id: {repeat: [{id: A}, {id: B}], active: false, BattleUIExEffectTargetPopAnchor: {}}}}
    Three:
      children:
        $id: {repeat: [{id: A}, {id: B}, {id: C}], active: false, BattleUIExEffectTargetPopAnchor: {}}
        Plain: {active: false}
)");
    const Ref<SkillExEffectCtrl> ex = root->GetComponent<SkillExEffectCtrl>();
    const std::vector<std::shared_ptr<BattleUnit>> three{std::make_shared<Member>(), std::make_shared<Member>(),
                                                         std::make_shared<Member>()};
    ex->SetTargets(three);
    EXPECT_FALSE(root->Find("One/A")->ActiveSelf());
    EXPECT_FALSE(root->Find("Two/A")->ActiveSelf());
    EXPECT_TRUE(root->Find("Three/A")->ActiveSelf());
    EXPECT_FALSE(root->Find("Three/Plain")->ActiveSelf());
    EXPECT_FALSE(root->Find("Three/B")->ActiveSelf())
        << "a slot without a marker passes its unit over and stays the next unit's slot";
    EXPECT_FALSE(root->Find("Three/C")->ActiveSelf());
    EXPECT_FALSE(root->Find("Three/A")->GetComponent<Presentation::BattleUIExEffectTargetPopAnchor>()->TargetDisp())
        << "a member's model is never borrowed";

    // The hit is signalled directly, before any play, so the count shows that one timing call
    // gives one callback.
    int hits = 0;
    ex->SetOnHit([&] { ++hits; });
    ex->OnHitTiming();
    EXPECT_EQ(hits, 1);
    ex->Play();
    // Action lasts 0.3 seconds, so a step of 0.4 carries the play past its end.
    StepSeconds(0.4f);
    EXPECT_FALSE(root->Find("Three/A")->ActiveSelf()) << "the end of the play clears the markers";
    // Lights Three/A again so that the following call has a marker to clear. The four entries
    // there share one Member, as only the length of the list matters.
    ex->SetTargets(three);
    ex->SetTargets(std::vector<std::shared_ptr<BattleUnit>>(4, std::make_shared<Member>()));
    EXPECT_FALSE(root->Find("Three/A")->ActiveSelf()) << "no set for four: the markers are cleared and switched off";
}

TEST_F(SkillEffectObjects, ACutInWithAHitLetsTheSkillGoOnAtTheHitAndOneWithoutOnlyAtItsEnd) {
    const Ref<Node> root = Make(R"(
Studio:
  PlayerSkillStudioCtrl: {prefab: Templates/Plain, camera: Lens, anchor: .}
  children:
    Lens: {Camera: {}}
    Templates:
      active: false
      children:
        Plain: {pos: [3, 4], SkillCutInEffect: {}, Animator: {Action: wait 0.6}}
        Hitting: {SkillCutInEffect: {}, EffectHitSecNotifier: {hitSecond: 0.2}, Animator: {Action: wait 0.6}}
)");
    const Ref<PlayerSkillStudioCtrl> studio = root->GetComponent<PlayerSkillStudioCtrl>();
    // With no second argument the studio uses its own prefab, Templates/Plain. Its motion lasts
    // 0.6 seconds, so GoNext is still false at 0.4 and true at 0.8.
    studio->Ready(nullptr);
    EXPECT_FALSE(studio->GoNext);
    EXPECT_FALSE(root->Find("Lens")->ActiveSelf()) << "the camera's template is kept switched off";
    // This is a different node from Lens, which stays off while this one is on. The Ref is kept to
    // watch the node's lifetime, and tests false once the node is destroyed.
    const Ref<Node> camera = studio->CameraEntity();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->ActiveSelf());
    StepSeconds(0.4f);
    EXPECT_FALSE(studio->GoNext) << "no hit: only the end lets it go on";
    StepSeconds(0.4f);
    EXPECT_TRUE(studio->GoNext);

    EXPECT_FALSE(camera) << "the cut-in's end takes its camera with it";

    studio->Ready(nullptr, root->Find("Templates/Hitting"));
    // Hitting has no position of its own, so (3, 4) can only come from Plain. The loop looks at
    // direct children of the root, which leaves out the templates one level further down.
    for (const Ref<Node>& child : root->Children()) {
        if (child->GetComponent<SkillCutInEffect>()) {
            EXPECT_EQ(child->LocalPosition(), Vec3(3, 4, 0)) << "every cut-in stands where the default one does";
        }
    }
    // The hit falls at 0.2 and the motion ends at 0.6. The check at 0.3 lies between the two, and
    // the one after the next step, at 0.8, lies past the end.
    StepSeconds(0.3f);
    EXPECT_TRUE(studio->GoNext) << "at the hit, while it still plays";
    EXPECT_TRUE(root->ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(root->ActiveSelf()) << "the studio closes when the cut-in ends";
}

} // namespace
} // namespace Tamsel::Battle::Combat
