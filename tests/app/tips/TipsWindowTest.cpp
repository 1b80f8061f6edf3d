#include "app/main/GameMainManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "support/WindowTest.h"

#include <set>

namespace Tamsel {
namespace {

using TipsWindowTest = Testing::WindowTest;

TEST_F(TipsWindowTest, PagesTurnOnlyAtRestAndTheLastOneCloses) {
    const RoutineHandle waiting = StartDetached(Main().TutorialTips("PartyTips"));
    Step(3);
    Click("Next");
    Settle();
    const auto previous = Scenes::Find("Previous")->GetComponent<Button>();
    EXPECT_FALSE(previous->IsInteractable());

    for (int page = 1; page <= 2; ++page) {
        Click("Next");
        Click("Next");
        Settle();
        EXPECT_TRUE(previous->IsInteractable());
    }
    Click("Next");
    Settle();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(previous, nullptr);
}

// Nothing draws in a test: a page's picture is decoded only because the window handed them all to the decoding threads
// as its pack came.
TEST_F(TipsWindowTest, EveryPagesPictureIsDecodedWithoutBeingDrawn) {
    const RoutineHandle waiting = StartDetached(Main().TutorialTips("PartyTips"));
    StepUntil([] { return Scenes::Find("Picture") != nullptr; });
    const Ref<Image> picture = Scenes::Find("Picture")->GetComponent<Image>();
    std::set<const Texture*> pages;
    Settle();
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(picture->GetSprite()) << page;
        const std::shared_ptr<const Texture> texture = picture->GetSprite()->GetTexture();
        pages.insert(texture.get());
        StepUntil([&] { return texture->IsDecoded(); }, 1);
        EXPECT_TRUE(texture->IsDecoded()) << page;
        Click("Next");
        Click("Next");
        Settle();
    }
    EXPECT_EQ(pages.size(), 3u);
}

TEST_F(TipsWindowTest, WithoutAPackNobodyIsLeftWaiting) {
    bundles->Provide("Tutorial/Other.asset", MakeTemplate("Other: {}"));
    for (const char* name : {"", "Missing", "Other"}) {
        Main().OpenTipsWindow(name);
        Step(4);
        EXPECT_FALSE(Main().IsDispTipsWindow()) << name;
    }
}

} // namespace
} // namespace Tamsel
