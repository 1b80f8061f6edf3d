#include "api/records/QuestRecords.h"
#include "api/records/UserRecords.h"
#include "devserver/state/TutorialProgress.h"
#include "engine/codec/Json.h"
#include "support/ServerTest.h"

namespace Tamsel {
namespace {

/// The guided steps of a new player: ahead with the guides switch, and behind once home and a party of the player's
/// own have been reached.
class GuideStepsTest : public Testing::ServerTest {
protected:
    UserTutorialStatusDto Steps() {
        return *Json::Read<UserTutorialStatusResponse>(Get("api/user/tutorialstatus").text).TutorialStatus;
    }

    bool Start(int questId) {
        return Post("api/quest/start",
                    Json::Write(QuestStartRequest{questId / 10000, questId / 100, questId, 0, nullptr}))
            .succeeded;
    }
};

TEST_F(GuideStepsTest, TheStepsAreBehindANewPlayerUnlessTheSwitchSaysOtherwise) {
    LogOn();
    EXPECT_FALSE(Steps().ShouldGoHome);
    EXPECT_FALSE(Steps().ShouldGoParty);
}

TEST_F(GuideStepsTest, HomeAndAPartyOfThePlayersOwnTakeTheirSteps) {
    _server.SetSwitch("guides", "on");
    LogOn();
    EXPECT_TRUE(Steps().ShouldGoHome);
    EXPECT_TRUE(Steps().ShouldGoParty);
    EXPECT_FALSE(Steps().ShouldGoIntroBattle) << "the introduction stays behind";

    ASSERT_TRUE(Post("api/user/login", Json::Write(LoginRequest{})).succeeded);
    EXPECT_FALSE(Steps().ShouldGoHome);
    ASSERT_TRUE(Start(100102));
    EXPECT_TRUE(Steps().ShouldGoParty) << "the lesson's party is not the player's own";
    ASSERT_TRUE(Start(100101));
    EXPECT_FALSE(Steps().ShouldGoParty);
}

} // namespace
} // namespace Tamsel
