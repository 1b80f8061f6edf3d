#include "battle/core/entry/BattleJumper.h"
#include "api/records/MultiRecords.h"
#include "app/main/GameMainManager.h"
#include "battle/realtime/WsController.h"
#include "devserver/http/Message.h"
#include "engine/codec/Json.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "support/Masters.h"
#include "support/OnlineGameTest.h"

namespace Tamsel::Battle {
namespace {

/// A logged-in player's jumper with the realtime channel's template, against the development server.
class BattleJumperTest : public Testing::OnlineGameTest {
protected:
    BattleJumperTest() {
        StartAsGuest();
        Testing::UsePackedMasters();
        RunToEnd(Main().LoadUserData());
        jumper = Make<BattleJumper>("Jumper: {Battle::BattleJumper: {_wsController: Multi/Channel}}");
        const auto queue = Json::Read<MultiQueueResponse>(Get("api/multi/queue").text);
        option.QueueHost = queue.QueueHost;
        option.QueueName = queue.QueueName;
    }

    Action<bool> Reporting() {
        return [this](bool moved) { reported.push_back(moved); };
    }

    Ref<BattleJumper> jumper;
    MultiBattleOption option;
    std::vector<bool> reported;
};

TEST_F(BattleJumperTest, AQuestThatIsNotForSharedBattlesAloneIsRefusedWithoutAChannel) {
    jumper->Jump(QuestMasterItemEx::Find(10, 1001, 100101), Reporting());
    Step(2);
    EXPECT_EQ(reported, std::vector<bool>{false});
    EXPECT_FALSE(jumper->Busy());
    EXPECT_FALSE(Main().NowLoading());
    EXPECT_FALSE(Multi::WsController::Instance()) << "the made channel is destroyed again";
    EXPECT_EQ(_server.RequestCount("realtime"), 0);
}

TEST_F(BattleJumperTest, AnErrorBeforeTheRoomsGreetingEndsAJoinWithFalseAndSendsNothing) {
    const int64_t room = _server.OpenRoom(105, 10501, 100);
    ASSERT_GT(room, 0);
    option.Kind = BattleAwakeKind::MultiJoine;
    option.ContextId = room;
    // The handshake is refused, so the room never greets the player.
    _server.SetSwitch("fail-authentication", "on");
    jumper->Jump(QuestMasterItemEx::Find(105, 10501, 100), option, Reporting());
    EXPECT_TRUE(jumper->Busy());
    jumper->Jump(QuestMasterItemEx::Find(105, 10501, 100), option, Reporting());
    StepUntil([this] { return !reported.empty(); }, 60);
    Step(2);
    EXPECT_EQ(reported, std::vector<bool>{false}) << "the second start, made while busy, is never reported";
    EXPECT_FALSE(jumper->Busy());
    EXPECT_FALSE(Main().NowLoading());
    EXPECT_FALSE(Multi::WsController::Instance());
    const auto rooms = _server.Requests("realtime");
    EXPECT_FALSE(rooms.empty());
}

// A room that opens its connection but never greets would hold the start, and "Loading...", for good: the start ends
// as a refused one does once an answer's time has passed.
TEST_F(BattleJumperTest, ARoomThatNeverGreetsEndsTheJoinWithFalse) {
    const int64_t room = _server.OpenRoom(105, 10501, 100);
    ASSERT_GT(room, 0);
    option.Kind = BattleAwakeKind::MultiJoine;
    option.ContextId = room;
    _server.Arm("realtime/Connect", "silent");
    jumper->Jump(QuestMasterItemEx::Find(105, 10501, 100), option, Reporting());
    StepUntil([] {
        const auto channel = Multi::WsController::Instance();
        return channel && channel->State() == Multi::WsState::Connected;
    });
    // From here the opening holds work for good, so only game time bounds the wait.
    StepSeconds(Multi::WsController::AnswerLimitSeconds - 5);
    EXPECT_TRUE(reported.empty()) << "an answer's time is allowed";
    StepGameTimeUntil([this] { return !reported.empty(); }, 10);
    Step(2);
    EXPECT_EQ(reported, std::vector<bool>{false});
    EXPECT_FALSE(jumper->Busy());
    EXPECT_FALSE(Main().NowLoading());
    EXPECT_FALSE(Multi::WsController::Instance());
}

} // namespace
} // namespace Tamsel::Battle
