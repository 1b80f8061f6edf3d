/*
 * Checks how a number is written in digit sprites, and how a pop-up counter adds up, shows its
 * total, hides itself and can then be used again.
 */
#include "devtools/gallery/GaugeGallery.h"
#include "support/UiTest.h"
#include "ui/counters/UITMPNumberCtrl.h"
#include "util/text/UtilStringCtrl.h"

namespace Tamsel {
namespace {

class Counters : public Testing::UiTest {
protected:
    /// The pop-up of the gallery's page of gauges, which writes its count in digit sprites.
    Ref<UIPopCounterBase> MakeCounter() {
        return Show<UIPopCounterBase>(R"(
Healed:
  active: false
  text: ""
  UITMPNumberCtrl: {TMPText: .}
  AnimatorCtrl:
  Animator: {Pop: pop-in 0.2, Finish: wait 0.4 > rise 0.3}
  GalleryPopCounter: {anime: .}
)");
    }
    static std::string Shown(const Ref<UIPopCounterBase>& counter) { return counter->GetComponent<Text>()->GetText(); }
};

TEST_F(Counters, DigitsBecomeSpritesWithoutTheirSign) {
    UtilStringCtrl builder(64);
    // The digits 3, 0 and 5 each fill the {0} of the pattern; the minus has no sprite and is
    // dropped.
    UITMPNumberCtrl::MakeNumberText(builder, "<sprite name=\"h{0}\">", -305);
    EXPECT_EQ(builder.ToString(), "<sprite name=\"h3\"><sprite name=\"h0\"><sprite name=\"h5\">");
}

TEST_F(Counters, APopUpCountsToItsTotalAndFinishesOnlyOnceItStands) {
    const auto counter = MakeCounter();
    counter->Add(0);
    counter->Add(-5);
    // Neither zero nor a negative amount may bring up the pop-up.
    EXPECT_FALSE(counter->Owner().ActiveSelf());

    counter->Add(30);
    // The finish is asked for while the count is still running, so it has to wait: the pop-up is
    // active after 0.5 seconds, shows 30 after 1.1 and is gone after 2.1.
    counter->SetFinish();
    StepSeconds(0.5f);
    EXPECT_TRUE(counter->IsPoping());
    EXPECT_TRUE(counter->Owner().ActiveSelf());
    StepSeconds(0.6f);
    EXPECT_EQ(Shown(counter), "<sprite name=\"h3\"><sprite name=\"h0\">");
    StepSeconds(1);
    EXPECT_FALSE(counter->Owner().ActiveSelf());

    // A total after the finish starts again from nothing.
    counter->Add(4);
    StepSeconds(1.2f);
    // A total carried over from before would read 34 here.
    EXPECT_EQ(Shown(counter), "<sprite name=\"h4\">");
}

} // namespace
} // namespace Tamsel
