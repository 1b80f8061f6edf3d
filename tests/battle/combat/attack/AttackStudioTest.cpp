/*
 * Steps a two-slot studio through opening and closing and reads the active flags of both slots and
 * of the node that owns them. Slots are addressed by index in the order of atkAnchors, so 0 is
 * Place0 and 1 is Place1.
 */
#include "battle/combat/attack/PlayerAttackStudioCtrl.h"
#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat {
namespace {

using AttackStudio = ::Testing::ContentTest;

// Two places leave one after the other: the studio stays on until the slower one has gone.
TEST_F(AttackStudio, TheStudioSwitchesOffOnlyWhenItsLastSlotHasLeft) {
    const Ref<PlayerAttackStudioCtrl> studio = Make<PlayerAttackStudioCtrl>(R"(
Studio:
  active: false
  PlayerAttackStudioCtrl: {atkAnchors: [Place0, Place1]}
  children:
    Place0: {AnimatorCtrl: {}, Animator: {In: fade-in 0.1, Out: fade-out 0.2}}
    Place1: {AnimatorCtrl: {}, Animator: {In: fade-in 0.1, Out: fade-out 0.6}}
)");
    Node& place0 = *studio->Owner().Find("Place0");
    Node& place1 = *studio->Owner().Find("Place1");
    studio->Ready(nullptr, 1);
    EXPECT_FALSE(place0.ActiveSelf()) << "waking, the studio switched off every slot but the one it opens";
    studio->Ready(nullptr, 0);
    EXPECT_TRUE(studio->Owner().ActiveSelf());
    EXPECT_TRUE(place0.ActiveSelf());
    EXPECT_TRUE(studio->Busy());
    StepSeconds(0.2f);

    studio->Close(0);
    studio->Close(1);
    // At 0.35 s the 0.2 s exit of Place0 is over while the 0.6 s exit of Place1 still runs. The
    // next 0.5 s brings the total to 0.85 s, past both.
    StepSeconds(0.35f);
    EXPECT_FALSE(place0.ActiveSelf());
    EXPECT_TRUE(place1.ActiveSelf());
    EXPECT_TRUE(studio->Owner().ActiveSelf()) << "the second slot is still on its way out";
    StepSeconds(0.5f);
    EXPECT_FALSE(place1.ActiveSelf());
    EXPECT_FALSE(studio->Owner().ActiveSelf());
    EXPECT_FALSE(studio->Busy());
}

} // namespace
} // namespace Tamsel::Battle::Combat
