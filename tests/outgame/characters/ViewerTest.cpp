/*
 * Drives a carousel of cards through opening, swiping, zooming and closing. One scroll position
 * places the cards: 0.444 centres the first, and each later card needs a ninth less. Tests call
 * Init with a character id and then Open, and those that check paging let the opening end before
 * they swipe. The swipe handlers are called directly, so frames have to be stepped for the
 * movement to take effect.
 */
#include "outgame/characters/detail/illustration/Viewer.h"
#include "support/MainSceneTest.h"
#include "support/Masters.h"
#include "ui/models/Thumbnail.h"

namespace Tamsel::SpecialIllustration {
namespace {

/// Nine slots with the centre one at [4/9, 5/9): Rowan has three dresses, Maren one.
class ViewerTest : public Testing::MainSceneTest {
protected:
    ViewerTest() {
        Testing::UsePackedMasters();
        // The second field carries its own four spaces because the text is spliced into the markup
        // below, where indentation decides which component a field belongs to.
        viewer = MakeViewer("velocityCoefficient: 1\n    inertia: false");
    }
    /// With the tuning given, as lines of the component's fields.
    Ref<Viewer> MakeViewer(const std::string& tuning) {
        return Make<Viewer>(R"(
Viewer:
  anchor: fill
  Viewer:
    thumbnailPrefab: Icons/Thumbnail
    thumbnailsRoot: Cards
    swipeHandler: Area
    illustration: Illustration
    )" + tuning + R"(
    displayInfos:
      - [0, 0, 0.111, [-640, 0, 0], 0.5]
      - [1, 0.111, 0.222, [-470, 0, 0], 0.55]
      - [2, 0.222, 0.333, [-330, 0, 0], 0.65]
      - [3, 0.333, 0.444, [-190, 0, 0], 0.8]
      - [4, 0.444, 0.555, [0, 0, 0], 1.1]
      - [5, 0.555, 0.666, [190, 0, 0], 0.8]
      - [6, 0.666, 0.777, [330, 0, 0], 0.65]
      - [7, 0.777, 0.888, [470, 0, 0], 0.55]
      - [8, 0.888, 1, [640, 0, 0], 0.5]
  children:
    Area: {anchor: fill, hit: true, SwipeHandler: }
    Cards: {size: 0}
    Illustration:
      anchor: fill
      active: false
      Illustration: {image: Picture, animator: .}
      Animator: {ZoomIn: pop-in 0.2 + when ZoomIn, ZoomOut: pop-out 0.2 > call OnEndAnimation ZoomOut + when ZoomOut}
      children: {Picture: {size: 100, image: ~}}
)");
    }
    void Settle() {
        // A snap runs as Sequence::Adsorb and not as an animation, so both have to be over before
        // the carousel is at rest. The frame limit keeps a stuck state from hanging the test.
        for (int frame = 0; frame < 60 && (viewer->IsAnimation() || viewer->CurrentSequence() == Sequence::Adsorb);
             ++frame) {
            Step();
        }
    }
    void SwipeBy(float pixels) {
        viewer->OnBeginSwipe(Vec2(0));
        // No pointer events pass through the handler here, so its drag distance is set by hand,
        // and it has to be there before OnEndSwipe decides on the page. OnSwipe is left out, so
        // the carousel has not been dragged when the finger lifts.
        viewer->Owner().Find("Area")->GetComponent<SwipeHandler>()->DragDelta = Vec2(pixels, 0);
        viewer->OnEndSwipe(Vec2(pixels, 0), true);
        Settle();
    }

    Ref<Viewer> viewer;
};

TEST_F(ViewerTest, OneDressGivesOneCardThatEverySnapComesBackTo) {
    viewer->Init(10002);
    ASSERT_EQ(viewer->Thumbnails().size(), 1u);
    ASSERT_EQ(viewer->PagerValues().size(), 1u);
    // This is the lower edge of the centre slot, the scroll position at which the first card
    // stands in the middle.
    EXPECT_FLOAT_EQ(viewer->PagerValues()[0], 0.444f);
    EXPECT_FALSE(viewer->Owner().ActiveSelf());
    viewer->Open();
    EXPECT_TRUE(viewer->IsAnimation());
    Settle();
    EXPECT_EQ(viewer->CurrentSequence(), Sequence::Idle);
    // Even a drag of 200 pixels has no other card to page to.
    SwipeBy(-200);
    EXPECT_EQ(viewer->CurrentThumbnailIndex(), 0);
    EXPECT_FLOAT_EQ(viewer->ScrollPosition(), 0.444f);
}

TEST_F(ViewerTest, ASwipePagesOnFromTheCardAtHandAndAShortOneSnapsToTheNearest) {
    viewer->Init(10001);
    ASSERT_EQ(viewer->Thumbnails().size(), 3u);
    viewer->Open();
    Settle();
    // A touch that the handler never took for a swipe rests where it left the carousel.
    viewer->OnBeginSwipe(Vec2(0));
    // With a velocity coefficient of 1 the carousel moves by the delta itself: 0.444 - 0.05 =
    // 0.394.
    viewer->OnSwipe(Vec2(-0.05f, 0));
    Step();
    viewer->OnEndSwipe(Vec2(0), false);
    Settle();
    EXPECT_EQ(viewer->CurrentSequence(), Sequence::Idle);
    EXPECT_NEAR(viewer->ScrollPosition(), 0.394f, 1e-5f);
    // At 0.394 the first card is still the nearest, 0.05 away against 0.061 for the second, so
    // paging counts from card 0 and ends on card 1.
    SwipeBy(-30);
    EXPECT_EQ(viewer->CurrentThumbnailIndex(), 1) << "a drag to the left pages to the next card";
    EXPECT_NEAR(viewer->ScrollPosition(), 0.444f - 1.0f / 9, 1e-5f) << "a slot's width on";
    // A drag to the right would page back to card 0 if it were long enough to count.
    SwipeBy(5);
    EXPECT_EQ(viewer->CurrentThumbnailIndex(), 1) << "within the pager's threshold it stays";
    SwipeBy(-30);
    EXPECT_EQ(viewer->CurrentThumbnailIndex(), 2);
    SwipeBy(-30);
    EXPECT_EQ(viewer->CurrentThumbnailIndex(), 2) << "the last card is as far as it goes";

    viewer->Close();
    EXPECT_TRUE(viewer->IsAnimation());
    Settle();
    EXPECT_FALSE(viewer->Owner().ActiveSelf());
    EXPECT_EQ(viewer->CurrentSequence(), Sequence::None);

    // Opened again, it centres the first card, and that is the card a tap zooms; one off centre zooms nothing.
    viewer->Open();
    Settle();
    EXPECT_EQ(viewer->CurrentThumbnailIndex(), 0);
    // The zoomed picture starts inactive in the markup, so its active flag tells whether a tap was
    // taken.
    const Ref<Node> zoomed = viewer->Owner().Find("Illustration");
    viewer->Thumbnails()[2]->OnClick();
    EXPECT_FALSE(zoomed->ActiveSelf()) << "the card it settled on before";
    viewer->Thumbnails()[1]->OnClick();
    EXPECT_FALSE(zoomed->ActiveSelf());
    viewer->Thumbnails()[0]->OnClick();
    EXPECT_TRUE(zoomed->ActiveSelf());
}

TEST_F(ViewerTest, WithInertiaAReleasedSwipeGlidesAndStopsWithoutSnapping) {
    // Leaving out the inertia field keeps the component's default, which lets the carousel glide.
    // The small coefficient turns a swipe of 6 into 0.06 of scroll.
    const Ref<Viewer> gliding = MakeViewer("velocityCoefficient: 0.01");
    gliding->Init(10001);
    gliding->Open();
    for (int frame = 0; frame < 30 && gliding->IsAnimation(); ++frame) {
        Step();
    }
    gliding->OnBeginSwipe(Vec2(0));
    gliding->OnSwipe(Vec2(-6, 0));
    Step();
    gliding->OnEndSwipe(Vec2(-6, 0), true);
    Step(3);
    EXPECT_EQ(gliding->CurrentSequence(), Sequence::Idle);
    // 0.06 while the finger moved, then 0.04 as it slowed by 2 a frame.
    EXPECT_NEAR(gliding->ScrollPosition(), 0.444f - 0.1f, 1e-4f);
}

TEST_F(ViewerTest, WithoutDressesItStillOpensAndCloses) {
    viewer->Init(99999);
    ASSERT_TRUE(viewer->Thumbnails().empty());
    for (const bool opening : {true, false}) {
        opening ? viewer->Open() : viewer->Close();
        // Time is stepped without asking IsAnimation, since that is the very state under test. The
        // closing pass relies on the viewer opened in the pass before it.
        StepSeconds(1);
        EXPECT_FALSE(viewer->IsAnimation()) << (opening ? "opening" : "closing");
    }
}

TEST_F(ViewerTest, AFingerThatLiftsWhileItOpensOrClosesLetsItEnd) {
    viewer->Init(10001);
    // A touch that ends at rest or snapping, on the way in and on the way out.
    for (const bool swiped : {false, true}) {
        for (const bool opening : {true, false}) {
            opening ? viewer->Open() : viewer->Close();
            // Two frames put the touch in the middle of the animation, and the assertion makes
            // sure that it has not ended yet.
            Step(2);
            ASSERT_TRUE(viewer->IsAnimation());
            viewer->OnBeginSwipe(Vec2(0));
            Step();
            viewer->OnEndSwipe(Vec2(0), swiped);
            StepSeconds(1);
            const std::string when = std::string(opening ? "opening" : "closing") + (swiped ? ", swiped" : "");
            EXPECT_FALSE(viewer->IsAnimation()) << when;
            // The end of the touch must not replace the end of the animation: a close still has to
            // deactivate the viewer and leave no sequence, and an opening has to finish idle.
            EXPECT_EQ(viewer->Owner().ActiveSelf(), opening) << when;
            EXPECT_EQ(viewer->CurrentSequence(), opening ? Sequence::Idle : Sequence::None) << when;
        }
    }
}

} // namespace
} // namespace Tamsel::SpecialIllustration
