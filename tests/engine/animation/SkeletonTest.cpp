/*
 * Plays the motions of a loaded skeleton and checks its bones, its attachments and what it
 * reports. Signals and completions are written into one string, so their order relative to each
 * other is tested too.
 */
#include "engine/animation/skeleton/Skeleton.h"

#include "support/ContentTest.h"

namespace Engine {
namespace {

class SkeletonTest : public Testing::ContentTest {
protected:
    SkeletonTest() {
        skeleton->Signalled.Add([this](const SkeletonEvent& event) { heard += event.name + " "; });
        skeleton->Completed.Add([this] { heard += "end "; });
    }

    // Looks the attachment up on each call, because a motion can swap it. The slot must exist,
    // since the search result is used unchecked.
    const Attachment* Eyes() const { return skeleton->Pieces()[*skeleton->Data()->FindSlot("Eyes")].attachment; }

    Ref<Skeleton> skeleton = Instantiate(Resources::Load<Skeleton>("Gallery/Girl"));
    std::string heard;
};

TEST_F(SkeletonTest, BonesAreMeasuredForTheWorldOrForACanvas) {
    const Ref<const Bone> chest = skeleton->FindBone("Pos1");
    EXPECT_NEAR(chest->Position().y, 3.08f, 1e-4f);
    skeleton->Owner().SetParent(Make("Screen: Common/Screen"));
    // Under a canvas the same bone reads a hundred times as large, 3.08 becoming 308, and the
    // handle found before the move still serves.
    EXPECT_NEAR(chest->Position().y, 308, 1e-2f);
    EXPECT_EQ(skeleton->FindBone("Tentacle"), nullptr);
}

TEST_F(SkeletonTest, SignalsAndCompletesOnceInEachCycle) {
    skeleton->SetMotion("Attack", false);
    StepSeconds(3);
    EXPECT_EQ(std::exchange(heard, ""), "Hit end ");
    skeleton->SetMotion("Attack", true);
    // A single long update covers two whole cycles and part of a third, which gets as far as its
    // "Hit" but not its end.
    skeleton->Update(2.1f);
    EXPECT_EQ(std::exchange(heard, ""), "Hit end Hit end Hit ");
    skeleton->SetMotion("Unknown", false);
    StepSeconds(1);
    EXPECT_EQ(heard, "end ") << "whoever waits goes on";
}

TEST_F(SkeletonTest, AnInterjectedMotionMovesBonesSwapsPartsAndGivesWay) {
    // Measured before any motion plays, as the height that "Tap" has to exceed.
    const float restingHeight = skeleton->FindBone("Head")->Position().y;
    skeleton->LoopMotion("Idle");
    skeleton->Interject("Tap");
    StepSeconds(0.4f);
    EXPECT_GT(skeleton->FindBone("Head")->Position().y, restingHeight + 0.3f);
    EXPECT_EQ(Eyes()->name, "glad");
    StepSeconds(1);
    EXPECT_EQ(skeleton->Motion(), "Idle");
    EXPECT_EQ(Eyes()->name, "");
}

TEST_F(SkeletonTest, AMotionThatEndsGoesBackToTheRestUnlessAnotherIsAskedFor) {
    skeleton->SetRest("Idle");
    skeleton->SetMotion("Tap", false);
    StepSeconds(1.5f);
    EXPECT_EQ(skeleton->Motion(), "Idle");

    // Whoever hears the end and plays something else has the last word.
    skeleton->SetMotion("Tap", false);
    // Starts "Tap" again from within the completion itself, so the return to "Idle" must not be
    // laid over it.
    const Subscription next = skeleton->Completed.Add([this] { skeleton->SetMotion("Tap", false); });
    StepSeconds(1.5f);
    EXPECT_EQ(skeleton->Motion(), "Tap");
}

} // namespace
} // namespace Engine
