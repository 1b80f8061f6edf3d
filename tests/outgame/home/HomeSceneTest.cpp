#include "outgame/home/screen/HomeScene.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/audio/Audio.h"
#include "support/PlayerTest.h"

namespace Tamsel::Home {
namespace {

/// The home screen on scripted answers: a login without bonuses, and a party whose middle slots are empty.
class HomeSceneTest : public Testing::PlayerTest {
protected:
    HomeSceneTest() {
        network->answers["api/party/data"] =
            R"({"partyLimit": 1, "partys": [{"members": [10001, 0, 0, 10004], "machinaId": 1}]})";
        network->answers["api/user/login"] = R"({"hasGift": false, "totalDays": 1})";
        network->answers["api/user/getprofile?friendcode=100000007"] = R"({"playerId": 7})";
        LoadPlayer();
        StartAt(SceneID::Home);
        StepSeconds(3);
    }
    static HomeScene& Home() { return *HomeScene::Instance(); }
};

TEST_F(HomeSceneTest, EmptySlotsArePassedOverBothWays) {
    ASSERT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
    // The favourite, 10001, stands in slot 0; slots 1 and 2 are empty.
    std::vector<int> shown;
    for (int step = 0; step < 3; ++step) {
        Home().ChangeSpine(1);
        shown.push_back(Home().GetCharacter()._charaId);
    }
    EXPECT_EQ(shown, (std::vector<int>{10004, 10001, 10004}));
    Home().ChangeSpine(-1);
    EXPECT_EQ(Home().GetCharacter()._charaId, 10001);
}

TEST_F(HomeSceneTest, SequencerEventsWithoutAMotionAreIgnored) {
    for (const char* text : {"", "Face", "Face\tsmile", "Face\t", "Face\t2\textra", "Face\t1"}) {
        Audio::SequencerEvents()(text);
        Step();
    }
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
}

TEST_F(HomeSceneTest, AFooterScreenThatIsNotBuiltLeavesHomeAsItWas) {
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Party);
    StepSeconds(2);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Home);
    EXPECT_FALSE(GameSceneManager::Instance()->Busy());
    EXPECT_FALSE(Main().Fading());
}

} // namespace
} // namespace Tamsel::Home
