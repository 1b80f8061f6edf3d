/*
 * Checks where a tap on a home banner leads and how the carousel builds its banners and pager. The
 * tap tests call the static OnTapBanner with a response made by Banner, and read the result from
 * the recorded web addresses, the current scene or the information window. The carousel tests make
 * a window from a layout, hand it a list and step for two seconds, because the banners appear only
 * once their pictures have come.
 */
#include "outgame/home/banner/HomeBannerWindow.h"

#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/host/Device.h"
#include "masterdata/enums/MissionEnums.h"
#include "outgame/home/banner/BannerBoxCtrl.h"
#include "outgame/home/common/HomeCommon.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/paging/UIPageScrollRect.h"
#include "ui/windows/CommonInfoWindow.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home::Banner {
namespace {

class BannerTest : public Testing::PlayerTest {
protected:
    BannerTest() {
        // Records each address in place of opening it, and reports success to the caller.
        Device::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The path names the picture and matters to the carousel alone, so the tap tests leave it
    // empty.
    static BannerResponse Banner(BannerDestinationType destination, std::string materiality, std::string path = {}) {
        return {.Path = std::move(path), .Materiality = std::move(materiality), .Destination = destination};
    }

    /// The home screen's carousel of banners, alone.
    Ref<HomeBannerWindow> Carousel() {
        // The component's fields name nodes by path from the carousel, such as Pages/Content,
        // while the scroll rect's own content field starts from Pages. Renaming a node means
        // changing these paths too.
        return Make<HomeBannerWindow>(R"(
Carousel:
  size: [440, 140]
  HomeBannerWindow: {bannerPrefab: Home/BannerBox, bannerAnchor: Pages/Content, pageScrollRect: Pages, uiPager: Pager}
  children:
    Pages:
      anchor: fill
      UIPageScrollRect: {content: Content, horizontal: true, vertical: false}
      children:
        Content: {anchor: left-stretch, row: 16}
    Pager: {use: Paging/Pager}
)");
    }

    std::vector<std::string> opened;
};

TEST_F(BannerTest, OnlyWebAddressesAreOpened) {
    // Two of the five addresses have a web scheme. The file path, the script and the empty text
    // must leave no trace in the list, which is also compared for order.
    for (const char* address :
         {"https://tamsel.example/news", "http://tamsel.example", "file:///etc/passwd", "javascript:alert(1)", ""}) {
        HomeBannerWindow::OnTapBanner(Banner(BannerDestinationType::WebSite, address));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://tamsel.example/news", "http://tamsel.example"}));
}

TEST_F(BannerTest, MalformedDestinationsTakeTheirPlainForm) {
    // None of these may throw; the screens they lead to are not in this build, so each move is refused and logged.
    for (const BannerResponse& banner :
         {Banner(BannerDestinationType::Notice, "x/y"), Banner(BannerDestinationType::Notice, "3"),
          Banner(BannerDestinationType::Mission, "many"), Banner(BannerDestinationType::Gacha, "1.5"),
          Banner(BannerDestinationType::Shop, "shop"), Banner(BannerDestinationType::Event, ""),
          Banner(static_cast<BannerDestinationType>(99), "")}) {
        HomeBannerWindow::OnTapBanner(banner);
        // Gives each move time to be refused before the next tap, so that the banners do not meet
        // a move still under way.
        StepSeconds(0.5f);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(BannerTest, AnImageNameLeavingItsFolderDropsTheBanner) {
    const Ref<HomeBannerWindow> window = Carousel();
    // Three banners go in and one comes out: a path that climbs with two dots and one with a
    // backslash are both dropped, without harm to the plain name beside them.
    window->CreateBanner({Banner(BannerDestinationType::Notice, "", "BannerNews"),
                          Banner(BannerDestinationType::Notice, "", "../Items/Gem/Gem1001"),
                          Banner(BannerDestinationType::Notice, "", "Banner\\News")});
    StepSeconds(2);
    EXPECT_EQ(window->Owner().GetComponentsInChildren<BannerBoxCtrl>().size(), 1u);
}

TEST_F(BannerTest, PicturesOfAListReplacedBeforeTheyCameAreLeftOut) {
    const Ref<HomeBannerWindow> window = Carousel();
    window->CreateBanner({Banner(BannerDestinationType::Notice, "", "BannerNews"),
                          Banner(BannerDestinationType::Notice, "", "BannerNews")});
    // No step lies between the two calls, so the first list's pictures are still on their way. If
    // they were added when they came, the carousel would hold three banners and not one.
    window->CreateBanner({Banner(BannerDestinationType::Notice, "", "BannerNews")});
    StepSeconds(2);
    EXPECT_EQ(window->Owner().GetComponentsInChildren<BannerBoxCtrl>().size(), 1u) << "the later list alone";
}

TEST_F(BannerTest, ThePagerHasAMarkForEachBannerAndFollowsThePages) {
    const Ref<HomeBannerWindow> window = Carousel();
    window->CreateBanner({Banner(BannerDestinationType::Notice, "", "BannerNews"),
                          Banner(BannerDestinationType::Notice, "", "BannerNews"),
                          Banner(BannerDestinationType::Notice, "", "BannerNews")});
    StepSeconds(2);
    const Ref<Node> pager = TransformEx::DeepFind(Ref<Node>(&window->Owner()), "Pager");
    std::vector<Ref<Node>> marks;
    for (int index = 0; index < pager->ChildCount(); ++index) {
        // The pager has other children than its marks, and a mark may be switched off, so only
        // active nodes with that name are counted.
        if (pager->Child(index)->ActiveSelf() && pager->Child(index)->Name().starts_with("Mark")) {
            marks.push_back(pager->Child(index));
        }
    }
    ASSERT_EQ(marks.size(), 3u);
    // Pages count from 0, so page 2 belongs to the third mark. The pointer follows by moving under
    // that mark, which makes its parent the thing to check.
    window->Owner().GetComponentInChildren<UIPageScrollRect>()->OnFinishMove(2);
    EXPECT_EQ(TransformEx::DeepFind(pager, "Pointer")->Parent(), marks[2]);
}

TEST_F(BannerTest, AnEventBannerOfATowerLeadsToItsEntranceOnceEventsAreOpen) {
    // The answer is set before the player is loaded, so that the load can already see the quest
    // reached.
    network->answers["api/quest/currentquest"] = R"({"groupId": 11, "stageId": 1101, "questId": 110101})";
    LoadPlayer();
    ReplaceScreen(SceneID::EventEntrance, "Screen: {NotingTitle: }");
    HomeBannerWindow::OnTapBanner(Banner(BannerDestinationType::Event, "502"));
    StepSeconds(2);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::EventEntrance);
}

TEST_F(BannerTest, AShopBannerWithoutAShopOpensTheShopList) {
    // The common layer of the home screens has to be there before the tap, since no home screen is
    // started here.
    Finish(HomeCommon::LoadIfNecessary());
    HomeBannerWindow::OnTapBanner(Banner(BannerDestinationType::Shop, ""));
    StepSeconds(1);
    EXPECT_TRUE(Main().InfoWnd()->Owner().ActiveInHierarchy());
}

} // namespace
} // namespace Tamsel::Home::Banner
