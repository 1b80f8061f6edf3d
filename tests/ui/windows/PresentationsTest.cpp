/*
 * Checks presentations laid over the game: the illustration show, the review prompt, a picture
 * loaded from a bundle and the bonus labels. Most tests start a routine or a load, let it settle,
 * act as the player would and look at what is left on screen.
 */
#include "app/main/GameMainManager.h"
#include "engine/host/Device.h"
#include "engine/ui/graphics/Image.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "support/Masters.h"
#include "support/WindowTest.h"
#include "ui/dialog/Review.h"
#include "ui/factories/IncreaseDispFactory.h"
#include "ui/text/UITextCtrlObj.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "ui/windows/units/CmnABImageDisp.h"

namespace Tamsel {
namespace {

using Presentations = Testing::WindowTest;

TEST_F(Presentations, AnIllustrationRefusesTheBackKeyAndWaitsForATap) {
    const RoutineHandle showing = Main().StartRoutine(Main().ShowSpecialIllustGet({ItemCategory::CharacterIllust, 1}));
    // The long wait also shows that the presentation does not end by itself before the back key is
    // tried.
    StepSeconds(5);
    PressBack();
    Settle();
    EXPECT_TRUE(showing.IsRunning());

    Click("Dimmer");
    Settle();
    EXPECT_FALSE(showing.IsRunning() || OverlapWindowCtrl::Busy());
}

TEST_F(Presentations, AnIllustrationsTemplateWithoutItsPartsLeavesNothingBehind) {
    const auto bare = MakeTemplate("Bare: {AnimatorCtrl: }");
    // The routine must still come to its end and give up the busy state, or later windows would
    // find it held.
    RunToEnd(Main().ShowSpecialIllustGet({ItemCategory::CharacterIllust, 1}, bare->Root()));
    Step();
    EXPECT_FALSE(OverlapWindowCtrl::Busy());
}

TEST_F(Presentations, TheReviewPromptOpensTheStoreOnlyForYes) {
    int opened = 0;
    Device::SetUrlOpener([&](const std::string&) { return ++opened > 0; });
    // No comes first, so the count is still 0 when the second prompt opens and just Yes raises it
    // to 1.
    for (const char* answer : {"Buttons/No", "Buttons/Yes"}) {
        Main().StartRoutine(Review::OpenConfirm(Main().WndAnchor()));
        Settle();
        EXPECT_EQ(opened, 0);
        Click(answer);
        Settle();
    }
    EXPECT_EQ(opened, 1);
}

TEST_F(Presentations, ADownloadedPictureStaysWhenItIsAskedForAgain) {
    bundles->Provide("Banner.png", Resources::Load<Sprite>("Common/Star"));
    const auto picture = Make<CmnABImageDisp>("Banner: {image: ~, CmnABImageDisp: {image: .}}");
    picture->Load("Banner.png");
    Settle();
    // Asking for the name already loaded must not leave the image disabled.
    picture->Load("Banner.png");
    Settle();
    EXPECT_TRUE(picture->GetComponent<Image>()->IsEnabled());
}

TEST_F(Presentations, BonusLabelsNeedAnEventWithBonuses) {
    // Group 7 has a rate for character 10001 alone, so 10002 gets no label; group 8 has no rows at
    // all.
    Testing::UseMasters("WorldItemIncreaseRateMaster: {GroupId: 7, CharacterId: 10001, Rate: 50}");
    const Ref<IncreaseDispFactory> labels = Main().IncreaseDispFactory();
    labels->SetEvent(7);
    EXPECT_FALSE(labels->UseIncrease(Main().WndAnchor(), 10002));
    EXPECT_TRUE(labels->UseIncrease(Main().WndAnchor(), 10001));
    EXPECT_TRUE(Shows("50"));
    labels->SetEvent(8);
    EXPECT_FALSE(labels->Use(Main().WndAnchor(), 10));
}

} // namespace
} // namespace Tamsel
