/*
 * Drives the toolkit's buttons with simulated presses and checks who is told, how often and in
 * what order. Listeners append a word to one shared list, and TakeHeard empties that list as it
 * returns it, so an expectation sees only what came since the last take. A check for an empty list
 * at the end of a test therefore covers every tap made since then.
 */
#include "engine/ui/controls/Button.h"
#include "support/UiTest.h"
#include "ui/buttons/UIButtonObjEx.h"
#include "ui/buttons/UITappableObject.h"
#include "ui/buttons/groups/UIButtonMultipleObj.h"
#include "ui/buttons/groups/UIExclusiveButtonsCtrl.h"
#include "ui/buttons/groups/UIRadioButtonObj.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolkitButtons : public Testing::UiTest {
protected:
    Action<> Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    void Hold(const Ref<Node>& node, float seconds) {
        Press(CenterOf(node));
        StepSeconds(seconds);
        Release();
    }

    std::vector<std::string> heard;
};

TEST_F(ToolkitButtons, OneListenerFiresOnceAndOnlyWhileInteractable) {
    const auto button = Show<UIButtonObj>(R"(
Go:
  use: Common/Button
  tap: silent
  UIButtonObj: {switch: .}
  UIDisplaySwitchSimple: {onObjects: Label}
)");
    button->SetListener(Note("old"));
    // A second listener replaces the first, so the one tap below is heard as "new" alone.
    button->SetListener(Note("new"));
    Tap(button->Owner());
    EXPECT_THAT(TakeHeard(), ElementsAre("new"));

    button->SetEnable(false);
    button->GetComponent<Button>()->Click();
    EXPECT_FALSE(button->Owner().Find("Label")->ActiveSelf());

    button->SetEnable(true);
    button->GetComponent<Button>()->OnClick.Add(Note("other"));
    // Disposing also silences "other", which was added to the button directly. The empty list
    // below covers the Click made while disabled as well.
    button->CTrl().Dispose();
    Tap(button->Owner());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ToolkitButtons, AHoldIsATapOrALongTapUnlessTheFingerLeaves) {
    const auto button = Show<UIButtonObjEx>("Go: {use: Common/Button, UIButtonObjEx: {ctrl: .}}");
    button->SetListener(Note("tap"));
    button->SetLongTapListener(Note("long"));
    // A press of 0.3 seconds is still a tap and one of 0.6 a long tap, and a single hold never
    // reports both.
    Hold(button->Owner(), 0.3f);
    Hold(button->Owner(), 0.6f);
    EXPECT_THAT(TakeHeard(), ElementsAre("tap", "long"));

    Press(CenterOf(button->Owner()));
    // The finger slides off to the screen's corner and stays down for a second, longer than a long
    // tap needs, yet neither listener may hear of it.
    MoveTo({5, 5});
    StepSeconds(1);
    Release();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ToolkitButtons, RepeatsQuickenUpToOneAFrameAndEndWithTheButton) {
    const auto button = Show<UIButtonObjEx>("Go: {use: Common/Button, UIButtonObjEx: {kind: Repeat}}");
    button->SetListener(Note("press"));
    Press(CenterOf(button->Owner()));
    Step(10);
    // The first ten frames give only three to five presses; after two more seconds of holding, ten
    // frames give ten.
    EXPECT_THAT(TakeHeard().size(), testing::AllOf(testing::Ge(3u), testing::Le(5u)));

    StepSeconds(2);
    heard.clear();
    Step(10);
    EXPECT_EQ(TakeHeard().size(), 10u);

    // The finger is still down, so switching the component off has to end the repeating, and
    // switching it on again must not resume it under the same press.
    button->SetEnabled(false);
    button->SetEnabled(true);
    Step(10);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ToolkitButtons, ATappableAreaReportsEachPressOnce) {
    using Event = UITappableObject::TapEvent;
    for (const bool longTaps : {true, false}) {
        const auto area = Show<UITappableObject>(fmt::format(
            "Area: {{size: 200, hit: true, UITappableObject: {{tapArea: ., enableLongTap: {}}}}}", longTaps));
        std::vector<Event> events;
        area->OnClickCallBack = [&](auto event) { events.push_back(event); };
        Tap(area->Owner());
        StepSeconds(0.5f);
        Hold(area->Owner(), 0.4f);
        // With long taps the hold of 0.4 seconds reports LongTap and, on release, Exit, but no
        // second Tap. Without them the same hold is a plain Tap.
        EXPECT_EQ(events, longTaps ? std::vector({Event::Tap, Event::LongTap, Event::Exit})
                                   : std::vector({Event::Tap, Event::Tap}));
        // Both rounds show their area on the same screen, so the first is put away before the
        // second takes its place.
        area->Owner().SetActive(false);
    }
}

TEST_F(ToolkitButtons, ExclusiveButtonsLockTheSelectedOne) {
    const Ref<Node> row = Show(R"(
Row:
  row: 10
  children: {Plain: Common/SmallButton, Wrapped: {use: Common/SmallButton, tap: silent}, Bare: {size: 80}}
)");
    UIExclusiveButtonsCtrl tabs;
    for (const Ref<Node>& tab : row->Children()) {
        tabs.Buttons.push_back({.Key = tab->Name(), .Button = tab});
    }
    tabs.OnSelected = [this](const std::string& key) { heard.push_back(key); };
    tabs.Ready(5);
    // Only two of the five taps are reported: Plain is selected from the start, the second tap on
    // Wrapped meets a locked button, and Bare has nothing to click.
    for (const char* name : {"Plain", "Wrapped", "Wrapped", "Bare", "Plain"}) {
        Tap(row->Find(name));
    }
    tabs.Dispose();
    Tap(row->Find("Wrapped"));
    EXPECT_THAT(heard, ElementsAre("Wrapped", "Plain"));
}

TEST_F(ToolkitButtons, RadioButtonsAreReusedUnderNewKeys) {
    const auto radio = Show<UIRadioButtonObj>(R"(
Radio:
  UIRadioButtonObj: {btnPrefab: Pattern, anchor: Row}
  children: {Row: {row: 10}, Pattern: {use: Common/SmallButton, tap: silent, active: false}}
)");
    radio->OnButtonClick = [this](int key) { heard.push_back(std::to_string(key)); };
    for (const int key : {1, 2, 3}) {
        radio->Add(key);
    }
    radio->Clear();
    const auto first = radio->Add(7);
    const auto second = radio->Add(8);
    // Key 7 becomes the selected one, so the tap on its button stays silent and only 8 is heard.
    radio->SetEnableId(7);
    Step();
    Tap(first->Owner());
    Tap(second->Owner());
    EXPECT_THAT(heard, ElementsAre("8"));
    // Three buttons were made for keys 1 to 3. Keys 7 and 8 take over two of them, so the row
    // still has three children and the third is left inactive.
    EXPECT_EQ(radio->Owner().Find("Row")->ChildCount(), 3);
    EXPECT_FALSE(radio->Owner().Find("Row")->Child(2)->ActiveSelf());
}

TEST_F(ToolkitButtons, ASideButtonReportsItselfBeforeTheCommonClick) {
    const auto button = Show<UIButtonMultipleObj>(R"(
Card:
  use: Common/Button
  UIButtonMultipleObj: {ctrl: ., btns: [[side, Side]]}
  children: {Side: {use: Common/SmallButton, pos: [0, 200]}}
)");
    button->SetListener(Note("common"));
    button->OnClickSeparate = [this](const auto& node) { heard.push_back(node._key); };
    Tap(button->Owner().Find("Side"));
    Tap(button->Owner());
    // The tap on the side button gives "side" and then "common"; the tap on the card itself adds
    // just "common".
    EXPECT_THAT(heard, ElementsAre("side", "common", "common"));
}

} // namespace
} // namespace Tamsel
