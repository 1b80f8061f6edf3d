/*
 * Checks which tutorial steps count as ended. That depends on the server's record, on the player's
 * setting for tutorials and on the steps cleared since. Clearing a step ends it locally, and for
 * some steps it also sends a request.
 */
#include "userdata/TutorialManager.h"
#include "app/main/GameMainManager.h"
#include "support/MainSceneTest.h"
#include "support/ScriptedNetwork.h"

namespace Tamsel {
namespace {

using TutorialManagerTest = Testing::MainSceneTest;

TEST_F(TutorialManagerTest, StepsFollowTheServersRecordAndOnlySomeAreReported) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Before the record is loaded a step already counts as ended, yet the introduction is still
    // called for.
    EXPECT_TRUE(tutorial->IsEnd(TutorialId::Review));
    EXPECT_TRUE(tutorial->NeedsIntroduction());

    network->answers["api/user/tutorialstatus"] = R"({"tutorialStatus":{"shouldGoReview":true,"shouldGoGacha":true}})";
    RunToEnd(tutorial->LoadAndWait());
    EXPECT_FALSE(tutorial->NeedsIntroduction());
    EXPECT_FALSE(tutorial->IsEnd(TutorialId::Gacha));
    Main().ApplicationSettingManager()->SetTutorialOn(false);
    // Switching tutorials off ends the gacha step although the record still asks for it; the
    // review step ignores the setting.
    EXPECT_TRUE(tutorial->IsEnd(TutorialId::Gacha));
    EXPECT_FALSE(tutorial->IsEnd(TutorialId::Review));

    network->sent.clear();
    tutorial->Clear(TutorialId::Gacha);
    tutorial->Clear(TutorialId::Review);
    EXPECT_TRUE(tutorial->IsEnd(TutorialId::Review));
    // Both steps were cleared, but just the review has a request of its own.
    EXPECT_THAT(network->sent, testing::ElementsAre(R"(POST api/user/updatereview "")"));
}

TEST_F(TutorialManagerTest, TheNameIsTheLastStepOfTheIntroductionAndStrangeStepsAreOpen) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    network->answers["api/user/tutorialstatus"] = R"({"tutorialStatus":{"shouldInputName":true}})";
    RunToEnd(tutorial->LoadAndWait());
    EXPECT_TRUE(tutorial->NeedsIntroduction());
    tutorial->Clear(TutorialId::NameEntry);
    EXPECT_FALSE(tutorial->NeedsIntroduction());

    // A number without a named step counts as open, and clearing it sends nothing.
    constexpr auto Unknown = static_cast<TutorialId>(10);
    EXPECT_FALSE(tutorial->IsEnd(Unknown));
    network->sent.clear();
    tutorial->Clear(Unknown);
    tutorial->Clear(TutorialId::IntroBattle);
    EXPECT_THAT(network->sent, testing::ElementsAre(R"(POST api/user/updateintrobattle "")"));
}

TEST_F(TutorialManagerTest, WithTutorialsOffOnlyTheGuidedStepsCountAsEnded) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    network->answers["api/user/tutorialstatus"] =
        R"({"tutorialStatus":{"shouldGoGacha":true,"shouldGoParty":true,"shouldShowAutoOrganize":true,
            "shouldGoHome":true,"shouldSkillTree":true,"shouldShowStance":true}})";
    RunToEnd(tutorial->LoadAndWait());
    Main().ApplicationSettingManager()->SetTutorialOn(false);
    using enum TutorialId;
    for (const TutorialId step : {Gacha, Party, AutoOrganize, PrologueEnd}) {
        EXPECT_TRUE(tutorial->IsEnd(step)) << EnumToString(step);
    }
    // The record asks for these two as well, and the setting must not hide them.
    for (const TutorialId step : {ResonanceBoard, Stance}) {
        EXPECT_FALSE(tutorial->IsEnd(step)) << EnumToString(step);
    }
}

} // namespace
} // namespace Tamsel
