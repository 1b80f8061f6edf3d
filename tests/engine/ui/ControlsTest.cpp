/*
 * Drives buttons, toggles, sliders, scroll views, input fields and screen fades by touch, key and
 * call, then compares their callbacks and state. Show builds a control from a short text
 * definition and returns the node or the component asked for. Touches are given in screen
 * positions, and Middle is where a control without a position lies. Animations move on only as
 * frames are stepped, so durations come down to counts of frames of 1/30 s.
 */
#include "engine/core/Cell.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ScreenFade.h"
#include "engine/ui/graphics/Text.h"
#include "support/UiTest.h"

#include <cmath>

namespace Engine {
namespace {

using ControlsTest = Testing::UiTest;

constexpr Vec2 Middle{375, 667};

TEST_F(ControlsTest, AButtonSinksAndClicksOnlyWhileItAcceptsInput) {
    // The alpha key gives Root the CanvasGroup that holds the button back at the end of the test.
    const Ref<Button> button = Show<Button>("Root: {alpha: 1, children: {Go: {use: Common/Button}}}");
    int clicks = 0;
    int refusals = 0;
    button->OnClick.Add([&] { ++clicks; });
    button->OnRefused.Add([&] { ++refusals; });
    Press(Middle);
    EXPECT_LT(button->LookScale(), 1);
    Release();
    StepSeconds(0.5f);
    EXPECT_EQ(button->LookScale(), 1);
    EXPECT_EQ(clicks, 1);

    // A press that has left the button before its release is no click, so the count is still 1 at
    // the last check.
    Swipe(Middle, {0, 200});
    button->SetInteractable(false);
    Tap(Middle);
    // A locked button says that it turned the tap away; one that a group above holds back for now does not.
    EXPECT_EQ(refusals, 1);
    button->SetInteractable(true);
    button->Owner().Parent()->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 1);
}

TEST_F(ControlsTest, ARoundButtonTakesATapOnItsLabelAndOnlyWhereItHasOne) {
    const Ref<Node> row = Show(R"(
Row:
  size: [400, 200]
  button: true
  children:
    Labelled: {use: Common/IconButton, anchor: left, pos: [40, 0], label: Islands}
    Bare: {use: Common/IconButton, anchor: right, pos: [-40, 0]})");
    std::string clicks;
    for (const char* name : {"Labelled", "Bare", ""}) {
        // The empty name stands for the row itself, whose own button lies behind the other two.
        const Ref<Node> node = *name ? row->Find(name) : row;
        node->GetComponent<Button>()->OnClick.Add(
            [&clicks, name] { clicks += std::string(*name ? name : "Row") + " "; });
    }
    // The labels lie below the discs: where words are written they are part of their button; beside them, and
    // where no label is written, the row behind is tapped.
    const Vec2 words = CenterOf(row->Find("Labelled/Label"));
    Tap(words);
    Tap(words + Vec2(60, 0));
    Tap(CenterOf(row->Find("Bare/Label")));
    Tap(CenterOf(row->Find("Bare")));
    EXPECT_EQ(clicks, "Labelled Row Row Bare ");
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    const Ref<Node> tabs = Show("Tabs: {row: 0, ToggleGroup: {}, children: {T$n: {repeat: 2, use: Common/Tab}}}");
    std::string changes;
    for (const Ref<Node>& tab : tabs->Children()) {
        tab->GetComponent<Toggle>()->OnValueChanged.Add(
            [&, tab](bool on) { changes += tab->Name() + (on ? "+" : "-"); });
    }
    // The second tap on T1 reports nothing, since the group does not let its only chosen toggle go
    // off. The tap on T2 turns T1 off before T2 reports that it is on.
    for (const char* name : {"T1", "T1", "T2"}) {
        Tap(tabs->Find(name));
    }
    EXPECT_EQ(changes, "T1+T1-T2+");
    EXPECT_FALSE(tabs->Find("T1/Chosen")->ActiveSelf());
    EXPECT_TRUE(tabs->Find("T2/Chosen")->ActiveSelf());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    const Ref<Slider> slider = Show<Slider>("A: {use: Common/Slider, Slider: {maxValue: 10, wholeNumbers: true}}");
    std::vector<float> values;
    slider->OnValueChanged.Add([&](float value) { values.push_back(value); });
    // The press just right of the middle rounds to 5, and the drag far past the end stops at 10.
    // Lowering the maximum to 4 then pulls the value down and reports it, and a value of 1 fills a
    // quarter.
    Swipe(Middle + Vec2(3, 0), {900, 0}, 2);
    slider->SetMaxValue(4);
    slider->SetValue(1);
    EXPECT_THAT(values, testing::ElementsAre(5, 10, 4, 1));
    EXPECT_EQ(slider->Fill()->GetComponent<Image>()->FillAmount(), 0.25f);
}

TEST_F(ControlsTest, AScrollViewCoastsSpringsBackAndReports) {
    const Ref<ScrollView> view =
        Show<ScrollView>("A: {size: 400, scroll: vertical, children: {Content: {height: 4400}}}");
    const auto offset = [&] { return view->Content()->AnchoredPosition(); };
    float reported = -1;
    view->OnValueChanged.Add([&](Vec2 position) { reported = position.y; });
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);

    Swipe(Middle, {50, 150});
    StepUntil([&] { return view->Velocity() == Vec2(0); });
    EXPECT_EQ(offset().x, 0);
    // The finger moved 150, so an offset beyond 250 is due to coasting. Sideways the view stays at
    // 0, as it scrolls vertically only.
    EXPECT_GT(offset().y, 250);
    // Content of 4400 in a view of 400 leaves 4000 to scroll; the normalized position is 1 at the
    // top and 0 at the bottom.
    EXPECT_FLOAT_EQ(reported, 1 - offset().y / 4000);

    view->SetVerticalNormalizedPosition(0);
    Press(Middle);
    MoveTo(Middle + Vec2(0, 200));
    // Past the end the content follows the finger by less than its 200, and it stays there until
    // the release lets it spring back to 4000.
    EXPECT_GT(offset().y, 4020);
    EXPECT_LT(offset().y, 4150);
    Release();
    StepSeconds(2);
    EXPECT_NEAR(offset().y, 4000, 0.02f);

    view->SetMovement(ScrollMovement::Clamped);
    Swipe(Middle, {0, 200});
    EXPECT_NEAR(offset().y, 4000, 0.02f);
}

TEST_F(ControlsTest, AScrollViewMeasuresRowsThatWereJustAddedAndRestsShortContentAtItsPivot) {
    const Ref<ScrollView> view = Show<ScrollView>("A: {size: 400, scroll: vertical, children: {Content: {column: 0}}}");
    Swipe(Middle, {0, -150});
    StepSeconds(2);
    EXPECT_NEAR(view->Content()->AnchoredPosition().y, 0, 0.02f);

    view->Content()->AddChild("Row")->SetSize({100, 1000});
    // No step comes between adding the row and this call, so the new height must be measured here:
    // 1000 - 400 = 600. With the old, empty content the offset would stay at 0.
    view->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(view->Content()->AnchoredPosition().y, 600, 0.02f);
}

TEST_F(ControlsTest, AnInputFieldKeepsOnlyWhatItsSettingsAllow) {
    // The limit counts characters, not bytes: each of these takes three bytes in UTF-8. Integer
    // turns the full-width ２ into 2 and drops the letter and any minus that is not in front. Of
    // the two multi-line kinds, only the second keeps a typed newline.
    const std::array<const char*, 3> cases[] = {
        {"characterLimit: 3", "あいうえ", "あいう"},
        {"contentType: Integer", "-1a２-3", "-123"},
        {"lineType: MultiLineSubmit", "a\nb\t", "ab"},
        {"lineType: MultiLineNewline", "a\nb", "a\nb"},
    };
    for (const auto& [settings, typed, kept] : cases) {
        const auto field = Show<InputField>(fmt::format("A: {{use: Common/InputField, InputField: {{{}}}}}", settings));
        Tap(Middle);
        Type(typed);
        EXPECT_EQ(field->GetText(), kept) << settings;
    }
}

TEST_F(ControlsTest, AnInputFieldComposesEditsAndLetsGoOfTheKeyboard) {
    const Ref<InputField> field = Show<InputField>("A: {use: Common/InputField, InputField: {text: <b>}}");
    std::vector<std::string> ended;
    field->OnEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    field->Focus();
    InputQueue::Compose("にほん");
    // While text is being composed, Backspace must not reach the text already in the field. The
    // composition shows in the text component but is not part of GetText yet.
    PressKey(Key::Backspace);
    EXPECT_EQ(field->TextComponent()->PlainText(), "<b>にほん");
    EXPECT_EQ(field->GetText(), "<b>");

    Type("日本");
    // The caret moves between the two typed characters, so Backspace removes 日 and the paste puts
    // 絵 in its place.
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Input::SetClipboard("絵");
    PressKey(Key::Paste);
    PressKey(Key::Enter);
    Type("ignored");

    field->Focus();
    InputQueue::Compose("だ");
    Step();
    // Leaving the field by a tap elsewhere takes the open composition into the text before the end
    // is reported. Deactivating the field, below, reports an end too.
    Tap(Vec2(0));
    field->Focus();
    field->Owner().SetActive(false);
    EXPECT_THAT(ended, testing::ElementsAre("<b>絵本", "<b>絵本だ", "<b>絵本だ"));
    EXPECT_FALSE(Input::IsEnteringText());
}

TEST_F(ControlsTest, TheBackKeyLetsGoOfAFieldAndGoesBackUnlessAKeyboardIsToBePutAway) {
    const Ref<InputField> field = Show<InputField>("A: {use: Common/InputField}");
    for (const bool showsKeyboard : {false, true}) {
        InputQueue::SetTextDevice({.showsKeyboard = showsKeyboard});
        field->Focus();
        Step();
        ASSERT_TRUE(Input::IsEnteringText());
        // The key is queued and followed by exactly one step, so BackPressed is read in the frame
        // in which the field lets go.
        InputQueue::PressKey(Key::Back);
        Step();
        EXPECT_FALSE(Input::IsEnteringText()) << showsKeyboard;
        EXPECT_EQ(Input::BackPressed(), !showsKeyboard) << "the same frame";
    }
}

TEST_F(ControlsTest, AFadeTurnsAroundWhereItIsAndBlocksOnlyWhileItShows) {
    const Ref<ScreenFade> fade = Show<ScreenFade>("A: {use: Common/ScreenFade}");
    std::string done;
    fade->FadeIn(1, [&] { done += "in"; });
    StepSeconds(0.5f);
    EXPECT_NEAR(fade->GetComponent<Image>()->Alpha(), 0.5f, 0.04f);
    // The fade out begins at about 0.5, not at 1, so it needs only half of its second and is done
    // within 0.6 s. The fade in that it replaces never calls back.
    fade->FadeOut(1, [&] { done += "out"; });
    StepSeconds(0.6f);
    EXPECT_EQ(done, "out");
    EXPECT_FALSE(fade->GetComponent<Image>()->IsEnabled());
}

TEST_F(ControlsTest, AFadeOfWholeFramesTakesThoseFramesEachWay) {
    const Ref<ScreenFade> fade = Show<ScreenFade>("A: {use: Common/ScreenFade}");
    // The first step comes in the frame after the call; a fade of 0.3 s then takes nine frames of 1/30 s either
    // way, however its steps round.
    for (const float seconds : {0.3f, 0.1f, 0.7f}) {
        // The quotient may fall just below a whole number in floating point, and cutting it off
        // would lose a frame; 0.7 s has to give 21.
        const int frames = static_cast<int>(std::lround(seconds / FrameSeconds));
        for (const bool covers : {true, false}) {
            SCOPED_TRACE(fmt::format("{} s, {}", seconds, covers ? "covering" : "uncovering"));
            int ended = 0;
            covers ? fade->FadeIn(seconds, [&] { ended = Time::FrameCount(); })
                   : fade->FadeOut(seconds, [&] { ended = Time::FrameCount(); });
            const int begun = Time::FrameCount();
            // The two spare frames let a fade that ends late show by how much, instead of leaving
            // ended at 0.
            Step(frames + 2);
            EXPECT_EQ(ended - begun, frames);
            EXPECT_EQ(fade->Range(), covers ? 1 : 0);
        }
    }
}

// Flag and cell are taken by value, yet their copies share state with the test's, so they stay
// valid in the frame and the test can read the result.
Routine NoteTheFrame(Flag ended, Cell<int> frame) {
    co_await Until(ended);
    frame.Set(Time::FrameCount());
}

TEST_F(ControlsTest, AFadeEndsBeforeTheRoutinesOfItsLastFrameAndAtOnceWhereItAlreadyIs) {
    const Ref<ScreenFade> fade = Show<ScreenFade>("A: {use: Common/ScreenFade}");
    const Flag ended;
    const Cell<int> seen;
    // Started before the fade, as a scene move that waits for its cover.
    StartDetached(NoteTheFrame(ended, seen));
    const RoutineHandle fading = fade->FadeIn(0.2f, ended.Setter());
    int covered = 0;
    while (fade->Range() < 1 && covered < 100) {
        EXPECT_TRUE(fading.IsRunning());
        Step();
        covered = Time::FrameCount();
    }
    // The waiting routine was started first, so it can see the flag in the frame that reaches 1
    // only if the fade ends before that frame's routines run.
    EXPECT_EQ(*seen, covered);
    EXPECT_FALSE(fading.IsRunning());

    std::string done;
    // The cover is already complete, so the callback runs within the call and the handle has
    // nothing left to run.
    EXPECT_FALSE(fade->FadeIn(0.2f, [&] { done += "in"; }).IsRunning());
    EXPECT_EQ(done, "in");
    fade->FadeOut(0.2f, [&] { done += "out"; });
    // Deactivating drops the fade out before it has moved: its callback never runs, and the cover
    // remains at 1 after the node comes back.
    fade->Owner().SetActive(false);
    fade->Owner().SetActive(true);
    StepSeconds(0.5f);
    EXPECT_EQ(done, "in");
    EXPECT_EQ(fade->Range(), 1);
}

} // namespace
} // namespace Engine
