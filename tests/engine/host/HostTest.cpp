#include "engine/host/Device.h"
#include "engine/host/Letterbox.h"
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

TEST_F(HostTest, OnlyWebAndMailAddressesReachTheDesktop) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "", "https://a\nb", "https://a/?b=c&d"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a/?b=c&d"));
}

} // namespace
} // namespace Engine
