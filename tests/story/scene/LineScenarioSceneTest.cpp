/*
 * Runs the story scene from entry to the junction with scripted network answers, then inspects
 * both the request that ended the quest and the arguments passed on. Each test chooses the end
 * answer, and Play enters the scene, finishes the story by skipping or by fast auto, and waits
 * until the junction has received its arguments. What is handed over depends on the player's
 * current quest before the story and on the one named in the end answer, so the tests vary these
 * two.
 */
#include "story/scene/LineScenarioScene.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/quest/QuestRows.h"
#include "story/player/LineScenarioManager.h"
#include "support/OnlineGameTest.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/TamselDefine.h"
#include "util/scripts/Entity_ScenarioMaster.h"

namespace Tamsel {
namespace {

/// The story scene of the packed content between a loaded player and a junction that notes what it is handed.
class LineScenarioSceneTest : public Testing::PlayerTest {
protected:
    LineScenarioSceneTest() {
        // The junction's screen is replaced by one that keeps its arguments, which lets Play
        // return them once the scene change is over.
        ReplaceScreen(SceneID::Junction, "Junction: {NotingTitle: }");
        auto book = std::make_shared<Entity_ScenarioMaster>();
        // One line of text is enough of a story to be skipped or read to its end. The StoryId has
        // to agree with the bundle path below and with the scenario passed to Play.
        book->param = {{.StoryId = 100100, .SequenceId = 1, .Command = "LineOn", .Value2 = "Center", .Text = "Hello"}};
        bundles->Provide("Scenario/Book/100100.asset", book);
        // The address is made of the group, stage and story ids, so it must match those
        // PlayLanding passes: 10, 1001 and 100100.
        network->answers["api/quest/verifyquest/10/1001/100100"] = "100100";
    }

    /// Plays the landing story and skips it, or reads it with a tap, until the junction has it.
    ParamArgumentsPtr PlayLanding(const std::string& endAnswer, bool skip) {
        return Play({.StoryId = 100100, .GroupId = 10, .StageId = 1001, .QuestId = 100100}, endAnswer, skip);
    }

    // Shared by both stories: the caller must already have provided the book and the verifyquest
    // answer for the given ids. It returns the arguments the junction was given, which are
    // non-null because the last wait depends on them.
    ParamArgumentsPtr Play(const LineScenarioParamArguments& scenario, const std::string& endAnswer, bool skip) {
        network->answers["api/quest/end"] = endAnswer;
        GameSceneManager::Instance()->MoveNextScene(SceneID::LineScenario,
                                                    ParamArguments::Of({{TamselDefine::Scenario, scenario}}));
        // The scene change takes several steps, so the instance is tested before HasStarted is
        // asked, and the player component is fetched only after both hold.
        StepUntil([] { return LineScenarioScene::Instance() && LineScenarioScene::Instance()->HasStarted(); });
        const Ref<LineScenarioManager> player =
            LineScenarioScene::Instance()->Owner().GetComponent<LineScenarioManager>();
        if (skip) {
            player->SkipConfirmation();
            player->OnSkip(true);
        } else {
            // Fast auto carries the story to its end without the skip calls, so the end request
            // reports skipFlag as false.
            player->SetAutoState(AutoState::FastAuto);
        }
        // The junction can exist before it has arguments, so both are awaited.
        StepUntil([] { return Testing::NotingTitle::Instance() && Testing::NotingTitle::Instance()->arguments; });
        return Testing::NotingTitle::Instance()->arguments;
    }

    /// Plays the prologue's story, which lies on the tutorial's map, and skips it.
    ParamArgumentsPtr PlayCrossing(const std::string& endAnswer) {
        // This book is not part of the fixture's set-up, so it and its verifyquest answer are put
        // in place before Play enters the scene.
        auto book = std::make_shared<Entity_ScenarioMaster>();
        book->param = {{.StoryId = 20101, .SequenceId = 1, .Command = "LineOn", .Value2 = "Center", .Text = "Ahoy"}};
        bundles->Provide("Scenario/Book/20101.asset", book);
        network->answers["api/quest/verifyquest/2/201/20101"] = "20101";
        return Play({.StoryId = 20101, .GroupId = 2, .StageId = 201, .QuestId = 20101}, endAnswer, true);
    }

    // Gives the first end request, whose text also holds the posted fields, or an empty string if
    // none was sent. The searches for a field then fail with an empty message instead of reading
    // past the end of the list.
    std::string SentEnd() const {
        const auto end = std::ranges::find_if(
            network->sent, [](const std::string& line) { return line.starts_with("POST api/quest/end"); });
        return end == network->sent.end() ? "" : *end;
    }
};

TEST_F(LineScenarioSceneTest, ASkippedStorySaysSoAndHandsOverItsQuestRewardsAndOpenings) {
    const ParamArgumentsPtr args = PlayLanding(
        R"({"questRewardDtos": [{"questRewardType": "FirstClear", "count": 30}],
            "openQuestDtos": [{"groupId": 10, "stageId": 1002, "questId": 0}],
            "currentQuest": {"groupId": 10, "stageId": 1001, "questId": 100101}})",
        true);
    EXPECT_NE(SentEnd().find(R"("skipFlag":true)"), std::string::npos) << SentEnd();
    EXPECT_NE(SentEnd().find(R"("status":"Cleared")"), std::string::npos) << SentEnd();
    // This must stop the test when the quest is absent, since the next line reads from it.
    ASSERT_TRUE(args->IsExist(TamselDefine::Quest));
    // The end answer names 100101 as current, yet the quest handed over is 100100, the one just
    // played.
    EXPECT_EQ(ParamArgumentsEx::Get<Row<RefQuestMaster>>(args, TamselDefine::Quest)->QuestId, 100100)
        << "a story that was not the newest quest hands over its own";
    EXPECT_TRUE(args->IsExist(TamselDefine::Character));
    EXPECT_EQ(ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, TamselDefine::Reward).size(), 1u);
    EXPECT_EQ(ParamArgumentsEx::Get<std::vector<OpenQuestDto>>(args, Map::MapDefine::NewStoryData).at(0).StageId, 1002);
    EXPECT_FALSE(args->IsExist(TamselDefine::TutorialClear));
}

TEST_F(LineScenarioSceneTest, TheNewestQuestReadToItsEndHandsOverTheNextOne) {
    // The answer has to be set before LoadPlayer, so that the loaded player's current quest is the
    // story about to be played.
    network->answers["api/quest/currentquest"] = R"({"groupId": 10, "stageId": 1001, "questId": 100100})";
    LoadPlayer();
    const ParamArgumentsPtr args =
        PlayLanding(R"({"currentQuest": {"groupId": 10, "stageId": 1001, "questId": 100103}})", false);
    EXPECT_NE(SentEnd().find(R"("skipFlag":false)"), std::string::npos) << SentEnd();
    EXPECT_TRUE(LineScenarioScene::Instance() == nullptr || LineScenarioScene::Instance()->First);
    // The next quest comes from the end answer: 100103 is deliberately not the number following
    // 100100.
    EXPECT_EQ(ParamArgumentsEx::Get<Row<RefQuestMaster>>(args, TamselDefine::Quest)->QuestId, 100103);
    EXPECT_FALSE(args->IsExist(TamselDefine::Character));
    // The end answer has no reward list, and the junction reads that as an empty one.
    EXPECT_TRUE(ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, TamselDefine::Reward).empty());
}

TEST_F(LineScenarioSceneTest, TheTutorialMapsStorySaysSoOnlyOnceThePlayerHasLeftThatMap) {
    // The end answer leaves the current quest in group 2, stage 201, the same map the story was
    // played on.
    const ParamArgumentsPtr aboard =
        PlayCrossing(R"({"currentQuest": {"groupId": 2, "stageId": 201, "questId": 20101}})");
    EXPECT_FALSE(aboard->IsExist(TamselDefine::TutorialClear)) << "the player is still on the tutorial's map";
    EXPECT_FALSE(aboard->IsExist(TamselDefine::Quest));
    EXPECT_FALSE(aboard->IsExist(TamselDefine::Character));
}

TEST_F(LineScenarioSceneTest, TheTutorialMapsStoryClearedFromElsewhereSaysSo) {
    // The same story is played, but the answer now puts the current quest in group 10, stage 1001.
    // That difference alone brings in TutorialClear.
    const ParamArgumentsPtr landed =
        PlayCrossing(R"({"currentQuest": {"groupId": 10, "stageId": 1001, "questId": 100101}})");
    EXPECT_TRUE(landed->IsExist(TamselDefine::TutorialClear));
}

} // namespace
} // namespace Tamsel
