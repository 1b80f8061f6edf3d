#include "engine/host/Device.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Letterbox.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using HostTest = Testing::EngineTest;

TEST_F(HostTest, AWindowOfAnyShapeShowsTheWholeScreenInItsMiddle) {
    const Letterbox wide({1001, 667});
    EXPECT_EQ(wide.Viewport(), (PixelRect{{313, 0}, {375, 667}}));
    EXPECT_EQ(wide.WindowToScreen({313, 0}), Vec2(0, 1334));

    const Letterbox tall({375, 867});
    EXPECT_EQ(tall.WindowToScreen({375, 767}), Vec2(750, 0));
    EXPECT_EQ(tall.ScreenToWindow({750, 0}), Vec2(375, 767));
}

TEST_F(HostTest, AWindowSizeIsAWidthByAHeightWithinBounds) {
    EXPECT_EQ(ParseWindowSize("540x960"), Vec2i(540, 960));
    EXPECT_EQ(ParseWindowSize("180x8192"), Vec2i(180, 8192));
    for (const char* text : {"", "540", "x960", "540x", "540X960", "540x960x2", " 540x960", "+540x960", "540x-960",
                             "179x960", "540x8193", "99999999999x960", "1e3x960"}) {
        EXPECT_EQ(ParseWindowSize(text), std::nullopt) << text;
    }
}

TEST_F(HostTest, OnlyAnUprightWindowGoesOnItsSideWithTheScreen) {
    EXPECT_EQ(TurnedWithScreen({375, 667}), Vec2i(375, 667));
    Screen::SetOrientation(ScreenOrientation::Landscape);
    EXPECT_EQ(TurnedWithScreen({375, 667}), Vec2i(667, 375));
    EXPECT_EQ(TurnedWithScreen({1334, 750}), Vec2i(1334, 750));
    EXPECT_EQ(TurnedWithScreen({500, 500}), Vec2i(500, 500));
}

TEST_F(HostTest, APictureOfAWindowShowsTheScreenBetweenBarsAndTurnsWithIt) {
    Spawn<Camera>()->SetBackground(Color::White);
    HeadlessHost host(Vec2i(1001, 667));
    const auto shade = [](const Bitmap& picture, int x, int y) { return picture.At(x, y).r; };

    const Bitmap wide = host.Capture();
    ASSERT_EQ(wide.Size(), Vec2i(1001, 667));
    // The screen is 375 wide, from 313 on, and whole from top to bottom.
    EXPECT_EQ(std::tuple(shade(wide, 312, 333), shade(wide, 313, 0), shade(wide, 687, 666), shade(wide, 688, 333)),
              std::tuple(0, 255, 255, 0));
    EXPECT_EQ(host.Capture(0.5f).Size(), Vec2i(501, 334));

    // Turned, the screen is wide like the window, which stays as it is: the screen fills its width, 563 high from
    // 52 on.
    Screen::SetOrientation(ScreenOrientation::Landscape);
    const Bitmap turned = host.Capture();
    ASSERT_EQ(turned.Size(), Vec2i(1001, 667));
    EXPECT_EQ(
        std::tuple(shade(turned, 500, 51), shade(turned, 0, 52), shade(turned, 1000, 614), shade(turned, 500, 615)),
        std::tuple(0, 255, 255, 0));

    // An upright window goes on its side, and the screen lies across its middle.
    HeadlessHost upright(Vec2i(667, 1001));
    // A frame drawn for no picture makes the surface as a picture does, and leaves the next picture as it was.
    upright.Draw();
    const Bitmap sideways = upright.Capture();
    ASSERT_EQ(sideways.Size(), Vec2i(1001, 667));
    EXPECT_EQ(std::tuple(shade(sideways, 500, 51), shade(sideways, 0, 52), shade(sideways, 1000, 614),
                         shade(sideways, 500, 615)),
              std::tuple(0, 255, 255, 0));

    // Turned back, it stands again, its surface made anew at its size: the screen fills its height, 563 wide from 52
    // on.
    Screen::SetOrientation(ScreenOrientation::Portrait);
    const Bitmap standing = upright.Capture();
    ASSERT_EQ(standing.Size(), Vec2i(667, 1001));
    EXPECT_EQ(std::tuple(shade(standing, 51, 500), shade(standing, 52, 0), shade(standing, 614, 1000),
                         shade(standing, 615, 500)),
              std::tuple(0, 255, 255, 0));
}

TEST_F(HostTest, OnlyWebAndMailAddressesReachTheDesktop) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "", "https://a\nb", "https://a/?b=c&d"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a/?b=c&d"));
}

TEST_F(HostTest, AnAddressIsOpenedOnlyOnceTheDesktopHasTakenIt) {
    bool taken = false;
    int heard = 0;
    Device::SetUrlOpener([&](const std::string&) { return taken; });
    const Subscription listening = Device::UrlOpened().Add([&](const std::string&) { ++heard; });
    EXPECT_FALSE(Device::OpenUrl("https://a/"));
    EXPECT_EQ(heard, 0);
    taken = true;
    EXPECT_TRUE(Device::OpenUrl("https://a/"));
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace Engine
