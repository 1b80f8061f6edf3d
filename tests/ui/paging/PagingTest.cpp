/*
 * Turns pages by drag, tap, jump and waiting, and checks which pages the view reports when a move
 * finishes. ShowPages builds three pages of 200 in a view of the same size and collects the
 * reports in pages, so the order of that list is the order of the arrivals. The arrow pager is
 * checked on its own.
 */
#include "support/UiTest.h"
#include "ui/paging/UIArrowPager.h"
#include "ui/paging/UIPageScrollRect.h"

namespace Tamsel {
namespace {

class PagingTest : public Testing::UiTest {
protected:
    // The type name becomes the component in the layout, so the plain and the self-turning view
    // share one set-up.
    Ref<UIPageScrollRect> ShowPages(std::string_view type) {
        const auto view = Show<UIPageScrollRect>(fmt::format(R"(
View:
  size: 200
  hit: true
  {}: {{content: Content, horizontal: true, vertical: false, movement: Unrestricted}}
  children:
    Content: {{anchor: left, row: 0, children: {{Page$n: {{repeat: 3, size: 200}}}}}})",
                                                             type));
        view->OnFinishMove = [this](int page) { pages.push_back(page); };
        return view;
    }

    std::vector<int> pages;
};

TEST_F(PagingTest, ADragFarPastTheEndComesBackAndAJumpBeatsAGlide) {
    const auto view = ShowPages("UIPageScrollRect");
    Swipe(CenterOf(view->Owner()), {300, 0});
    StepSeconds(2);
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0, 0.001);

    view->OnTap(2);
    view->OnTap(1);
    StepSeconds(1);
    view->OnTap(0);
    view->ForceMovePosition(1);
    Step();
    // The drag springs back to page 0. The tap on 1 comes while the glide to 2 still runs and is
    // ignored. The jump to 1 ends the glide to 0, which is therefore not reported.
    EXPECT_EQ(pages, (std::vector{0, 2, 1}));
}

TEST_F(PagingTest, AFingerLiftedDuringAGlideLetsTheViewGo) {
    const auto view = ShowPages("UIPageScrollRect");
    view->OnTap(2);
    Step();
    Swipe(CenterOf(view->Owner()), {-60, 0});
    EXPECT_FALSE(view->IsDragging()) << "the view would wait for that finger for good";
    StepSeconds(2);
    EXPECT_EQ(pages, std::vector{2}) << "the glide that ran goes on to its page";
}

TEST_F(PagingTest, LeftAloneItTurnsThePagesAndWraps) {
    ShowPages("UIAutoPageScrollRect");
    StepSeconds(11);
    // Eleven seconds are enough for three turns, the last of which wraps from page 2 to 0.
    EXPECT_EQ(pages, (std::vector{1, 2, 0}));
}

TEST_F(PagingTest, OnlyArrowsThatLeadSomewhereShow) {
    const auto pager = Show<UIArrowPager>("Arrows: {use: Paging/Arrows}");
    // Pages count from 0 and the limit is their number, so page 1 of 2 is the last and shows only
    // the way back.
    for (const auto& [page, limit, left, right] :
         {std::tuple(0, 1, false, false), {0, 2, false, true}, {1, 2, true, false}}) {
        pager->SetPage(page, limit);
        EXPECT_EQ(pager->Owner().Find("Previous")->ActiveSelf(), left);
        EXPECT_EQ(pager->Owner().Find("Next")->ActiveSelf(), right);
    }
}

} // namespace
} // namespace Tamsel
