/*
 * Plays the event manager against the development server, so that the room's own answers drive it.
 * The fixture logs a guest in, connects the channel to the queue it is given, creates a room and
 * then builds a local battle for the same quest. Requests go out through the manager, their
 * answers return over the channel, and the tests step frames until the expected change is seen.
 * Syncs start switched off, so the room's state stays off the boss until a test turns them on.
 * WaitSync on the channel tells whether a request is still unanswered.
 */
#include "api/realtime/BattleParams.h"
#include "api/records/MultiRecords.h"
#include "app/main/GameMainManager.h"
#include "battle/combat/CombatFixture.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/realtime/WsController.h"
#include "engine/codec/Json.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "multiplayer/battle/MultiContinueWindow.h"
#include "multiplayer/battle/MultiEventManager.h"
#include "support/Masters.h"
#include "support/OnlineGameTest.h"
#include "ui/buttons/UIButtonObj.h"
#include "userdata/UserData.h"

#include <chrono>
#include <thread>

namespace Tamsel::Multi {
namespace {

/// A logged-in player in a room of his own on the development server, his battle against its golem, and the event
/// manager over the real channel.
class MultiEventManagerWireTest : public Testing::OnlineGameTest {
protected:
    MultiEventManagerWireTest() {
        // The order matters: the user data needs a logged-in account, and its UserId goes into the
        // create request below.
        StartAsGuest();
        Testing::UsePackedMasters();
        RunToEnd(Main().LoadUserData());
        // The answer names the host and the queue that the channel connects to, so it has to be
        // read before Connect.
        const auto queue = Json::Read<MultiQueueResponse>(Get("api/multi/queue").text);
        channel = Spawn<WsController>("Channel");
        bool greeted = false;
        // The handler is added before Connect, so the greeting cannot arrive unheard.
        channel->AddEvent<Message::ConnectResponse>(NetWorkCommandId::Connect,
                                                    [&](const Message::ConnectResponse&) { greeted = true; });
        channel->Connect(Identification("", queue.QueueHost, queue.QueueName, 0), ConnectType::Connect);
        StepUntilArrived([&] { return greeted; });

        std::optional<Battle::MultiBattleCreateParam> created;
        channel->AddEvent<Battle::MultiBattleCreateParam>(
            NetWorkCommandId::Create, [&](const Battle::MultiBattleCreateParam& answer) { created = answer; });
        Message::CreateRequest create;
        // The id joins the user's id and a fresh GUID, so no two runs send the same one.
        create.RequestId = std::to_string(Main().UserData()->UserId) + "_" + NewGuid();
        // Group, stage and quest are the ones looked up for the local battle below. If they
        // differed, the room's boss and the local one would not match.
        create.GroupId = 105;
        create.StageId = 10501;
        create.QuestId = 100;
        create.Name = std::string("Host");
        channel->Send(NetWorkCommandId::Create, create, true);
        StepUntilArrived([&] { return created.has_value(); });

        const Ref<Node> battle = Node::Create("Battle");
        manager = battle->AddComponent<Battle::BattleManager>();
        manager->IsMultiBattle = true;
        manager->Quest = QuestMasterItemEx::Find(105, 10501, 100);
        manager->Party()->ApplyParty(
            {std::make_shared<Battle::Combat::Testing::StatsInfo>(Battle::Combat::Testing::MemberStats{}, 0)});
        manager->Score()->Init(*manager->Party());
        // This equals the HP with which the room opens, as the first test confirms, so a
        // difference seen later comes from an attack.
        Battle::EnemySyncInfo start{.Mode = 1, .Hp = 24000};
        manager->ReadyEnemy(&start);
        events = Make<MultiEventManager>(R"(
Events:
  Multi::MultiEventManager: {_contributionPop: {_contribution: Gain}, _wndContinue: Continue}
  children:
    Gain: {text: ""}
    Continue: {Multi::MultiContinueWindow: {_prefab: Multi/ContinueContents}}
)");
        events->Ready();
        events->SyncCtrl(false);
    }

    /// Steps at the pace of the clock, since the room answers in real time.
    void StepUntilArrived(const std::function<bool()>& condition) {
        // The limit is in real time on a steady clock, so neither game time nor a change of the
        // system's clock moves it. The assertion below ends only this helper: the caller goes on
        // with the failure recorded, and a test that needs the value must check it again.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            Step();
            // The pause gives the network real time between frames; stepping alone would spend
            // many frames before an answer could come.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(condition()) << "nothing arrived in time";
    }

    /// Game time goes on at a pace at which the channel's pings are still answered.
    void PassSeconds(float seconds) {
        // Measured in game time, so the loop ends only because Step moves the unscaled clock on.
        // It has no real-time limit like the one above.
        const double until = Time::UnscaledNow() + seconds;
        while (Time::UnscaledNow() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    int64_t BossHp() const { return manager->Score()->GetScore(manager->Enemys()->GetMonsters().front())->HP->Value(); }

    Ref<WsController> channel;
    Ref<Battle::BattleManager> manager;
    Ref<MultiEventManager> events;
};

TEST_F(MultiEventManagerWireTest, AnAttackIsCountedOnceAndItsStateAndGainShowOnlyWhenSyncsComeOn) {
    events->SendSyncRequest();
    // There is no latest state at all until the room has answered the request.
    StepUntilArrived([this] { return static_cast<bool>(events->LatestSync()); });
    EXPECT_EQ(events->LatestSync()->Hp, 24000);
    EXPECT_EQ(events->LatestSync()->Mode, 1) << "the room names the golem's form";

    events->SendAttackRequest(manager->Enemys()->GetMonsters().front(), 500, AttackAddition::None);
    // The attack counts as unanswered from the moment it is sent, before any frame is stepped.
    EXPECT_TRUE(channel->WaitSync());
    StepUntilArrived([this] { return !channel->WaitSync(); });
    // The gain is waited for separately from the answer to the attack. Once both are there, the
    // room's HP is 24000 - 500 = 23500.
    StepUntilArrived([this] { return events->Contribution().PopContribution.has_value(); });
    EXPECT_EQ(events->LatestSync()->Hp, 23500);
    EXPECT_EQ(BossHp(), 24000) << "held while the party acts";

    events->SyncCtrl(true);
    EXPECT_EQ(BossHp(), 23500);
    // How much an attack earns is up to the room, so the test asks only that something is shown.
    EXPECT_NE(events->Owner().Find("Gain")->GetComponent<Text>()->GetText(), "");

    // The hit takes 23500 - 700 = 22800. The Fever addition does not change the damage that the
    // room subtracts.
    events->SendAttackRequest(manager->Enemys()->GetMonsters().front(), 700, AttackAddition::Fever);
    StepUntilArrived([this] { return !channel->WaitSync(); });
    EXPECT_EQ(BossHp(), 22800) << "while syncs are on the room's state is applied as it comes";
    EXPECT_EQ(_server.RequestCount("realtime"), 1) << "one connection throughout";
}

TEST_F(MultiEventManagerWireTest, TheBattlesWaitForTheRoomLastsUntilTheKeptRequestIsAnswered) {
    // As the battle's flow sees the manager.
    Battle::IMultiBattleEvents& room = *events;
    events->SendRetire();
    // If the retire were already answered, the wait below would have nothing to wait for and the
    // test would prove nothing.
    ASSERT_TRUE(channel->WaitSync());
    const RoutineHandle waiting = events->StartRoutine(room.WaitForRoom());
    EXPECT_TRUE(waiting.IsRunning()) << "the retire is not answered yet";
    StepUntilArrived([this] { return !channel->WaitSync(); });
    // The routine looks again only when it is stepped, so it needs a frame after the answer to
    // end.
    Step();
    EXPECT_FALSE(waiting.IsRunning());
    // A second wait ends inside StartRoutine, without a frame.
    EXPECT_FALSE(events->StartRoutine(room.WaitForRoom()).IsRunning()) << "nothing kept, nothing to wait for";
}

TEST_F(MultiEventManagerWireTest, AfterAFallTheFreeContinueIsOfferedOnTimeAndTheRoomGrantsIt) {
    events->SendLoseRequest();
    StepUntilArrived([this] { return !channel->WaitSync(); });
    // The offer runs from the answer's arrival: game time goes on while a loaded machine carries the answer.
    const float arrived = static_cast<float>(Time::UnscaledNow());
    // ContinueTime is a point on the unscaled clock, so it is compared with the arrival time plus
    // 180 seconds; the half second allows for the frames around the answer.
    EXPECT_NEAR(events->ContinueTime, arrived + 180, 0.5) << "three minutes, as the room says";
    // One second beyond the 180, so that the offer has surely come due.
    PassSeconds(181);
    // The continue goes over this same connection, so it must have outlasted the long wait.
    ASSERT_EQ(channel->State(), WsState::Connected);
    // The server's clock stands still in tests; it is brought to the game's.
    _server.SetClock(DateTimeOffset::Now());

    // This listener stands beside the manager's own handling, only to look at the answer itself at
    // the end.
    std::optional<Message::ContinueResponse> granted;
    channel->AddEvent<Message::ContinueResponse>(NetWorkCommandId::Continue,
                                                 [&](const Message::ContinueResponse& answer) { granted = answer; });
    bool continued = false;
    bool left = false;
    events->StartRoutine(events->ActContine([&] { continued = true; }, [&] { left = true; }));
    PassSeconds(0.5f);
    const Ref<MultiContinueContents> contents = events->ContinueWindow()->Contents();
    ASSERT_TRUE(contents);
    // The window picks its step from the time that has passed: after the three minutes it offers
    // the free continue.
    EXPECT_EQ(contents->StepNow()->Step, MultiContinueStep::EnableFreeContinue);
    contents->ContinueBtn()->Owner().GetComponent<Button>()->Click();
    // Only two frames pass, so the loading cover is seen while the room's answer is still awaited.
    Step(2);
    EXPECT_TRUE(Main().NowLoading()) << "until the room has granted it";
    // The callback runs when the room grants the continue and not at the click, and by then the
    // loading cover is gone.
    StepUntilArrived([&] { return continued; });
    EXPECT_FALSE(left);
    EXPECT_FALSE(Main().NowLoading());
    ASSERT_TRUE(granted);
    EXPECT_FALSE(granted->Items) << "a free continue charges nothing, so the room names no items left";
}

} // namespace
} // namespace Tamsel::Multi
