/*
 * Plays whole battles against a Rooms object in memory: requests are packed as on the wire and
 * handed to it, and the answers are read back from peers that record each frame sent to them. The
 * rules behind the rooms are a fixture whose clock, gems and entry hook a test sets, so time,
 * price and slowness are in its hand. Tests that need a battle open a room for player 1 as host
 * and player 2 as guest, against a boss of 1000 hit points, and the expected numbers follow from
 * there. The room's id is known only from the answer to Create, so whoever joins or comes back
 * gets a peer made with that id. Restarts are played by a second Rooms object that reads the file
 * the first one kept.
 */
#include "devserver/realtime/Rooms.h"
#include "api/realtime/MessageInvocation.h"
#include "api/realtime/Requests.h"
#include "devserver/realtime/RoomFixtures.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/ResultCode.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "util/serialization/MsgPackSerializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Tamsel::Server {
namespace {

// One serializer packs the requests and unpacks the recorded answers. It is also used from the
// second thread of the slow room's test, hence const.
const MsgPackSerializer Wire;

/// A client that keeps what it is sent.
class RecordingPeer : public Peer {
public:
    // A peer that is to create a room is given context 0; one that joins or returns is given the
    // id of the battle.
    RecordingPeer(int player, int64_t contextId) : _player(player), _contextId(contextId) {}

    int Player() const override { return _player; }
    const std::string& SessionId() const override { return _session; }
    bool IsReconnection() const override { return false; }
    int64_t ContextId() const override { return _contextId; }
    // The frame is decoded on arrival and kept as an invocation of its own, whatever becomes of
    // the shared string. The list has no lock, so a test with threads must not read a peer while
    // another thread may deliver to it.
    void Deliver(std::shared_ptr<const std::string> frame) override { frames.emplace_back(*frame); }
    // Closing only raises a flag. The peer does not report its own end, so a test calls Ended
    // itself and decides when the rooms hear of it.
    void Close() override { closed = true; }
    void Drop() override { dropped = true; }

    /// The bodies that came under a command, decoded.
    template <class T> std::vector<T> Under(NetWorkCommandId command) const {
        // Bodies come back in the order of delivery. T must be the type that the command carries,
        // as each match is decoded as T. When nothing came the result is empty, and at(0) on it
        // throws, which fails the test at that point.
        std::vector<T> found;
        for (const ServerMessageInvocation& frame : frames) {
            if (frame.CommandId == command) {
                found.push_back(Wire.Deserialize<T>(frame.Bytes));
            }
        }
        return found;
    }

    std::vector<ServerMessageInvocation> frames;
    bool closed = false;
    bool dropped = false;

private:
    int _player;
    int64_t _contextId;
    // The same 32 characters for each recording peer, so two of them differ by player, context and
    // object, not by session.
    std::string _session = std::string(32, 'a');
};

class RoomsTest : public testing::Test {
protected:
    // The request is handled within the call: the answers already lie in the peers' frames when it
    // returns, and tests read them without waiting.
    template <class T> void Send(const std::shared_ptr<RecordingPeer>& peer, NetWorkCommandId command, const T& body) {
        _rooms.Received(peer, RequestMessageInvocation(command, Wire.Serialize(body)).Message);
    }

    /// The host opens a room on quest 100 and a guest joins it.
    int64_t OpenRoomOfTwo() {
        Message::CreateRequest create;
        create.RequestId = "1_create";
        create.GroupId = 105;
        create.StageId = 10501;
        create.QuestId = 100;
        _rooms.Opened(_host);
        Send(_host, NetWorkCommandId::Create, create);
        // The rooms choose the id, so the guest's peer can only be made after the host's answer.
        // Without an answer at(0) throws and the test ends here.
        const int64_t battle = _host->Under<Battle::MultiBattleCreateParam>(NetWorkCommandId::Create).at(0).BattleId;
        _guest = std::make_shared<RecordingPeer>(2, battle);
        _rooms.Opened(_guest);
        Message::JoinRequest join;
        join.RequestId = "2_join";
        Send(_guest, NetWorkCommandId::Join, join);
        return battle;
    }

    // Asks anew and takes the last answer, since rankings also come unasked when a battle ends and
    // earlier ones stay recorded.
    Message::RankingResponse RankingOf(const std::shared_ptr<RecordingPeer>& peer) {
        Send(peer, NetWorkCommandId::Ranking, Message::RankingRequest{});
        return peer->Under<Message::RankingResponse>(NetWorkCommandId::Ranking).back();
    }

    // Must stand before the rooms, which are constructed with a reference to it: members are built
    // in the order of declaration and destroyed in reverse.
    FixedRules _rules;
    Rooms _rooms{_rules};
    std::shared_ptr<RecordingPeer> _host = std::make_shared<RecordingPeer>(1, 0);
    // Null until OpenRoomOfTwo has run.
    std::shared_ptr<RecordingPeer> _guest;
};

TEST_F(RoomsTest, BothPlayersSeeTheJoinAndShareTheBoss) {
    OpenRoomOfTwo();
    const auto created = _host->Under<Battle::MultiBattleCreateParam>(NetWorkCommandId::Create).at(0);
    EXPECT_EQ(created.RequestId, "1_create");
    // A join is answered to the one who joins under Start, with the id of his Join request; the
    // Join command itself is what tells of a new member.
    EXPECT_EQ(_guest->Under<Battle::MultiBattleStartParam>(NetWorkCommandId::Start).at(0).RequestId, "2_join");
    const auto joins = _host->Under<Message::JoinResponse>(NetWorkCommandId::Join);
    // The guest's is the second one the host hears, so his own entry was told to him in the same
    // way.
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins[1].JoinUserId, 2);
    EXPECT_EQ(joins[1].JoinUserName, "Player 2");

    Send(_host, NetWorkCommandId::Attack, Hit("1_a", 300));
    Send(_guest, NetWorkCommandId::Attack, Hit("2_a", 200));
    // Both hear both blows with the hit points left after each: 1000 - 300 = 700, then 700 - 200 =
    // 500. The sequence ids rise, so a client can put the blows in order.
    for (const auto& peer : {_host, _guest}) {
        const auto attacks = peer->Under<Message::AttackResponse>(NetWorkCommandId::Attack);
        ASSERT_EQ(attacks.size(), 2u);
        EXPECT_EQ(attacks[0].Hp, 700);
        EXPECT_EQ(attacks[1].Hp, 500);
        EXPECT_EQ(attacks[1].OwnerId, 2);
        EXPECT_LT(attacks[0].SequenceId, attacks[1].SequenceId);
    }
}

TEST_F(RoomsTest, ARoomThatWaitsForItsRulesHoldsUpNoOtherRoom) {
    OpenRoomOfTwo();
    // Player 9's room waits while his party is read, as a slow read of his records would.
    std::mutex lock;
    // Wakes either side when one of the flags changes. The flags are shared by the two threads and
    // are touched only under the lock.
    std::condition_variable changed;
    bool isEntering = false;
    bool isLetGo = false;
    bool hasWaited = false;
    // Runs within the Create of player 9, on the thread that sends it. It captures locals by
    // reference, so that thread must be joined before the test returns.
    _rules.entering = [&](int player) {
        if (player != 9) {
            return;
        }
        // A unique_lock, because waiting has to release the mutex: otherwise this thread would
        // hold it and the test could never set isLetGo.
        std::unique_lock guard(lock);
        isEntering = true;
        changed.notify_all();
        // Bounded, so that rooms that wait for each other fail the test instead of hanging it.
        changed.wait_for(guard, std::chrono::seconds(10), [&] { return isLetGo; });
        // Set after a release and after a timeout alike. What matters is whether it was already
        // set when the attack's answer was looked for.
        hasWaited = true;
    };
    const auto slow = std::make_shared<RecordingPeer>(9, 0);
    _rooms.Opened(slow);
    Message::CreateRequest create;
    create.RequestId = "9_create";
    create.QuestId = 100;
    // Needs a thread of its own, since Send returns only when the hook has let the player in.
    std::thread opening([&] { Send(slow, NetWorkCommandId::Create, create); });
    {
        std::unique_lock guard(lock);
        // Holds the attack back until the other room is known to be in the middle of its opening;
        // sent earlier, it could be answered before there was anything to wait for.
        changed.wait(guard, [&] { return isEntering; });
    }

    // If the opening held this room up, the call would return only after the ten seconds had run
    // out, and hasWaited would then be true.
    Send(_host, NetWorkCommandId::Attack, Hit("1_a", 300));
    bool answeredMeanwhile = false;
    {
        const std::scoped_lock guard(lock);
        // Both halves are needed: an answer alone would also be there after a timeout, and an
        // unfinished wait alone would not show that the attack was answered.
        answeredMeanwhile = !hasWaited && !_host->Under<Message::AttackResponse>(NetWorkCommandId::Attack).empty();
        isLetGo = true;
        changed.notify_all();
    }
    // After the join the other thread writes no more, so the frames of the slow peer may be read.
    opening.join();
    EXPECT_TRUE(answeredMeanwhile) << "the attack was answered while the other room was being opened";
    EXPECT_EQ(slow->Under<Battle::MultiBattleCreateParam>(NetWorkCommandId::Create).at(0).RequestId, "9_create");
    EXPECT_EQ(_rooms.List().size(), 2u);
}

// The request id marks an attack as the same one. The first 600 leave 1000 - 600 = 400, and the
// repeat is answered with 400 again instead of being taken off once more.
TEST_F(RoomsTest, AnAttackSentAgainCountsOnceAndTheLastBlowEndsTheBattleForAll) {
    const int64_t battle = OpenRoomOfTwo();
    Send(_host, NetWorkCommandId::Attack, Hit("1_a", 600));
    Send(_host, NetWorkCommandId::Attack, Hit("1_a", 600));
    EXPECT_EQ(_rooms.CountedAttacks(), 1);
    EXPECT_EQ(_host->Under<Message::AttackResponse>(NetWorkCommandId::Attack).back().Hp, 400)
        << "its answer comes again, with nothing changed";
    // The blow is larger than the 400 hit points left. The ranking puts the host's 600 first, so
    // the guest is not credited with the full 900.
    Send(_guest, NetWorkCommandId::Attack, Hit("2_a", 900));
    for (const auto& peer : {_host, _guest}) {
        const auto results = peer->Under<Message::ResultResponse>(NetWorkCommandId::Result);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Result, MultiResultType::Win);
        const auto ranking = peer->Under<Message::RankingResponse>(NetWorkCommandId::Ranking).back();
        EXPECT_EQ(ranking.Players->at(0).UserId, 1) << "the host dealt more of what counted";
    }
    // The lobby shows every member's entry after each message, however often the room was shown anew.
    const std::optional<RoomView> shown = _rooms.Find(battle);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->ranking.size(), 2u);
    EXPECT_EQ(shown->ranking[0].entry.name, "Player 1");
    EXPECT_EQ(shown->ranking[1].entry.name, "Player 2");
}

TEST_F(RoomsTest, RequestsOnTheirWayWhenTheBattleEndsAreAcknowledgedAndCountForNothing) {
    OpenRoomOfTwo();
    Message::LoseRequest lose;
    lose.RequestId = "2_lose";
    Send(_guest, NetWorkCommandId::Lose, lose);
    // Ends the battle from the server's side, with the boss never struck, so what follows meets a
    // closed battle and not a beaten boss.
    _rooms.Finish(_host->Under<Battle::MultiBattleCreateParam>(NetWorkCommandId::Create).at(0).BattleId,
                  MultiResultType::Win);
    // Enough for a continue at 10 gems. With an empty purse the unchanged sum below would prove
    // nothing.
    _rules.gems[2] = 15;
    Message::ContinueRequest paid;
    paid.RequestId = "2_paid";
    Send(_guest, NetWorkCommandId::Continue, paid);
    Send(_host, NetWorkCommandId::Attack, Hit("1_late", 10));
    lose.RequestId = "1_lose";
    Send(_host, NetWorkCommandId::Lose, lose);

    for (const auto& peer : {_host, _guest}) {
        EXPECT_TRUE(peer->Under<Message::ErrorResponse>(NetWorkCommandId::Error).empty()) << peer->Player();
    }
    const auto attack = _host->Under<Message::AttackResponse>(NetWorkCommandId::Attack);
    ASSERT_EQ(attack.size(), 1u);
    EXPECT_EQ(attack[0].RequestId, "1_late");
    // The late attack is told that nothing is left of the boss, though no damage was ever counted
    // against its 1000 hit points.
    EXPECT_EQ(attack[0].Hp, 0);
    EXPECT_TRUE(_guest->Under<Message::AttackResponse>(NetWorkCommandId::Attack).empty()) << "nobody else hears it";
    EXPECT_EQ(_rooms.CountedAttacks(), 0);
    EXPECT_EQ(_host->Under<Message::LoseResponse>(NetWorkCommandId::Lose).at(0).RequestId, "1_lose");
    EXPECT_EQ(_guest->Under<Message::NoticeResponse>(NetWorkCommandId::Notice).size(), 1u)
        << "only its own defeat before the end: the host's after it is no news";
    EXPECT_EQ(_guest->Under<Message::ContinueResponse>(NetWorkCommandId::Continue).at(0).RequestId, "2_paid");
    EXPECT_EQ(_rules.gems[2], 15) << "nothing is charged";
}

TEST_F(RoomsTest, AMemberWhoseConnectionBrokeJoinsAgainAsHeLeftButAFallenOneDoesNot) {
    const int64_t battle = OpenRoomOfTwo();
    Send(_guest, NetWorkCommandId::Attack, Hit("2_a", 300));
    Message::JoinRequest join;
    join.RequestId = "2_again";
    Send(_guest, NetWorkCommandId::Join, join);
    // The same connection is still in the room, so its second Join is an error and not a return.
    EXPECT_EQ(_guest->Under<Message::ErrorResponse>(NetWorkCommandId::Error).size(), 1u) << "still connected";

    // The server has not yet heard that his old connection broke when the new one joins.
    const auto back = std::make_shared<RecordingPeer>(2, battle);
    _rooms.Opened(back);
    Send(back, NetWorkCommandId::Join, join);
    EXPECT_TRUE(_guest->closed) << "the old connection gives way";
    // The end of the old connection is reported after the new one has taken its place. It must not
    // take the member with it: the checks below find him still in the room and still hearing it.
    _rooms.Ended(_guest);
    EXPECT_TRUE(back->Under<Message::ErrorResponse>(NetWorkCommandId::Error).empty());
    EXPECT_EQ(back->Under<Battle::MultiBattleStartParam>(NetWorkCommandId::Start).at(0).RequestId, "2_again");
    // Sync brings the returning player up to date: 1000 less his own 300.
    EXPECT_EQ(back->Under<Message::SyncResponse>(NetWorkCommandId::Sync).at(0).Hp, 700);
    EXPECT_EQ(_rooms.Find(battle)->members.size(), 2u) << "one member still";
    Send(_host, NetWorkCommandId::Attack, Hit("1_a", 100));
    // The first attack this connection hears is the host's, 700 - 100 = 600. The guest's earlier
    // blow reaches it only through the Sync, not as an attack of its own.
    EXPECT_EQ(back->Under<Message::AttackResponse>(NetWorkCommandId::Attack).at(0).Hp, 600) << "he hears the room";
    EXPECT_EQ(RankingOf(back).Players->at(0).TotalDamage, 300) << "what he dealt stays his";

    Message::LoseRequest lose;
    lose.RequestId = "2_lose";
    // A fallen member cannot come back by Join while his continue waits; another test brings him
    // back by Interrupt.
    Send(back, NetWorkCommandId::Lose, lose);
    _rooms.Ended(back);
    const auto fallen = std::make_shared<RecordingPeer>(2, battle);
    Send(fallen, NetWorkCommandId::Join, join);
    EXPECT_EQ(fallen->Under<Message::ErrorResponse>(NetWorkCommandId::Error).size(), 1u) << "his continue waits";
}

TEST_F(RoomsTest, AConnectionThatEndedHearsNothingMoreOfItsRoom) {
    OpenRoomOfTwo();
    _rooms.Ended(_guest);
    // Counted after the end has been reported, so a single further frame of any command would
    // show.
    const size_t heard = _guest->frames.size();
    Send(_host, NetWorkCommandId::Attack, Hit("1_a", 100));
    EXPECT_EQ(_host->Under<Message::AttackResponse>(NetWorkCommandId::Attack).size(), 1u);
    // What the room tells all its members, too.
    Send(_host, NetWorkCommandId::Stamp, Message::StampRequest{});
    EXPECT_EQ(_host->Under<Message::StampResponse>(NetWorkCommandId::Stamp).size(), 1u);
    EXPECT_EQ(_guest->frames.size(), heard);
}

TEST_F(RoomsTest, ARetiredMemberLeavesTheRoomAndARoomThatAllHaveLeftCloses) {
    const int64_t battle = OpenRoomOfTwo();
    Send(_host, NetWorkCommandId::Attack, Hit("1_a", 100));
    Message::RetireRequest retire;
    retire.RequestId = "1_retire";
    Send(_host, NetWorkCommandId::Retire, retire);
    // The view keeps three things apart: members are those still in the room, seats the places
    // ever taken, and ranking those whose damage counts. Retiring changes only the first.
    const std::optional<RoomView> left = _rooms.Find(battle);
    ASSERT_TRUE(left);
    EXPECT_THAT(left->members, testing::ElementsAre(2)) << "the host is gone from the room";
    EXPECT_EQ(left->seats, 2) << "his place stays taken";
    EXPECT_EQ(left->ranking.size(), 2u) << "what he dealt still counts";

    retire.RequestId = "2_retire";
    Send(_guest, NetWorkCommandId::Retire, retire);
    EXPECT_EQ(_guest->Under<Message::FixResponseBase>(NetWorkCommandId::Retire).at(0).RequestId, "2_retire");
    EXPECT_FALSE(_rooms.Find(battle)) << "nobody is left in it";
    EXPECT_TRUE(_rooms.List().empty());

    // A host alone closes his room as he retires.
    const auto alone = std::make_shared<RecordingPeer>(3, 0);
    _rooms.Opened(alone);
    Message::CreateRequest create;
    create.RequestId = "3_create";
    create.QuestId = 100;
    Send(alone, NetWorkCommandId::Create, create);
    // The earlier room is gone, so this one is the only room, and the empty list below can only
    // come from its host's retirement.
    ASSERT_EQ(_rooms.List().size(), 1u);
    retire.RequestId = "3_retire";
    Send(alone, NetWorkCommandId::Retire, retire);
    EXPECT_TRUE(_rooms.List().empty());
}

TEST_F(RoomsTest, KeptRoomsThatAreTooLargeOrUnreadableAreRefusedByTheirFilesName) {
    const Platform::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "rooms.json";
    // Each pair is a way to spoil the file and a part of the message it must lead to. The first
    // grows it to 3 * 2^30 = 3221225472 bytes, widened before the shift because a 32-bit int could
    // not hold that. The second is well-formed JSON in which the rooms are a number, so its shape
    // is at fault and not its syntax.
    for (const auto& [spoil, told] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { std::filesystem::resize_file(file, uintmax_t{3} << 30); }, "holds 3221225472 bytes"},
             {[&] { Platform::Files::Write(file, R"({"rooms": 7})"); }, "cannot be taken back"},
         }) {
        // resize_file needs a file that exists, and the second round must not start from the huge
        // one of the first.
        Platform::Files::Write(file, "");
        spoil();
        Rooms restarted(_rules);
        try {
            restarted.KeepIn(file);
            ADD_FAILURE() << "kept rooms that cannot be read were taken";
        } catch (const std::runtime_error& error) {
            // The message has to name the file, so that whoever starts the server knows which one
            // to look at.
            EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
            EXPECT_THAT(error.what(), testing::HasSubstr(told));
        }
    }
}

TEST_F(RoomsTest, RoomsKeptWhenTheChannelStopsGoOnAfterItsRestartWithTheAttacksThatCounted) {
    const Platform::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "rooms.json";
    // Comes before the room is opened, so that the whole battle is played by rooms that already
    // have a place to be kept.
    _rooms.KeepIn(file);
    const int64_t battle = OpenRoomOfTwo();
    Send(_guest, NetWorkCommandId::Attack, Hit("2_a", 300));
    Message::LoseRequest lose;
    lose.RequestId = "1_lose";
    Send(_host, NetWorkCommandId::Lose, lose);
    _rooms.Shutdown();

    // A second object with the same rules stands for the restarted channel. It knows of the battle
    // only what the file tells it.
    Rooms restarted(_rules);
    restarted.KeepIn(file);
    const std::optional<RoomView> kept = restarted.Find(battle);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->hp, 700);
    EXPECT_EQ(kept->members, (std::vector<int>{1, 2}));
    EXPECT_EQ(kept->defeated, std::vector<int>{1}) << "the fallen host still waits for his continue";

    const auto back = std::make_shared<RecordingPeer>(2, battle);
    restarted.Opened(back);
    Message::JoinRequest join;
    join.RequestId = "2_back";
    restarted.Received(back, RequestMessageInvocation(NetWorkCommandId::Join, Wire.Serialize(join)).Message);
    EXPECT_TRUE(back->Under<Message::ErrorResponse>(NetWorkCommandId::Error).empty()) << "he comes back as he left";
    EXPECT_EQ(back->Under<Message::SyncResponse>(NetWorkCommandId::Sync).at(0).Hp, 700);
    restarted.Received(back,
                       RequestMessageInvocation(NetWorkCommandId::Attack, Wire.Serialize(Hit("2_a", 300))).Message);
    // The request ids of counted attacks are kept with the room. Were they lost, the repeated 300
    // would bring the boss down to 400.
    EXPECT_EQ(restarted.Find(battle)->hp, 700) << "an attack that counted before the restart counts once";

    Message::CreateRequest create;
    create.RequestId = "1_again";
    create.GroupId = 105;
    create.StageId = 10501;
    create.QuestId = 100;
    const auto host = std::make_shared<RecordingPeer>(1, 0);
    // Player 1 is still a fallen member of the kept room, yet from a new connection with context 0
    // he may open another.
    restarted.Received(host, RequestMessageInvocation(NetWorkCommandId::Create, Wire.Serialize(create)).Message);
    // Ids must go on rising across a restart: counted from the start again, a new room could take
    // the id of a kept one.
    EXPECT_GT(host->Under<Battle::MultiBattleCreateParam>(NetWorkCommandId::Create).at(0).BattleId, battle)
        << "a new room has a new id";
}

TEST_F(RoomsTest, RelaysGoToEveryoneAndRequestsOutsideARoomAreRefused) {
    OpenRoomOfTwo();
    Message::StampRequest stamp;
    stamp.PackId = 1;
    stamp.StampId = 3;
    Send(_guest, NetWorkCommandId::Stamp, stamp);
    Message::NoticeRequest fever;
    fever.Kind = MultiBattleNoticeKind::InFever;
    Send(_host, NetWorkCommandId::Notice, fever);
    Message::AffectRequest affect;
    affect.SkillId = 10001;
    affect.ActionId = 10001;
    Send(_host, NetWorkCommandId::Affect, affect);
    // The owner is the player who sent the stamp, here the guest, as heard by the host.
    EXPECT_EQ(_host->Under<Message::StampResponse>(NetWorkCommandId::Stamp).at(0).OwnerId, 2);
    EXPECT_EQ(_guest->Under<Message::NoticeResponse>(NetWorkCommandId::Notice).at(0).Kind,
              MultiBattleNoticeKind::InFever);
    EXPECT_EQ(_guest->Under<Message::AffectResponse>(NetWorkCommandId::Affect).at(0).UniqueActionId, 10001);

    // The context names a battle that was never opened, so both requests below are answered with
    // an error and the attack counts nowhere.
    const auto stranger = std::make_shared<RecordingPeer>(3, 999);
    Send(stranger, NetWorkCommandId::Attack, Hit("3_a", 100));
    Message::JoinRequest join;
    Send(stranger, NetWorkCommandId::Join, join);
    EXPECT_EQ(stranger->Under<Message::ErrorResponse>(NetWorkCommandId::Error).size(), 2u);
    EXPECT_EQ(_rooms.CountedAttacks(), 0);
}

TEST_F(RoomsTest, AContinueIsChargedUnlessItIsTheFreeOneWhenItIsDue) {
    OpenRoomOfTwo();
    Message::LoseRequest lose;
    lose.RequestId = "2_lose";
    Send(_guest, NetWorkCommandId::Lose, lose);
    EXPECT_EQ(_guest->Under<Message::LoseResponse>(NetWorkCommandId::Lose).at(0).RestOfMinute, 3);
    EXPECT_EQ(_host->Under<Message::NoticeResponse>(NetWorkCommandId::Notice).at(0).Kind, MultiBattleNoticeKind::Lose);

    Message::ContinueRequest paid;
    paid.RequestId = "2_paid";
    // The rules look the player up in a map that has no entry for him yet, which gives 0 gems,
    // fewer than the 10 a continue costs.
    Send(_guest, NetWorkCommandId::Continue, paid);
    EXPECT_EQ(_guest->Under<Message::ErrorResponse>(NetWorkCommandId::Error).size(), 1u) << "no gems";
    Message::ContinueRequest free;
    free.RequestId = "2_free";
    free.Free = true;
    // The clock still stands at 1000, the moment of the defeat, and the free continue is due three
    // minutes later, at 1180.
    Send(_guest, NetWorkCommandId::Continue, free);
    const auto refused = _guest->Under<Message::ErrorResponse>(NetWorkCommandId::Error);
    ASSERT_EQ(refused.size(), 2u) << "not yet due";
    EXPECT_EQ(refused[0].ResultCode, ResultCode::NotHaveItem);
    EXPECT_EQ(refused[1].ResultCode, ResultCode::NotYetPassed);
    _rules.gems[2] = 15;
    // The same request id was refused before and is now granted: a refusal is not kept as the
    // answer to that id.
    Send(_guest, NetWorkCommandId::Continue, paid);
    const auto continued = _guest->Under<Message::ContinueResponse>(NetWorkCommandId::Continue);
    ASSERT_EQ(continued.size(), 1u);
    EXPECT_EQ(continued[0].RequestId, "2_paid");
    // The items tell what the player has left, 15 - 10 = 5, not what was taken.
    EXPECT_EQ(continued[0].Items->at(0).Num, 5);

    // He has continued since, so this is a new defeat even under the old request id. Otherwise he
    // would not be down, and the continue below would be refused.
    Send(_guest, NetWorkCommandId::Lose, lose);
    _rules.now += 3 * 60;
    Send(_guest, NetWorkCommandId::Continue, free);
    EXPECT_EQ(_guest->Under<Message::ContinueResponse>(NetWorkCommandId::Continue).size(), 2u);
    EXPECT_EQ(_rules.gems[2], 5) << "the free one costs nothing";
}

// A member who comes back while his continue waits is told the whole minutes left, and the free continue is due
// when those have passed, as the game counts them from the answer.
TEST_F(RoomsTest, AFreeContinueIsDueAtTheMinuteThatTheReturnAnnounced) {
    const int64_t battle = OpenRoomOfTwo();
    Message::LoseRequest lose;
    lose.RequestId = "2_lose";
    Send(_guest, NetWorkCommandId::Lose, lose);
    _rooms.Ended(_guest);
    // 50 of the 180 seconds have passed, so 130 are left, which are two whole minutes.
    _rules.now += 50;
    const auto back = std::make_shared<RecordingPeer>(2, battle);
    _rooms.Opened(back);
    Message::InterruptRequest interrupt;
    interrupt.RequestId = "2_back";
    Send(back, NetWorkCommandId::Interrupt, interrupt);
    const int minutes = back->Under<Battle::MultiBattleInterraptParam>(NetWorkCommandId::Interrupt).at(0).RestOfMinute;
    EXPECT_EQ(minutes, 2) << "two minutes and ten seconds were left";

    Message::ContinueRequest free;
    free.RequestId = "2_free";
    free.Free = true;
    // The return came at 1050 and announced two minutes, so the continue is due at 1170, ten
    // seconds before the 1180 of the first count. Here the clock reads 1169, one second too early.
    _rules.now += minutes * 60 - 1;
    Send(back, NetWorkCommandId::Continue, free);
    ASSERT_EQ(back->Under<Message::ErrorResponse>(NetWorkCommandId::Error).size(), 1u);
    _rules.now += 1;
    Send(back, NetWorkCommandId::Continue, free);
    // Still the one refusal from a second before, so this request was granted.
    EXPECT_EQ(back->Under<Message::ErrorResponse>(NetWorkCommandId::Error).size(), 1u);
    EXPECT_EQ(back->Under<Message::ContinueResponse>(NetWorkCommandId::Continue).size(), 1u);
}

// Each refusal names its reason by the shared result codes.
TEST_F(RoomsTest, RefusalsAnswerTheCodeOfTheirReason) {
    const int64_t battle = OpenRoomOfTwo();
    Message::CreateRequest create;
    create.QuestId = 100;
    // The host's connection is already in a room and cannot open a second one.
    Send(_host, NetWorkCommandId::Create, create);
    Message::JoinRequest join;
    const auto stranger = std::make_shared<RecordingPeer>(3, 999);
    Send(stranger, NetWorkCommandId::Join, join);
    Send(stranger, NetWorkCommandId::Attack, Hit("3_a", 100));
    Message::ContinueRequest paid;
    // The guest has not fallen, so there is nothing to continue.
    Send(_guest, NetWorkCommandId::Continue, paid);
    Send(_guest, NetWorkCommandId::Attack, Hit("2_a", -5));
    Message::LoseRequest lose;
    // The first defeat is accepted and leaves no code; the second one is refused, as he is already
    // down.
    Send(_guest, NetWorkCommandId::Lose, lose);
    Send(_guest, NetWorkCommandId::Lose, lose);
    Send(_guest, NetWorkCommandId::Attack, Hit("2_b", 100));
    // Players 4 and 5 take the third and fourth seats, so player 6 finds the room full.
    for (int player = 4; player <= 5; ++player) {
        const auto joining = std::make_shared<RecordingPeer>(player, battle);
        _rooms.Opened(joining);
        Send(joining, NetWorkCommandId::Join, join);
    }
    const auto late = std::make_shared<RecordingPeer>(6, battle);
    Send(late, NetWorkCommandId::Join, join);
    // The room is both full and over for player 7. He is told that it is closed, so that reason
    // goes before the crowding.
    _rooms.Finish(battle, MultiResultType::Win);
    const auto after = std::make_shared<RecordingPeer>(7, battle);
    Send(after, NetWorkCommandId::Join, join);

    const auto codes = [](const std::shared_ptr<RecordingPeer>& peer) {
        std::vector<ResultCode> found;
        for (const auto& error : peer->Under<Message::ErrorResponse>(NetWorkCommandId::Error)) {
            found.push_back(error.ResultCode);
        }
        return found;
    };
    // ElementsAre checks number and order too, so a request that was wrongly refused would show as
    // an extra code.
    EXPECT_THAT(codes(_host), testing::ElementsAre(ResultCode::AlreadyJoined));
    EXPECT_THAT(codes(stranger), testing::ElementsAre(ResultCode::BattleNotFound, ResultCode::NotJoined));
    EXPECT_THAT(codes(_guest), testing::ElementsAre(ResultCode::AlreadyContinued, ResultCode::InvalidAttack,
                                                    ResultCode::AlreadyLosed, ResultCode::NotContinued));
    EXPECT_THAT(codes(late), testing::ElementsAre(ResultCode::AlreadyCrowded));
    EXPECT_THAT(codes(after), testing::ElementsAre(ResultCode::AlreadyClosed));
}

TEST_F(RoomsTest, ArmedFaultsStrikeTheAnswerOfTheirCommand) {
    OpenRoomOfTwo();
    _rooms.Arm("Attack", "close", 1);
    Send(_host, NetWorkCommandId::Attack, Hit("1_a", 100));
    EXPECT_TRUE(_host->closed);
    EXPECT_EQ(_rooms.CountedAttacks(), 1) << "the attack was handled before the close";
    // The fault strikes only the answer to the sender; the other member hears the attack as usual.
    EXPECT_EQ(_guest->Under<Message::AttackResponse>(NetWorkCommandId::Attack).size(), 1u);
    _rooms.Arm("Ranking", "empty", 1);
    Send(_guest, NetWorkCommandId::Ranking, Message::RankingRequest{});
    // The frame still arrives, with nothing in its body, so it is read raw: Under would try to
    // decode it.
    EXPECT_TRUE(_guest->frames.back().Bytes.empty());
    // An unknown fault or command is refused when it is armed, so a misspelt one cannot pass for a
    // fault that never struck.
    EXPECT_THROW(_rooms.Arm("Attack", "smoke", 1), std::invalid_argument);
    EXPECT_THROW(_rooms.Arm("Nothing", "drop", 1), std::invalid_argument);
}

} // namespace
} // namespace Tamsel::Server
