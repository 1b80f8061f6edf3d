/*
 * Opens the multiplayer lobby on scripted answers and checks where a chosen battle leads and what
 * an empty search says. The fixture scripts the lists, loads the player and moves to the lobby,
 * then forgets the requests made on the way. Choose scripts one battle's state, selects it and
 * lets three seconds pass, after which the tests count requests and read the current scene. A
 * listed battle that has ended opens its result only if it has a continue, an unlisted one as soon
 * as it has a result.
 */
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "multiplayer/lobby/MultiListController.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"

#include <gtest/gtest.h>

namespace Tamsel::Multi {
namespace {

/// The lobby on scripted answers, listing battle 5 at the quarry golem.
class MultiLobbyTest : public Testing::PlayerTest {
protected:
    MultiLobbyTest() {
        // The answers are set before the scene opens, so the lobby finds battle 5 when it asks for
        // its lists.
        network->answers["api/multi/list"] =
            R"({"battles":[{"battleId":5,"groupId":105,"stageId":10501,"questId":100,"memberCount":1}]})";
        network->answers["api/multi/mylist"] = R"({"battles":[]})";
        LoadPlayer();
        LoginTimeChecker::OnLogined();
        GameSceneManager::Instance()->MoveNextScene(SceneID::MultiList);
        StepSeconds(3);
        // If the scene did not open, lobby stays null, so each test asserts it before using it.
        const auto found = Scenes::FindComponents<MultiListController>();
        if (!found.empty()) {
            lobby = found.front();
        }
        // What was sent while opening is dropped, so Sent counts only what a test brings about.
        network->sent.clear();
    }

    /// Chooses a battle that the server says stands so, and waits for what follows: the lobby stays, or the
    /// result lies over it.
    void Choose(int64_t id, std::string_view result, std::string_view continued) {
        // The id is part of the key, so each battle has its own answer, and choosing the same id
        // again replaces it. Doubled braces are literal ones in the format.
        network->answers["api/multi/battle?battleId=" + std::to_string(id)] =
            fmt::format(R"({{"battle":{{"battleId":{},"groupId":105,"stageId":10501,"questId":100,"result":"{}",
                "continue":"{}"}}}})",
                        id, result, continued);
        // The result has one key for all battles, so it always belongs to the last Choose.
        network->answers["api/multi/result"] =
            fmt::format(R"({{"groupId":105,"stageId":10501,"questId":100,"result":"{}"}})", result);
        lobby->SelectBattleId(id);
        StepSeconds(3);
    }

    int Sent(std::string_view request) const {
        // Requests are matched by how they begin, method included, so "GET api/multi/battle" also
        // counts those with a battleId after it.
        return static_cast<int>(
            std::ranges::count_if(network->sent, [&](const std::string& sent) { return sent.starts_with(request); }));
    }

    static SceneID Current() { return GameSceneManager::Instance()->CurrentSceneID(); }

    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            // The whole text has to match, and the node has to be visible through all its parents,
            // so a hidden message does not count.
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }

    Ref<MultiListController> lobby;
};

TEST_F(MultiLobbyTest, AListedBattleThatEndedWithoutAContinueLeadsNowhereAndOneWithAContinueToItsResult) {
    ASSERT_TRUE(lobby);
    Choose(5, "Win", "None");
    EXPECT_EQ(Sent("GET api/multi/battle"), 1);
    EXPECT_EQ(Sent("POST api/multi/result"), 0);
    EXPECT_FALSE(Main().NowLoading());
    EXPECT_EQ(Current(), SceneID::MultiList);

    // The same win, now with a continue. The counts run on from the first choice, so the single
    // result request comes from this one.
    Choose(5, "Win", "Fill");
    EXPECT_EQ(Sent("POST api/multi/result"), 1);
    EXPECT_EQ(Current(), SceneID::MultiResult);
}

TEST_F(MultiLobbyTest, ASearchThatFindsNoRoomSaysSoAndAFoundOneSaysNothing) {
    ASSERT_TRUE(lobby);
    // The words must equal the lobby's message exactly, since Shows compares whole texts.
    constexpr std::string_view NoRoom = "開催されている部屋が見つかりませんでした";
    // The list still holds battle 5 from the fixture, so this search finds a room.
    lobby->UpdateMultiListView();
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows(NoRoom));
    StepSeconds(5);
    network->answers["api/multi/list"] = R"({"battles":[]})";
    lobby->UpdateMultiListView();
    StepSeconds(0.5f);
    // Both searches must have gone out; otherwise the message could not be put down to the empty
    // answer.
    EXPECT_EQ(Sent("POST api/multi/list"), 2);
    EXPECT_TRUE(Shows(NoRoom));
}

// The battle that the player has just left is not listed: it is asked for, and its result only once it has one.
TEST_F(MultiLobbyTest, ABattleThatIsNotListedShowsItsResultOnlyOnceItHasOne) {
    ASSERT_TRUE(lobby);
    // The scripted list names only battle 5, so 9 takes the path of an unlisted battle.
    Choose(9, "None", "None");
    EXPECT_EQ(Sent("GET api/multi/battle?battleId=9"), 1);
    EXPECT_EQ(Sent("POST api/multi/result"), 0) << "a running battle has no result to ask for";
    EXPECT_EQ(Current(), SceneID::MultiList);
    EXPECT_FALSE(Main().NowLoading());

    // The continue is still None, which kept listed battle 5 in the lobby. For an unlisted battle
    // the result alone is enough.
    Choose(9, "Lose", "None");
    EXPECT_EQ(Sent("POST api/multi/result"), 1);
    EXPECT_EQ(Current(), SceneID::MultiResult);
}

} // namespace
} // namespace Tamsel::Multi
