/*
 * Drives a recycling grid and a snapping carousel through swipes, taps and stepped frames, and
 * checks which cells exist and which item is reported. Both views report a chosen item to the
 * Owner, whose selected field the tests read back. The last test calls the keyframe blending
 * directly, without a view.
 */
#include "devtools/gallery/ListGallery.h"
#include "support/UiTest.h"
#include "ui/carousel/ItemSelector.h"
#include "ui/lists/ReusableListView.h"

namespace Tamsel {
namespace {

struct Owner : Trackable, IItemSelectHandler {
    void OnItemSelected(int index) override { selected = index; }

    // -1 means that nothing was chosen yet, since 0 is a valid item.
    int selected = -1;
};

class RecyclingListTest : public Testing::UiTest {
protected:
    Ref<ReusableListView> Build(int count, Vec2 size = {330, 400}) {
        const auto list = Show<ReusableListView>(fmt::format(R"(
List:
  use: Lists/Recycling
  anchor: center
  size: [{}, {}]
  ReusableListView: {{cellSize: [130, 140]}}
  children:
    Cell: {{use: Gallery/ListCell, active: false}})",
                                                             size.x, size.y));
        // The inactive Cell child serves as the template, so it is handed over before Set brings
        // the items. RunToEnd finishes the filling before a test asks for cells.
        list->Initialize(list->Owner().Find("Cell")->GetComponent<ReusableListCellBase>());
        list->SetItemSelectHandler(screen);
        RunToEnd(list->Set(std::make_shared<GalleryNumbers>(count), true));
        return list;
    }

    Owner screen;
};

TEST_F(RecyclingListTest, ScrollsToTheEndAndBackWithTheSameCells) {
    const auto list = Build(501);
    const int nodes = Node::LiveCount();
    // Position 1 is the top and 0 the end: at 0 the last of the 501 items, 500, can be tapped
    // while item 0 has no cell.
    for (const auto& [position, shown, gone] : {std::tuple(0.0f, 500, 0), {0.5f, 250, 500}, {1.0f, 0, 250}}) {
        list->SetVerticalNormalizedPosition(position);
        Step(2);
        EXPECT_FALSE(list->GetCell(gone));
        Tap(list->GetCell(shown)->Owner());
        EXPECT_EQ(screen.selected, shown);
    }
    EXPECT_EQ(Node::LiveCount(), nodes);

    list->Dispose();
    Step();
    EXPECT_EQ(list->Owner().Find("Content")->ChildCount(), 0);
}

TEST_F(RecyclingListTest, HidesPlacesWithoutAnItemAndMakesNoCellsWhereNoneFits) {
    // Two cells of 130 fit across 330, so three items leave the fourth place empty: its cell
    // exists but is inactive. A width of 100 holds no cell at all.
    EXPECT_FALSE(Build(3)->GetCell(3)->Owner().ActiveSelf());
    EXPECT_FALSE(Build(3, {100, 400})->GetCell(0));
}

TEST_F(RecyclingListTest, TheCarouselSnapsInTheDirectionOfASwipeAndLetsTapsThrough) {
    const auto carousel =
        Show<ItemSelector>("Cards: {use: Lists/Carousel, ItemSelector: {cellTemplate: Gallery/CarouselCell}}");
    std::vector<int> centred;
    carousel->OnChanged = [&](int index) { centred.push_back(index); };
    carousel->SetEventHandler(screen);
    carousel->Init(std::make_shared<GalleryNumbers>(42));
    carousel->FrameIn();
    StepSeconds(1);

    Swipe(CenterOf(carousel->Owner()), {-60, 0});
    StepSeconds(1);
    EXPECT_EQ(screen.selected, -1);
    Tap(carousel->Cells()[3]->Owner());
    StepSeconds(1);
    EXPECT_EQ(screen.selected, 3);
    EXPECT_NEAR(carousel->Cells()[3]->Owner().LocalPosition().x, 0, 0.1);

    carousel->ScrollPosition = 2;
    Step();
    EXPECT_EQ(centred, (std::vector{1, 2, 3, 41}));

    carousel->FrameOut();
    StepSeconds(1);
    EXPECT_FALSE(carousel->Owner().ActiveSelf());
}

TEST_F(RecyclingListTest, KeyframesTurnTowardsSmallerAngles) {
    // The angle only ever falls: 350 counts as -10 when coming from 10, so halfway is 0, while 350
    // to 10 passes 180. From 0 to 360 there is no turn.
    for (const auto& [from, to, halfway] : {std::tuple(10, 350, 0), {350, 10, 180}, {0, 360, 0}}) {
        EXPECT_EQ(DisplayInfo::Calcurate({.Angles = {0, 0, to}}, {.Angles = {0, 0, from}}, 0.5f).Angles.z, halfway);
    }
}

} // namespace
} // namespace Tamsel
