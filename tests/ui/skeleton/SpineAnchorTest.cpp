/*
 * Hands loaded figures to the two kinds of anchor and steps frames to see where they stand, which
 * motion they play and when they vanish. The tests call OnLoaded themselves, so the figure arrives
 * at a known frame.
 */
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/render/Renderer.h"
#include "support/ContentTest.h"
#include "ui/skeleton/HomeUIStaffAnchor.h"
#include "ui/skeleton/SimplePCSpineAnchor.h"

namespace Tamsel {
namespace {

using SpineAnchorTest = Testing::ContentTest;

TEST_F(SpineAnchorTest, ACharacterWaitsOutOfViewAndThenLoopsWithItsBoneOnTheAnchor) {
    // Runs once without a parent and once under a screen, as the bone must meet the anchor in both
    // spaces.
    for (const Ref<Node>& parent : {Ref<Node>(), Make("Screen: Common/Screen")}) {
        const auto anchor = Make<SimplePCSpineAnchor>(
            "Anchor: {pos: [3, 4], scale: 0.5, SimplePCSpineAnchor: {boneName: Pos1, sortingLayer: UI}}", parent);
        anchor->SetMotion("");
        anchor->OnLoaded(Resources::Load<Skeleton>("Gallery/Girl"));
        const Ref<Skeleton> shown = anchor->Skeleton();
        Step();
        // After one step the figure is still parked far to the side; the next step brings it to
        // the anchor.
        EXPECT_EQ(shown->Owner().LocalPosition().x, 1000);
        Step();
        // Compared in world space, so the anchor's position and its scale of 0.5 both count.
        const Vec3 bone = shown->Owner().LocalToWorld(Vec3(shown->FindBone("Pos1")->Position(), 0));
        EXPECT_LT(glm::distance(bone, anchor->Owner().Position()), 1e-3f);
        EXPECT_EQ(shown->Motion(), "Idle");
        EXPECT_EQ(shown->GetComponent<Renderer>()->SortingLayer(), "UI");

        anchor->Dispose();
        Step();
        // The Ref does not keep the figure alive: it reads as null once the node is destroyed.
        EXPECT_EQ(shown, nullptr);
    }
}

TEST_F(SpineAnchorTest, AnAttendantLeavesWhenItsAnchorIsDisabled) {
    const auto anchor = Make<HomeUIStaffAnchor>("Anchor: {HomeUIStaffAnchor: {motionName: Run}}");
    // A line asked for before the figure (and its voices) arrived is not said, and nothing is logged.
    anchor->PlayVoice("V505_20001");
    anchor->OnLoaded(Resources::Load<Node>("Gallery/Girl"));
    Step(2);
    EXPECT_EQ(anchor->Skeleton()->Motion(), "Run");
    // Disabling the component is enough to remove the figure; the anchor's own node stays.
    anchor->SetEnabled(false);
    Step();
    EXPECT_EQ(anchor->Owner().ChildCount(), 0);
}

} // namespace
} // namespace Tamsel
