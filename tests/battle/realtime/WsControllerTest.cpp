#include "battle/realtime/WsController.h"
#include "api/realtime/BattleParams.h"
#include "api/records/MultiRecords.h"
#include "devserver/http/Message.h"
#include "engine/codec/Json.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/routine/Timers.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "support/ServerTest.h"

#include <regex>
#include <set>
#include <thread>

namespace Tamsel::Multi {
namespace {

class WsControllerTest : public Testing::ServerTest {
protected:
    WsControllerTest() {
        LogOn();
        const auto queue = Json::Read<MultiQueueResponse>(Get("api/multi/queue").text);
        _queueHost = queue.QueueHost;
        _queueName = queue.QueueName;
        _channel = Spawn<WsController>("Channel");
        _channel->OnDisconnected() = [this] { ++_disconnections; };
        _channel->AddEvent<Message::ConnectResponse>(
            NetWorkCommandId::Connect,
            [this](const Message::ConnectResponse& connected) { _connectedAs = connected.OwnerId; });
        _channel->OnErrorResponse.Add(
            [this](const Message::ErrorResponse& error) { _errors.push_back(error.Message.value_or("")); });
    }

    void Open(int64_t contextId = 0) {
        _channel->Connect(Identification("", _queueHost, _queueName, contextId), ConnectType::Connect);
        StepUntil([this] { return _connectedAs != 0; });
    }

    static Message::CreateRequest Quarry(std::string requestId) {
        Message::CreateRequest create;
        create.RequestId = std::move(requestId);
        create.GroupId = 105;
        create.StageId = 10501;
        create.QuestId = 100;
        create.Name = std::string("Host");
        return create;
    }

    /// Opens a room, and steps until its answer has arrived.
    Battle::MultiBattleCreateParam CreateRoom() {
        std::optional<Battle::MultiBattleCreateParam> created;
        _channel->AddEvent<Battle::MultiBattleCreateParam>(
            NetWorkCommandId::Create, [&](const Battle::MultiBattleCreateParam& answer) { created = answer; });
        _channel->Send(NetWorkCommandId::Create, Quarry("1_" + NewGuid()), true);
        StepUntil([&] { return created.has_value(); });
        return *created;
    }

    /// Steps at the pace of the clock: frames that the channel does not wait for arrive in real time.
    void StepUntilArrived(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "nothing arrived in time";
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    /// Opens a room, and cuts the connection with an attack; steps until the channel has said so.
    void CutAnOpenRoomsConnection() {
        Open();
        CreateRoom();
        _server.Arm("realtime/Attack", "drop");
        _channel->Send(NetWorkCommandId::Attack, Hit(100), true);
        StepUntil([this] { return !_errors.empty(); });
    }

    Message::AttackRequest Hit(int damage) {
        Message::AttackRequest attack;
        attack.RequestId = "1_" + NewGuid();
        attack.Damage = damage;
        return attack;
    }

    std::string _queueHost;
    std::string _queueName;
    Engine::Ref<WsController> _channel;
    int _connectedAs = 0;
    int _disconnections = 0;
    std::vector<std::string> _errors;
};

TEST_F(WsControllerTest, EachAttemptSignsSixHeadersWithASessionOfItsOwn) {
    const Identification creating("", _queueHost, _queueName, 0);
    const auto first = creating.CreateHeader("wss://" + _queueHost + "/tamsel", ConnectType::Connect);
    const auto second = creating.CreateHeader("wss://" + _queueHost + "/tamsel", ConnectType::Reconnect);
    std::vector<std::string> names;
    for (const auto& [name, value] : first) {
        names.push_back(name);
    }
    EXPECT_THAT(names, testing::ElementsAre("KD-Session", "KD-ContextId", "KD-DefHostName", "KD-DefQueueName",
                                            "KD-Authorization", "KD-ConnectType"));
    EXPECT_TRUE(std::regex_match(first[0].second, std::regex("[0-9a-f]{32}")));
    EXPECT_NE(first[0].second, second[0].second);
    EXPECT_EQ(first[1].second, std::string(19, '0'));
    EXPECT_EQ(
        Identification("", _queueHost, _queueName, 42).CreateHeader("wss://h/tamsel", ConnectType::Connect)[1].second,
        "0000000000000000042");
    EXPECT_EQ(first[3].second, "tamsel-battle");
    EXPECT_EQ(first[4].second.find('.') != std::string::npos, true) << "the framework's three-part value";
    EXPECT_EQ(first[5].second, "1");
    EXPECT_EQ(second[5].second, "2");
}

TEST_F(WsControllerTest, TheServerGreetsASignedConnectionAndAcknowledgesItsRequests) {
    Open();
    EXPECT_EQ(_connectedAs, 1) << "the server knows the player by the signature";
    EXPECT_EQ(_channel->State(), WsState::Connected);
    EXPECT_EQ(_channel->EntryPointUrl(), "wss://" + _queueHost + "/tamsel");

    const Battle::MultiBattleCreateParam created = CreateRoom();
    EXPECT_GT(created.BattleId, 0);
    ASSERT_TRUE(created.Party.has_value());
    EXPECT_FALSE(created.Party->empty());
    EXPECT_EQ(created.CurrentQuest->QuestId, 100);
    EXPECT_FALSE(_channel->WaitSync()) << "the answer carried the request's id";

    std::vector<Message::AttackResponse> attacks;
    _channel->AddEvent<Message::AttackResponse>(
        NetWorkCommandId::Attack, [&](const Message::AttackResponse& attack) { attacks.push_back(attack); });
    _channel->Send(NetWorkCommandId::Attack, Hit(500), true);
    _channel->Send(NetWorkCommandId::Attack, Hit(700), true);
    EXPECT_TRUE(_channel->WaitSync());
    StepUntil([&] { return attacks.size() == 2; });
    EXPECT_FALSE(_channel->WaitSync());
    EXPECT_EQ(attacks[0].Hp, 24000 - 500);
    EXPECT_EQ(attacks[1].Hp, 24000 - 1200);
    EXPECT_LT(attacks[0].SequenceId, attacks[1].SequenceId);
    EXPECT_EQ(_disconnections, 0);
    EXPECT_TRUE(_errors.empty());
}

// The socket's liveness check counts on the wall, and so do the socket's pings: a game whose frames stall or crawl,
// as on a loading screen, keeps a connection whose server still answers.
TEST_F(WsControllerTest, ASilentServerThatAnswersPingsKeepsTheConnectionWhileNoFrameRuns) {
    Open();
    std::this_thread::sleep_for(
        std::chrono::milliseconds(static_cast<int>(WsController::LivenessSeconds * 1000) + 800));
    Step();
    EXPECT_EQ(_channel->State(), WsState::Connected);
    EXPECT_EQ(_disconnections, 0);
    EXPECT_TRUE(_errors.empty());
}

// The rule counts the request's age on the game's clock; the connection may open at any age, as fast as the machine
// lets it: the request leaves when it is ten seconds old, or when the connection opens if it is older by then.
TEST_F(WsControllerTest, AKeptRequestMadeBeforeTheConnectionOpensGoesOutByTheTenSecondRule) {
    _channel->Connect(Identification("", _queueHost, _queueName, 0), ConnectType::Connect);
    _channel->Send(NetWorkCommandId::Create, Quarry("1_" + NewGuid()), true);
    const auto age = [made = Engine::WallClock::UtcTicks()] {
        return static_cast<double>(Engine::WallClock::UtcTicks() - made) / Engine::WallClock::TicksPerSecond;
    };
    EXPECT_EQ(_channel->RequestsToResend(), 1u);
    std::optional<int64_t> battle;
    _channel->AddEvent<Battle::MultiBattleCreateParam>(
        NetWorkCommandId::Create, [&](const Battle::MultiBattleCreateParam& answer) { battle = answer.BattleId; });
    StepUntil([this] { return _connectedAs != 0; });
    const double openedAt = age();
    StepUntil([&] { return _channel->RequestsToResend() == 0; }, WsController::RETRY_TIME + 5);
    const double sentAt = age();
    // The stamps are whole seconds: ten of them have passed after nine seconds and a little.
    EXPECT_GT(sentAt, WsController::RETRY_TIME - 1) << "not at once when the connection opens, at " << openedAt << " s";
    EXPECT_LT(sentAt, std::max<double>(openedAt, WsController::RETRY_TIME) + 1);
    StepUntil([&] { return battle.has_value(); });
    EXPECT_EQ(_channel->RequestsToResend(), 0u);
    EXPECT_FALSE(_channel->WaitSync());
}

// A frame that cannot be read, whether it lacks its command or its body, means that the server's side is broken: the
// channel ends as a cut one does, with the error and a reconnection, and nothing that came after it is delivered.
class WsControllerUnreadableTest : public WsControllerTest, public testing::WithParamInterface<const char*> {};

TEST_P(WsControllerUnreadableTest, AnUnreadableFrameBreaksTheChannelAsACutDoes) {
    Open();
    CreateRoom();
    int rankings = 0;
    _channel->AddEvent<Message::RankingResponse>(NetWorkCommandId::Ranking,
                                                 [&](const Message::RankingResponse&) { ++rankings; });
    int reconnections = 0;
    _channel->OnReconnection() = [&] { ++reconnections; };
    _server.Arm("realtime/Ranking", GetParam());
    _channel->Send(NetWorkCommandId::Ranking, Message::RankingRequest{}, false);
    _channel->Send(NetWorkCommandId::Ranking, Message::RankingRequest{}, false);
    StepUntilArrived([&] { return !_errors.empty(); });
    EXPECT_THAT(_errors, testing::ElementsAre("通信が切断されました"));
    EXPECT_EQ(rankings, 0) << "nothing behind the broken frame";
    StepUntil([&] { return reconnections == 1; });
    EXPECT_EQ(_channel->State(), WsState::Connected);
    EXPECT_EQ(_disconnections, 0);
}

INSTANTIATE_TEST_SUITE_P(WithoutBodyOrCommand, WsControllerUnreadableTest, testing::Values("empty", "short"));

TEST_F(WsControllerTest, AServerCloseWithAnAttackUnacknowledgedEndsInOneDisconnection) {
    Open();
    CreateRoom();
    _server.Arm("realtime/Attack", "close");
    _channel->Send(NetWorkCommandId::Attack, Hit(100), true);
    StepUntil([this] { return _disconnections > 0; });
    StepSeconds(3);
    EXPECT_EQ(_disconnections, 1);
    EXPECT_EQ(_channel->State(), WsState::None);
    EXPECT_TRUE(_channel->WaitSync()) << "the attack left the client and is never sent again";
}

TEST_F(WsControllerTest, AnAnswerThatNeverComesGivesTheConnectionUpOnceItIsOverdue) {
    Open();
    CreateRoom();
    int answers = 0;
    _channel->AddEvent<Message::AttackResponse>(NetWorkCommandId::Attack,
                                                [&](const Message::AttackResponse&) { ++answers; });
    // The room counts the attack, but never answers it.
    _server.Arm("realtime/Attack", "silent");
    _channel->Send(NetWorkCommandId::Attack, Hit(100), true);
    StepSeconds(WsController::AnswerLimitSeconds - 5);
    EXPECT_EQ(_disconnections, 0) << "an answer may take its time";
    EXPECT_EQ(_channel->State(), WsState::Connected);
    // The awaited answer holds work for good, so only game time bounds the wait.
    StepGameTimeUntil([this] { return _disconnections > 0; }, 10);
    StepSeconds(3);
    EXPECT_EQ(_disconnections, 1);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(_channel->State(), WsState::None);
    EXPECT_EQ(_server.CountedAttacks(), 1) << "the attack was not sent again";
}

TEST_F(WsControllerTest, ACutConnectionReportsTheErrorAndReconnectsWithANewSession) {
    CutAnOpenRoomsConnection();
    EXPECT_EQ(_errors.front(), "通信が切断されました");
    int reconnections = 0;
    _channel->OnReconnection() = [&] { ++reconnections; };
    StepUntil([&] { return reconnections == 1; });
    EXPECT_EQ(_channel->State(), WsState::Connected);
    EXPECT_EQ(_disconnections, 0);
}

// A connection opened while the broken one waits to try again replaces its schedule: the attempt that was waiting
// is never made, and the new connection stays as it is.
TEST_F(WsControllerTest, OpeningAgainDuringTheReconnectionDelayDropsTheWaitingAttempt) {
    CutAnOpenRoomsConnection();
    int reconnections = 0;
    _channel->OnReconnection() = [&] { ++reconnections; };
    _connectedAs = 0;
    Open();
    StepSeconds(5);
    EXPECT_EQ(_channel->State(), WsState::Connected);
    EXPECT_EQ(reconnections, 0);
    EXPECT_EQ(_disconnections, 0);
    const std::vector<Server::Incoming> handshakes = _server.Requests("realtime");
    ASSERT_EQ(handshakes.size(), 2u) << "the first connection and the second, and no attempt between them";
    EXPECT_EQ(handshakes[1].Header("KD-ConnectType"), "1");
}

TEST_F(WsControllerTest, FiveRefusedAttemptsOnTheScheduleEndInOneDisconnection) {
    _server.SetSwitch("fail-authentication", "on");
    // Each wait of the schedule, read at the client by the game's clock: how long a refusal takes to come back is
    // the machine's, not the schedule's.
    struct Wait {
        float asked = 0;
        int refusedBefore = 0;
        double began = 0;
        double ended = -1;
    };
    std::vector<Wait> waits;
    std::vector<Engine::Subscription> timers;
    _channel->SetDelay([&](float seconds, std::function<void()> then) {
        waits.push_back({seconds, _server.RequestCount("realtime"), Time::UnscaledNow()});
        timers.push_back(AfterUnscaledSeconds(seconds, [&waits, index = waits.size() - 1, then] {
            waits[index].ended = Time::UnscaledNow();
            then();
        }));
    });
    _channel->Connect(Identification("", _queueHost, _queueName, 0), ConnectType::Connect);
    StepUntil([this] { return _disconnections > 0; }, 60);
    StepSeconds(15);
    EXPECT_EQ(_disconnections, 1);
    EXPECT_EQ(_channel->State(), WsState::None);
    ASSERT_FALSE(_errors.empty());
    EXPECT_EQ(_errors.front(), "通信が切断されました");
    EXPECT_EQ(_connectedAs, 0);

    const std::vector<Server::Incoming> handshakes = _server.Requests("realtime");
    ASSERT_EQ(handshakes.size(), 6u) << "the first connection and five attempts";
    std::set<std::string> sessions;
    for (size_t index = 0; index < handshakes.size(); ++index) {
        EXPECT_EQ(handshakes[index].Header("KD-ConnectType"), index == 0 ? "1" : "2");
        sessions.insert(handshakes[index].Header("KD-Session"));
    }
    EXPECT_EQ(sessions.size(), 6u) << "each attempt has a session of its own";
    const std::vector<float> schedule = {2, 2, 2, 2, 5};
    ASSERT_EQ(waits.size(), schedule.size());
    for (size_t index = 0; index < schedule.size(); ++index) {
        EXPECT_EQ(waits[index].asked, schedule[index]) << "before attempt " << index + 1;
        EXPECT_EQ(waits[index].refusedBefore, static_cast<int>(index) + 1) << "a wait begins once the last is refused";
        EXPECT_NEAR(waits[index].ended - waits[index].began, schedule[index], 0.1) << "before attempt " << index + 1;
    }
}

} // namespace
} // namespace Tamsel::Multi
