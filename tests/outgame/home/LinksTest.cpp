/*
 * Builds link buttons and blocking overlays from inline node descriptions, lets frames run, and
 * checks which buttons accept a press and which overlays are gone. The links differ in kind and
 * timing, so each expectation turns on one of those two.
 */
#include "outgame/home/links/UIBlockLinkHomeButton.h"
#include "outgame/home/links/UIItemLinkHomeButton.h"

#include "app/main/GameMainManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/PlayerTest.h"

namespace Tamsel::Home {
namespace {

// The test player's next quest lies before the events, so a link that waits for the event map stays shut.
class HomeLinksTest : public Testing::PlayerTest {
protected:
    // The item stays the same for each call, so two results can differ only through kind or
    // timing. Doubled braces are fmt escapes and come out as single ones.
    Ref<Button> ItemLink(std::string_view kind, std::string_view timing = "None") {
        return Make(fmt::format("Link:\n  UIItemLinkHomeButton: {{_itemCategory: GrowthItem, _itemId: 3001, "
                                "_linkType: {}, _timing: {}}}\n",
                                kind, timing))
            ->GetComponent<Button>();
    }
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }
};

TEST_F(HomeLinksTest, AnItemLinkOpensOnlyForALinkOfItsKindThatItsTimingAllows) {
    const Ref<Button> buy = ItemLink("Buy");
    const Ref<Button> use = ItemLink("Use");
    const Ref<Button> early = ItemLink("Buy", "Event");
    Step();
    EXPECT_TRUE(buy->IsInteractable());
    EXPECT_FALSE(use->IsInteractable()) << "the item has no link to where it is used";
    EXPECT_FALSE(early->IsInteractable());
}

TEST_F(HomeLinksTest, ABlockGoesOnceItsConditionHoldsAndOtherwiseTellsWhy) {
    // The alpha byte 80 is 128 of 255, about 0.502, which is where the 0.5 with a tolerance of
    // 0.01 below comes from.
    const Ref<Node> open = Make("Open:\n  Image: {color: \"#ff000080\"}\n  UIBlockLinkHomeButton: {_timing: None}\n");
    const Ref<Node> shut = Make("Shut:\n  Image: {color: \"#ff000080\"}\n  UIBlockLinkHomeButton: {_timing: Event, "
                                "_unlinkTextKey: UnLinkWarning}\n");
    StepSeconds(0.5f);
    EXPECT_FALSE(open) << "the button beneath is free";
    // An assertion, because the lines below reach through this reference and must not run if the
    // block has gone.
    ASSERT_TRUE(shut);
    EXPECT_NEAR(shut->GetComponent<Image>()->GetColor().a, 0.5f, 0.01f) << "its own colour again";
    // A shut block still takes presses: the click is what brings up its warning.
    ASSERT_TRUE(shut->GetComponent<Button>()->IsInteractable());
    shut->GetComponent<Button>()->Click();
    Step();
    EXPECT_TRUE(Shows(GameMainManager::GetCommonTxt("UnLinkWarning")));
}

} // namespace
} // namespace Tamsel::Home
