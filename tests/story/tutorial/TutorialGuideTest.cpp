/*
 * Plays tutorial guides through their manager, scene and interface, and checks taps, waits,
 * balloons, pictures and the record of guides already shown. Start is run to its end as a routine,
 * and a few frames then let the guide's scene appear and its script advance. Ui looks the
 * interface up among the roots of that scene. A script of a test's own has to be provided before
 * Start, under the number that the guide's row names. A guide played to its end is recorded with
 * the player, while one that could not play leaves no record.
 */
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/scene/TutorialGuides.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/assets/PackedBundles.h"
#include "story/talk/TalkUI.h"
#include "story/tutorial/ImageWindow.h"
#include "story/tutorial/TutorialMasterTable.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "story/tutorial/guide/TutorialGuideScene.h"
#include "support/ExpectedErrors.h"
#include "support/OnlineGameTest.h"
#include "support/PlayerTest.h"
#include "userdata/UserData.h"

namespace Tamsel {
namespace {

class TutorialGuideTest : public Testing::PlayerTest {
protected:
    // Gives the first guide interface found under the scene's roots, or null when there is none,
    // so callers assert the result before they use it.
    static Ref<TutorialGuideUI> Ui() {
        for (const Ref<Node>& root : Scenes::RootsOf(TutorialGuideManager::SceneName)) {
            if (const auto ui = root->GetComponentInChildren<TutorialGuideUI>()) {
                return ui;
            }
        }
        return nullptr;
    }

    /// Puts the script where the guide of that number is looked for.
    void Provide(int id, std::shared_ptr<TutorialGuideScript> script) {
        // The bundle's key begins at "Tutorial/", so whatever ScriptPath puts before that is cut
        // off. A path without that part would make substr throw, since npos lies past its end.
        const std::string path = TutorialGuideScene::ScriptPath(id);
        bundles->Provide(path.substr(path.find("Tutorial/")), std::move(script));
    }

    // The condition is a first visit to Home, so a guide made from this row is recorded under
    // "Home", the key that the tests look up afterwards.
    static TutorialMaster Guide(int id) {
        return {.Id = 1, .Scene = SceneID::Home, .GuideId = id, .ConditionType = TutorialConditionType::FirstTime};
    }
};

TEST_F(TutorialGuideTest, AMessageTakesTwoTapsAndAWaitEndsWhenItsTagIsReleased) {
    EXPECT_FALSE(TutorialGuideManager::IsPlaying());
    TutorialGuideManager::ResetWait(WaitTag::シーン読み込み); // nothing to release
    RunToEnd(TutorialGuideManager::Start(Guide(1)));
    EXPECT_TRUE(TutorialGuideManager::IsPlaying());
    EXPECT_TRUE(TutorialGuides::Get().IsPlaying()) << "the scene manager and the back key see the guide";
    Step(3);
    const Ref<TutorialGuideUI> ui = Ui();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->Screen->ActiveSelf());
    ui->ScreenButton->OnClick();
    Step(2);
    EXPECT_FALSE(ui->Talk->IsTalking()) << "the first tap shows the whole text";
    EXPECT_FALSE(TutorialGuideManager::IsWait(WaitTag::シーン読み込み));
    // The text is complete by now, so this second tap ends the message and the script goes on to
    // its wait step.
    ui->ScreenButton->OnClick();
    Step(3);
    EXPECT_TRUE(TutorialGuideManager::IsWait(WaitTag::シーン読み込み));
    EXPECT_TRUE(TutorialGuideManager::IsPlaying());

    TutorialGuides::Get().SceneLoaded(); // as the scene manager does once a scene has loaded
    Step(3);
    EXPECT_FALSE(TutorialGuideManager::IsPlaying());
    EXPECT_FALSE(TutorialGuides::Get().IsPlaying());
    EXPECT_FALSE(Scenes::IsValid(TutorialGuideManager::SceneName));
    // DispTutorialYet is true once the guide has been recorded as shown, not while it is still to
    // come.
    EXPECT_TRUE(Player().DispTutorialYet("Home")) << "a first-visit guide is shown once";
}

TEST_F(TutorialGuideTest, AGuideWithoutAScriptEndsAndLetsTheNextOneStart) {
    // Nothing is provided for number 99. The guide still starts, and ends by itself within the
    // frames below; the second Start shows that nothing of it is left to block the next one.
    RunToEnd(TutorialGuideManager::Start(Guide(99)));
    Step(4);
    EXPECT_FALSE(TutorialGuideManager::IsPlaying());
    EXPECT_FALSE(Player().DispTutorialYet("Home")) << "a guide that could not play may come again";
    RunToEnd(TutorialGuideManager::Start(Guide(1)));
    Step(3);
    EXPECT_TRUE(TutorialGuideManager::IsPlaying());
}

TEST_F(TutorialGuideTest, AGuideStopsAtAControlThatIsNotThereAndLeavesTheScreenUsable) {
    // Were the wait after the tap played, its catcher would hold the screen until a screen that never opens.
    auto script = std::make_shared<TutorialGuideScript>();
    script->Datas = {
        {.Type = GuideType::Tap,
         .Message = "Tap the gate.",
         .ButtonInfo = {.Path = "Nowhere/Gate"},
         .ScreenInfo = {.IsInterruptTap = false}},
        {.Type = GuideType::Wait, .WaitInfo = {.Tag = WaitTag::ステージ演出}},
    };
    Provide(50, script);
    // The error has to be announced, because SettleLoggedErrors complains about any logged error
    // that no expected text matches.
    Testing::ExpectLoggedError("Nowhere/Gate is not found");
    RunToEnd(TutorialGuideManager::Start(Guide(50)));
    StepUntil([] { return !TutorialGuideManager::IsPlaying(); }, 10);
    EXPECT_FALSE(TutorialGuideManager::IsWait(WaitTag::ステージ演出));
    // IsPlaying turns false before the scene is gone, so the scene gets two more frames to be
    // removed.
    Step(2);
    EXPECT_FALSE(Scenes::IsValid(TutorialGuideManager::SceneName));
    EXPECT_FALSE(Player().DispTutorialYet("Home")) << "the guide may play again once its control is there";
}

TEST_F(TutorialGuideTest, AGuideStartedAsTheLastOneEndsPlaysInASceneOfItsOwn) {
    RunToEnd(TutorialGuideManager::Start(Guide(1)));
    Step(3);
    // The first guide's scene goes at the end of the frame; the next guide must not be played in it.
    TutorialGuideManager::Exit();
    RunToEnd(TutorialGuideManager::Start(Guide(1)));
    Step(3);
    EXPECT_TRUE(TutorialGuideManager::IsPlaying());
    const Ref<TutorialGuideUI> ui = Ui();
    ASSERT_TRUE(ui);
    // An interface that merely exists is not enough; the balloon's whole chain of parents must be
    // active for the player to see it.
    EXPECT_TRUE(ui->Talk->Owner().ActiveInHierarchy());
}

TEST_F(TutorialGuideTest, EachStepPutsItsBalloonAtItsAnchorOverTheScreenThatItAsksFor) {
    auto script = std::make_shared<TutorialGuideScript>();
    script->Datas = {
        {.Type = GuideType::Message, .Message = "Low.", .BalloonAnchor = 0, .ScreenInfo = {.IsInvisibleScreen = true}},
        {.Type = GuideType::Message,
         .Message = "High.",
         .BalloonAnchor = 1,
         .ScreenInfo = {.IsInvisibleScreen = false}},
    };
    Provide(52, script);
    RunToEnd(TutorialGuideManager::Start(Guide(52)));
    Step(3);
    const Ref<TutorialGuideUI> ui = Ui();
    ASSERT_TRUE(ui);
    const Ref<Image> catcher = ui->Screen->GetComponent<Image>();
    EXPECT_EQ(catcher->GetColor().a, 0) << "a step may leave its catcher unseen";
    EXPECT_EQ(ui->Talk->Owner().Parent()->Name(), "Low");
    // One tap completes the text of the first message and the other moves on to the second step.
    for (int tap = 0; tap < 2; ++tap) {
        ui->ScreenButton->OnClick();
        Step(2);
    }
    Step();
    EXPECT_EQ(ui->Talk->Owner().Parent()->Name(), "High");
    EXPECT_GT(catcher->GetColor().a, 0) << "or dim the screen in the catcher's own colour";
}

TEST_F(TutorialGuideTest, AnImageStepTurnsAPageASecondAtMostAndAQuestsGuideIsKeptByTheQuest) {
    auto script = std::make_shared<TutorialGuideScript>();
    script->Datas = {{.Type = GuideType::Image, .ImagePackName = "PartyTips"}};
    Provide(53, script);
    // The row is bound to quest 100101 as well as to Home. Its record must therefore go under the
    // quest's key and leave "Home" unrecorded, which the last two checks tell apart.
    RunToEnd(TutorialGuideManager::Start({.Id = 2,
                                          .Scene = SceneID::Home,
                                          .GuideId = 53,
                                          .ConditionType = TutorialConditionType::CurrentQuestAndFirstTime,
                                          .ConditionValue = "100101"}));
    // Lets more than a second pass before the first tap, so that the tap is not lost to the pause
    // between page turns.
    StepSeconds(1.5f);
    const Ref<TutorialGuideUI> ui = Ui();
    ASSERT_TRUE(ui);
    const Ref<Image> picture = ui->Images->Owner().Find("Picture")->GetComponent<Image>();
    const auto first = picture->GetSprite();
    ui->ScreenButton->OnClick();
    Step(2);
    const auto second = picture->GetSprite();
    EXPECT_NE(second, first);
    // This tap comes two frames, about 0.07 seconds, after the one that turned the page, so the
    // picture must stay the same.
    ui->ScreenButton->OnClick();
    Step(2);
    EXPECT_EQ(picture->GetSprite(), second) << "a tap within a second of the last one is not heard";
    for (int page = 0; page < 2; ++page) {
        // At 1.1 seconds apart both taps are heard. Together with the first page turn that makes
        // three, after which the guide ends by itself.
        StepSeconds(1.1f);
        ui->ScreenButton->OnClick();
    }
    StepUntil([] { return !TutorialGuideManager::IsPlaying(); }, 5);
    EXPECT_TRUE(Player().DispTutorialYet("firstcleartutrial100101"));
    EXPECT_FALSE(Player().DispTutorialYet("Home"));
}

TEST_F(TutorialGuideTest, OfTheGuidesDueOnEnteringAScreenTheFirstByPriorityPlays) {
    ReplaceScreen(SceneID::Junction, "Junction: {NotingTitle: }");
    auto table = std::make_shared<TutorialMasterTable>();
    const auto row = [](int id, int priority) {
        return TutorialMaster{.Id = id,
                              .Scene = SceneID::Junction,
                              .Priority = priority,
                              .GuideId = 60 + id,
                              .ConditionType = TutorialConditionType::FirstTime};
    };
    // Row 0 asks for guide 60 at priority 20, rows 1 and 2 for guides 61 and 62 at priority 10.
    // The lower number wins, and the tie at 10 goes to the earlier row, so guide 61 plays.
    table->Masters = {row(0, 20), row(1, 10), row(2, 10)};
    // The table must be in place before the move, since the guides due are looked up on entering
    // the screen.
    TutorialMasterManager::Use(table);
    GameSceneManager::Instance()->MoveNextScene(SceneID::Junction);
    StepUntil([] { return TutorialGuideManager::IsPlaying(); }, 5);
    Step(2);
    // Tells which guide was chosen by the script that was requested from the bundles: a guide that
    // was passed over must not even have its script loaded.
    const auto asked = [this](const char* guide) {
        return std::ranges::any_of(bundles->requested,
                                   [&](const std::string& path) { return path.find(guide) != std::string::npos; });
    };
    EXPECT_TRUE(asked("TutorialGuide061"));
    EXPECT_FALSE(asked("TutorialGuide060")) << "the lower priority goes first";
    EXPECT_FALSE(asked("TutorialGuide062")) << "and of two alike, the one the table names first";
}

} // namespace
} // namespace Tamsel
