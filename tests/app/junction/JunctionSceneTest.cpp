#include "app/boot/Launch.h"
#include "app/junction/SceneTransitionMaster.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "masterdata/quest/QuestRows.h"
#include "support/OnlineGameTest.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {
namespace {

using enum SceneTransitionConditionType;

class JunctionSceneTest : public Testing::PlayerTest {
protected:
    /// Where the junction leads, and with which arguments.
    SceneID Route(std::vector<SceneTransitionMaster> rows, ParamArgumentsPtr given = nullptr) {
        for (const SceneID id : {SceneID::Home, SceneID::Map, SceneID::Party}) {
            ReplaceScreen(id, "Screen: {NotingTitle: }");
        }
        SceneTransitionMasterManager::Table()->Masters = std::move(rows);
        GameSceneManager::Instance()->MoveNextScene(SceneID::Junction, given);
        StepSeconds(2);
        const auto screen = Testing::NotingTitle::Instance();
        arguments = screen ? screen->arguments : nullptr;
        return GameSceneManager::Instance()->CurrentSceneID();
    }

    static std::string CurrentQuest() { return std::to_string(Player().NextQuest()->QuestId); }

    ParamArgumentsPtr arguments;
};

TEST_F(JunctionSceneTest, WithoutARowItLeadsHomeOrToTheMapOfTheGivenQuest) {
    EXPECT_EQ(Route({{1, 0, SceneID::Party, None}, {2, 0, SceneID::Party, CurrentQuestId, "-1"}}), SceneID::Home);
    EXPECT_FALSE(arguments->IsExist(TamselDefine::SceneArgUnnecessaryReturnToTitle));
    EXPECT_EQ(Route({}, ParamArguments::Of({{TamselDefine::Quest, Player().NextQuest()}})), SceneID::Map);
}

TEST_F(JunctionSceneTest, AScreenAskedForAtTheStartOpensOnceInPlaceOfTheHomeScreen) {
    // The classic map shares its id with the story map, so it goes by the name of its scene.
    ReplaceScene("ClassicMap", "Screen: {NotingTitle: }");
    Launch::OpenAfterLogin("ClassicMap");
    EXPECT_EQ(Route({}), SceneID::Map);
    EXPECT_TRUE(Scenes::IsLoaded("ClassicMap"));
    EXPECT_EQ(Route({}), SceneID::Home);

    // A row of the tutorial goes first, and the screen waits for the next way home.
    Launch::OpenAfterLogin("Party");
    EXPECT_EQ(Route({{1, 0, SceneID::Map, CurrentQuestId, CurrentQuest()}}), SceneID::Map);
    EXPECT_EQ(Route({}), SceneID::Party);

    // Neither a screen of the start nor a scene without a setting takes the home screen's place.
    for (const char* name : {"Title", "Gallery"}) {
        Launch::OpenAfterLogin(name);
        EXPECT_EQ(Route({}), SceneID::Home) << name;
    }
}

TEST_F(JunctionSceneTest, AScreenAskedForAtTheStartTakesTheDaysLoginAsHomeWould) {
    // The shop is among the screens that a new day sends back to the title; without the login that home takes it
    // would not open at all.
    ReplaceScreen(SceneID::Shop, "Screen: {NotingTitle: }");
    ASSERT_TRUE(GameSceneManager::NeedsReturnToTitle(SceneID::Shop, nullptr));
    Launch::OpenAfterLogin("Shop");
    EXPECT_EQ(Route({}), SceneID::Shop);
    EXPECT_FALSE(GameSceneManager::NeedsReturnToTitle(SceneID::Shop, nullptr));
}

TEST_F(JunctionSceneTest, TheEarliestEnabledRowOfTheLowestPriorityWins) {
    EXPECT_EQ(Route({{1, 5, SceneID::Party, CurrentQuestId, CurrentQuest()},
                     {2, 0, SceneID::Party, MachinaNotSetAndCurrentQuestId, CurrentQuest()},
                     {3, 0, SceneID::Party, TutorialNotCleared, "Gacha"},
                     {4, 2, SceneID::Map, CurrentQuestId, CurrentQuest()},
                     {5, 2, SceneID::Home, CurrentQuestId, CurrentQuest()}}),
              SceneID::Map);
    EXPECT_EQ(ParamArgumentsEx::Get<Row<RefQuestMaster>>(arguments, TamselDefine::Quest), Player().NextQuest());
    EXPECT_TRUE(ParamArgumentsEx::Get<bool>(arguments, TamselDefine::SceneArgUnnecessaryReturnToTitle));
}

TEST_F(JunctionSceneTest, ABattleIsLeftToTheBattleEntry) {
    // The start request goes out and, unanswered here, leaves the junction where it is.
    EXPECT_EQ(Route({{1, 0, SceneID::Puzzle, CurrentQuestId, CurrentQuest()}}), SceneID::Junction);
    EXPECT_TRUE(std::ranges::any_of(network->sent, [](const std::string& line) {
        return line.starts_with("POST api/quest/start") && line.find(CurrentQuest()) != std::string::npos;
    }));
}

} // namespace
} // namespace Tamsel
