/*
 * Drives a picture guide through its pages and checks when it opens, waits and closes. Show runs
 * as a detached routine while the test calls Next in place of a tap, and both IsPlay and the
 * routine must end together. A pack that cannot be loaded must end them too, or whoever waits on
 * Show would hang.
 */
#include "story/tutorial/ImageWindow.h"
#include "engine/ui/graphics/Image.h"
#include "support/MainSceneTest.h"

namespace Tamsel {
namespace {

using ImageWindowTest = Testing::MainSceneTest;

// Picture starts without an image, so a sprite found on it later must have come from the shown
// page.
constexpr char Window[] = R"(
Guide:
  Animator: {In: pop-in 0.2, Out: fade-out 0.2}
  AnimatorCtrl: {}
  ImageWindow: {image: Picture, animator: .}
  children: {Picture: {size: [300, 300], image: ~}}
)";

TEST_F(ImageWindowTest, EachPageWaitsForATapAndTheLastLeaves) {
    const Ref<Node> holder = Make("Holder: {}");
    const Ref<ImageWindow> window = Make<ImageWindow>(Window, holder);
    window->Init();
    const RoutineHandle running = StartDetached(window->Show("PartyTips"));
    EXPECT_TRUE(window->IsPlay());
    StepSeconds(1);
    const Ref<Image> picture = window->Owner().Find("Picture")->GetComponent<Image>();
    ASSERT_TRUE(window->Owner().ActiveSelf());
    const auto first = picture->GetSprite();
    EXPECT_TRUE(first);
    StepSeconds(1);
    EXPECT_EQ(picture->GetSprite(), first) << "a page stays until it is tapped";
    window->Next();
    Step(2);
    EXPECT_NE(picture->GetSprite(), first);
    window->Next();
    Step(2);
    EXPECT_TRUE(window->IsPlay());
    // The second Next still leaves the guide playing; the third closes it. The full second leaves
    // room for the 0.2 second fade before the node is checked as inactive.
    window->Next();
    StepSeconds(1);
    EXPECT_FALSE(window->IsPlay());
    EXPECT_FALSE(running.IsRunning());
    EXPECT_FALSE(window->Owner().ActiveSelf());
}

TEST_F(ImageWindowTest, APackThatCannotBeHadEndsTheShow) {
    const Ref<ImageWindow> window = Make<ImageWindow>(Window, Make("Holder: {}"));
    const RoutineHandle running = StartDetached(window->Show("Missing"));
    StepSeconds(1);
    EXPECT_FALSE(window->IsPlay());
    EXPECT_FALSE(running.IsRunning());
}

} // namespace
} // namespace Tamsel
