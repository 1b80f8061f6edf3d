/*
 * Opens the window that asks before an item is spent and checks its texts and the answer it
 * reports. Ask does the whole round: it opens the window, reads it, presses a button or closes it,
 * and returns what the callback got. The window belongs to the home screen's common part, which
 * the fixture therefore loads first.
 */
#include "outgame/equipment/inventory/ItemConsumptionWindow.h"
#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemIDEx.h"
#include "outgame/home/common/HomeCommon.h"
#include "support/PlayerTest.h"
#include "ui/windows/CommonInfoWindow.h"

namespace Tamsel {
namespace {

const ItemID Gems = ItemID::Gem(GemCategory::Free);

class ItemConsumptionWindowTest : public Testing::PlayerTest {
protected:
    ItemConsumptionWindowTest() { Finish(Home::HomeCommon::LoadIfNecessary()); }

    /// Asks for 30 gems and answers with `press`, or closes the window without an answer for none.
    std::optional<bool> Ask(std::optional<std::string> press) {
        // Starts empty, so that a callback that never ran differs from one that said no. The
        // callback writes to this local variable, so the answer has to arrive before Ask returns.
        std::optional<bool> answer;
        Home::HomeCommon::Instance()->OpenStandaloneItemConsumptionWindow(Gems, 30,
                                                                          [&answer](bool yes) { answer = yes; });
        StepSeconds(1);
        EXPECT_TRUE(Shows(Format("Use {0}?", ItemIDEx::GetName(Gems)))) << "the caption names the item";
        EXPECT_TRUE(Shows("30 / 100")) << "the number against bought and free gems";
        if (press) {
            Click(*press);
        } else {
            Main().InfoWnd()->Close(true);
        }
        StepSeconds(1);
        return answer;
    }
    static bool Shows(std::string_view part) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->Owner().ActiveInHierarchy() && text->PlainText().find(part) != std::string::npos;
        });
    }
    // Compares the whole text, unlike Shows, because a short label such as "No" could also occur
    // inside another text. A label that is not found is recorded as a failure, and the test goes
    // on.
    static void Click(std::string_view words) {
        for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
            if (text->Owner().ActiveInHierarchy() && text->PlainText() == words) {
                text->Owner().GetComponentInParent<Button>()->Click();
                return;
            }
        }
        ADD_FAILURE() << "no " << words;
    }
};

TEST_F(ItemConsumptionWindowTest, OnlyYesAgrees) {
    EXPECT_EQ(Ask("Yes"), std::optional(true));
    EXPECT_EQ(Ask("No"), std::optional(false));
    // Closing has to report false. An empty result would mean that the caller was left without an
    // answer.
    EXPECT_EQ(Ask(std::nullopt), std::optional(false)) << "closed without an answer";
}

} // namespace
} // namespace Tamsel
