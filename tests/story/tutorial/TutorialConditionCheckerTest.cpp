/*
 * Checks which tutorial rows count as clear, which here means that their guide is not due. IsClear
 * is asked about one row, the scene at hand and optional arguments, and false is the answer that
 * lets a guide play. Between calls the tests change one thing at a time: the row, the player's
 * record of guides, the tutorial status, or a scripted network answer that takes effect through
 * LoadPlayer.
 */
#include "story/tutorial/TutorialConditionChecker.h"
#include "app/scene/SceneID.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserData.h"

using namespace Tamsel;

namespace {

using TutorialConditionCheckerTest = Testing::PlayerTest;

TEST_F(TutorialConditionCheckerTest, AFirstVisitGuideIsDueOnceAndOnlyInItsScene) {
    using TutorialConditionChecker::IsClear;
    EXPECT_NO_THROW(TutorialMasterManager::Table());
    TutorialMaster row{.Scene = SceneID::Gacha, .ConditionType = TutorialConditionType::FirstTime};
    // The scene is part of the condition: the same unseen guide is due in Gacha and counts as
    // clear when asked about from Home.
    EXPECT_FALSE(IsClear(row, SceneID::Gacha, nullptr));
    EXPECT_TRUE(IsClear(row, SceneID::Home, nullptr));
    Player().AddDispTutorial("Gacha");
    EXPECT_TRUE(IsClear(row, SceneID::Gacha, nullptr));

    row.Scene = SceneID::CharacterDetail;
    EXPECT_TRUE(IsClear(row, row.Scene, ParamArguments::Of()));
    row.ConditionType = TutorialConditionType::CurrentQuestId;
    // No ConditionValue has been set on this row, and a quest condition then throws instead of
    // answering.
    EXPECT_THROW(IsClear(row, row.Scene, nullptr), std::invalid_argument);
}

TEST_F(TutorialConditionCheckerTest, QuestGuidesFollowThePlayersProgress) {
    using TutorialConditionChecker::IsClear;
    using enum TutorialConditionType;
    TutorialMaster row{.Scene = SceneID::Home, .ConditionType = CurrentQuestId, .ConditionValue = "100101"};
    EXPECT_FALSE(IsClear(row, SceneID::Home, nullptr));
    row.ConditionValue = "100102";
    EXPECT_TRUE(IsClear(row, SceneID::Home, nullptr));

    // The first party has the player's machina already.
    row = {.Scene = SceneID::Home, .ConditionType = MachinaNotSetAndCurrentQuestId, .ConditionValue = "100101"};
    EXPECT_TRUE(IsClear(row, SceneID::Home, nullptr));
    network->answers["api/party/data"] =
        R"({"partyLimit": 2, "partys": [{"members": [10001, 0, 0, 0]}, {"partyIndex": 1, "members": [10002, 0, 0, 0]}]})";
    LoadPlayer();
    EXPECT_FALSE(IsClear(row, SceneID::Home, nullptr));

    row.ConditionType = CurrentQuestAndFirstTime;
    EXPECT_FALSE(IsClear(row, SceneID::Home, nullptr));
    // The record's key is this prefix, spelled as it stands, followed by the ConditionValue
    // 100101; the scene's name plays no part in it.
    Player().AddDispTutorial("firstcleartutrial100101");
    EXPECT_TRUE(IsClear(row, SceneID::Home, nullptr));

    // Four characters are too few to want organising, and before the status arrives every step is over.
    row.ConditionType = AutoOrganize;
    EXPECT_TRUE(IsClear(row, SceneID::Home, nullptr));
    row = {.Scene = SceneID::Home, .ConditionType = TutorialNotCleared, .ConditionValue = "AutoOrganize"};
    EXPECT_TRUE(IsClear(row, SceneID::Home, nullptr));
    row.ConditionValue = "Sleep";
    EXPECT_THROW(IsClear(row, SceneID::Home, nullptr), std::invalid_argument);
}

TEST_F(TutorialConditionCheckerTest, TheAutoOrganizeGuideComesWithTheSixthCharacterWhileItsStepIsOpen) {
    using TutorialConditionChecker::IsClear;
    network->answers["api/user/tutorialstatus"] = R"({"tutorialStatus":{"shouldShowAutoOrganize":true}})";
    RunToEnd(TutorialManager::Instance()->LoadAndWait());
    const auto own = [this](int count) {
        std::string characters;
        for (int i = 1; i <= count; ++i) {
            // Doubled braces are how fmt writes a literal brace. With a count of 2 the list holds
            // the unique IDs 1 and 2 with the characters 10001 and 10002, and the comma comes
            // before every entry but the first.
            characters += fmt::format(R"({}{{"uniqueID": {}, "charaID": {}, "level": 1, "rarity": "N"}})",
                                      i > 1 ? "," : "", i, 10000 + i);
        }
        network->answers["api/user/charaandequip"] = fmt::format(R"({{"pCs": [{}]}})", characters);
        LoadPlayer();
    };
    const TutorialMaster row{.Scene = SceneID::Home, .ConditionType = TutorialConditionType::AutoOrganize};
    own(5);
    EXPECT_TRUE(IsClear(row, SceneID::Home, nullptr));
    own(6);
    EXPECT_FALSE(IsClear(row, SceneID::Home, nullptr));
    // The six characters are still there, so the answer can only change because the step is
    // closed.
    TutorialManager::Instance()->Clear(TutorialId::AutoOrganize);
    EXPECT_TRUE(IsClear(row, SceneID::Home, nullptr));
}

} // namespace
