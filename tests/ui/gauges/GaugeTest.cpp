/*
 * Checks how bars, box rows and the experience gauge move from an old value to a new one. Most
 * tests change a value, step a part of the animation and read the gauge, then let it end and read
 * it again. Values set without a step between them fall into the same frame, which matters for
 * what is allowed to play.
 */
#include "devtools/gallery/GalleryHPBar.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Text.h"
#include "support/UiTest.h"
#include "ui/gauges/UIBarImageCtrl.h"
#include "ui/gauges/UIUserExpObj.h"

namespace Tamsel {
namespace {

using GaugeTest = Testing::UiTest;

TEST_F(GaugeTest, ADropEndsARise) {
    const auto gauge =
        Show<UIBarImageCtrl>("Bar: {use: Common/Gauge, amount: 0.2, UIBarImageTweenCtrl: {gauge: Fill}}");
    gauge->SetGaugeRatio(0.8f);
    StepSeconds(1);
    // The rise from 0.2 to 0.8 is halfway after a second: 0.2 + 0.6 / 2 = 0.5.
    EXPECT_NEAR(gauge->GaugeRatio(), 0.5, 0.02);
    // The drop arrives in the middle of the rise, which must not go on and pull the gauge back
    // towards 0.8.
    gauge->SetGaugeRatio(0.3f);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(gauge->GaugeRatio(), 0.3f);
}

TEST_F(GaugeTest, QuickHitsLeaveOneTrailAndAHitThatIsHealedBackLeavesNone) {
    const auto bar = Show<GalleryHPBar>(
        "Bar: {use: Gauges/Health, GalleryHPBar: {hpGauge: Fill, hpGaugeBackGround: Trail, label: Label}}");
    bar->Change(-30);
    // Hit and heal cancel out before a frame has passed, so no trail may start.
    bar->Change(30);
    EXPECT_FALSE(bar->IsPlaying());
    EXPECT_EQ(bar->hpGauge(), 1);

    bar->Change(-30);
    Step(2);
    bar->Change(-20);
    // The front gauge falls at once, by 0.3 and then 0.2, while the trail still stands at the full
    // value from before the first hit.
    EXPECT_EQ(bar->hpGauge(), 0.5f);
    EXPECT_EQ(bar->hpBack(), 1);
    StepUntil([&] {
        // The trail is checked in every frame, since it may come down to the front gauge but never
        // pass below it.
        EXPECT_GE(bar->hpBack(), 0.5f);
        return !bar->IsPlaying();
    });
    EXPECT_EQ(bar->hpBack(), 0.5f);

    bar->Change(25);
    // A heal first leaves the front gauge where it was; locking the bar ends the wait and shows
    // 0.5 + 0.25 at once.
    EXPECT_EQ(bar->hpGauge(), 0.5f);
    bar->SetLock(true);
    EXPECT_EQ(bar->hpGauge(), 0.75f);
}

TEST_F(GaugeTest, ABarWithoutATrailShowsAHealAtOnce) {
    // With nothing for the front gauge to follow, waiting at the old value would hide the heal for good.
    const auto bar = Show<GalleryHPBar>("Bar: {use: Gauges/Health, GalleryHPBar: {hpGauge: Fill, label: Label}}");
    bar->Change(-50);
    EXPECT_FLOAT_EQ(bar->hpGauge(), 0.5f);
    bar->Change(30);
    EXPECT_FLOAT_EQ(bar->hpGauge(), 0.8f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(bar->hpGauge(), 0.8f);
    bar->Change(-40);
    EXPECT_FLOAT_EQ(bar->hpGauge(), 0.4f) << "the next hit starts from what the bar shows";
}

TEST_F(GaugeTest, OnlyBoxesThatChangePlay) {
    const auto gauge = Show<UIUnitGaugeCtrlBase>("Boxes: {use: Gauges/Boxes, UIBoxGaugeCtrl: {limit: 3}}");
    gauge->SetLimit(8);
    // A box that is begun counts as lit, so 1.5 lights two and 2.5 all three. The limit of 8 adds
    // no boxes to the three. At 2.5 only the third box changes and plays Full, while the first two
    // stay in On.
    for (const auto& [ratio, expected] : {std::pair(1.5f, "OnOnOff"), {2.5f, "OnOnFull"}, {1.0f, "OnOffOff"}}) {
        gauge->SetGaugeRatio(ratio);
        std::string states;
        for (const auto& box : gauge->Owner().GetComponentsInChildren<Animator>()) {
            states += box->CurrentState().name;
        }
        EXPECT_EQ(states, expected);
    }
}

TEST_F(GaugeTest, ExperienceEndsOnTheRightLevelAndEndsOnce) {
    const auto gauge = Show<UIUserExpObj>("Rank: {use: Gauges/Experience}");
    // Levels 1 to 4 begin at 0, 100, 200 and 300. Higher levels get 300 again, which makes 4 the
    // last level, shown with "-" for the next border.
    gauge->FindBorder = [](ExpBorder& border) { border.BorderExp = (std::min(border.Level, 4) - 1) * 100; };
    const auto read = [&](const char* name) {
        return gauge->Owner().FindDescendant(name)->GetComponent<Text>()->GetText();
    };
    struct Case {
        int before, after;
        bool skips;
        const char* shown;
    };
    for (const Case& test : {Case{50, 260, false, "3 60/100"},
                             {50, 260, true, "3 60/100"},
                             {250, 300, false, "4 0/-"},
                             {300, 320, false, "4 20/-"},
                             {50, 50, false, "1 50/100"}}) {
        // The ratio holds the level and its filled part: 50 points give 1.5 and 250 give 3.5. An
        // end of 260 lies 60 points into level 3, hence "3 60/100".
        gauge->SetExpDto(
            UserExpDto{.AfterExp = test.after, .BeforeExp = test.before, .BeforeRatio = 1 + test.before / 100.0f});
        gauge->Ready();
        gauge->Play(0.2f);
        int ends = 0;
        // The listener is added after Play, so an end raised inside Play would be missed, even in
        // the last case, where nothing is gained.
        gauge->OnAnimationEnd().Add([&] { ++ends; });
        if (test.skips) {
            gauge->Skip();
        }
        StepSeconds(3);
        EXPECT_EQ(read("Level") + " " + read("Exp") + "/" + read("Next"), test.shown);
        EXPECT_EQ(ends, 1);
    }
}

} // namespace
} // namespace Tamsel
