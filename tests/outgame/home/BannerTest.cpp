#include "outgame/home/banner/HomeBannerWindow.h"

#include "api/records/UserRecords.h"
#include "engine/host/Device.h"
#include "masterdata/enums/MissionEnums.h"
#include "outgame/home/banner/BannerBoxCtrl.h"
#include "support/PlayerTest.h"

namespace Tamsel::Home::Banner {
namespace {

class BannerTest : public Testing::PlayerTest {
protected:
    BannerTest() {
        Device::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    static BannerResponse Banner(BannerDestinationType destination, std::string materiality, std::string path = {}) {
        return {.Path = std::move(path), .Materiality = std::move(materiality), .Destination = destination};
    }

    /// The home screen's carousel of banners, alone.
    Ref<HomeBannerWindow> Carousel() {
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
        StepSeconds(0.5f);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(BannerTest, AnImageNameLeavingItsFolderDropsTheBanner) {
    const Ref<HomeBannerWindow> window = Carousel();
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
    window->CreateBanner({Banner(BannerDestinationType::Notice, "", "BannerNews")});
    StepSeconds(2);
    EXPECT_EQ(window->Owner().GetComponentsInChildren<BannerBoxCtrl>().size(), 1u) << "the later list alone";
}

} // namespace
} // namespace Tamsel::Home::Banner
