#include "devserver/realtime/RealtimeServer.h"
#include "api/realtime/BattleParams.h"
#include "api/realtime/MessageInvocation.h"
#include "api/realtime/Requests.h"
#include "battle/realtime/Identification.h"
#include "devserver/core/Credentials.h"
#include "devserver/realtime/RoomFixtures.h"
#include "devserver/realtime/Rooms.h"
#include "devserver/realtime/ScriptedChannel.h"
#include "masterdata/enums/MultiEnums.h"
#include "platform/files/TemporaryFolder.h"
#include "util/serialization/MsgPackSerializer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>

namespace Tamsel::Server {
namespace {

const MsgPackSerializer Wire;

/// A bound on every wait for the server, so that what never comes fails the test instead of hanging it.
constexpr auto Patience = std::chrono::seconds(30);

/// A player's connection to the channel, which keeps what it hears.
class Member {
public:
    Member(ScriptedChannel& channel, const std::string& host, int player, int64_t contextId) {
        _socket = channel.Connect(host, "/tamsel",
                                  {{Multi::SessionHeader, std::string(32, 'a')},
                                   {Multi::ContextIdHeader, fmt::format("{:019}", contextId)},
                                   {Multi::HostNameHeader, host},
                                   {Multi::QueueNameHeader, "tamsel-battle"},
                                   {Multi::AuthorizationHeader, std::to_string(player)},
                                   {Multi::ConnectTypeHeader, "1"}},
                                  {.received =
                                       [this](std::string frame) {
                                           const std::scoped_lock guard(_lock);
                                           _frames.emplace_back(std::move(frame));
                                           _changed.notify_all();
                                       },
                                   .ended =
                                       [this](const std::string& why) {
                                           const std::scoped_lock guard(_lock);
                                           _ending = why;
                                           _changed.notify_all();
                                       }});
    }

    ~Member() { _socket->Cut(); }
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    template <class T> void Send(NetWorkCommandId command, const T& body) {
        _socket->Send(RequestMessageInvocation(command, Wire.Serialize(body)).Message);
    }

    /// Waits until that many frames of the command have come; false when they did not.
    bool Await(NetWorkCommandId command, size_t count) {
        std::unique_lock guard(_lock);
        return _changed.wait_for(guard, Patience, [&] { return Count(command) >= count; });
    }

    /// The bodies that came under the command, decoded, in the order they came.
    template <class T> std::vector<T> Under(NetWorkCommandId command) {
        const std::scoped_lock guard(_lock);
        std::vector<T> found;
        for (const ServerMessageInvocation& frame : _frames) {
            if (frame.CommandId == command) {
                found.push_back(Wire.Deserialize<T>(frame.Bytes));
            }
        }
        return found;
    }

    /// Waits for the connection's end, and tells why it ended; empty while it goes on.
    std::string AwaitEnd() {
        std::unique_lock guard(_lock);
        _changed.wait_for(guard, Patience, [&] { return _ending.has_value(); });
        return _ending.value_or("");
    }

private:
    size_t Count(NetWorkCommandId command) const {
        return static_cast<size_t>(std::ranges::count(_frames, command, &ServerMessageInvocation::CommandId));
    }

    std::shared_ptr<ScriptedSocket> _socket;
    std::mutex _lock;
    std::condition_variable _changed;
    std::vector<ServerMessageInvocation> _frames;
    std::optional<std::string> _ending;
};

/// A player who joins a room and from then on only sends: he never reads what the server answers, and his socket takes
/// in little, so that what is sent to him waits on the server's side.
class DeafMember {
public:
    DeafMember(uint16_t port, int player, int64_t contextId) {
        namespace asio = boost::asio;
        auto& socket = boost::beast::get_lowest_layer(_stream);
        socket.open(asio::ip::tcp::v4());
        const int small = 4096;
        ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        socket.connect({asio::ip::make_address("127.0.0.1"), port});
        _stream.next_layer().handshake(asio::ssl::stream_base::client);
        _stream.set_option(boost::beast::websocket::stream_base::decorator([&](auto& request) {
            request.set(Multi::SessionHeader, std::string(32, 'b'));
            request.set(Multi::ContextIdHeader, fmt::format("{:019}", contextId));
            request.set(Multi::HostNameHeader, "127.0.0.1");
            request.set(Multi::QueueNameHeader, "tamsel-battle");
            request.set(Multi::AuthorizationHeader, std::to_string(player));
            request.set(Multi::ConnectTypeHeader, "1");
        }));
        _stream.binary(true);
        _stream.handshake(fmt::format("127.0.0.1:{}", port), "/tamsel");
    }

    /// Reads, while he still does, until a frame of the command has come; false when the connection ended first.
    bool ReadUntil(NetWorkCommandId command) {
        boost::beast::flat_buffer buffer;
        boost::beast::error_code error;
        while (_stream.read(buffer, error), !error) {
            const ServerMessageInvocation frame(boost::beast::buffers_to_string(buffer.data()));
            buffer.consume(buffer.size());
            if (frame.CommandId == command) {
                return true;
            }
        }
        return false;
    }

    /// Sends the frame; false once the connection is gone.
    template <class T> bool Send(NetWorkCommandId command, const T& body) {
        boost::beast::error_code error;
        _stream.write(boost::asio::buffer(RequestMessageInvocation(command, Wire.Serialize(body)).Message), error);
        return !error;
    }

private:
    boost::asio::io_context _io;
    boost::asio::ssl::context _tls{boost::asio::ssl::context::tls_client};
    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::asio::ip::tcp::socket>> _stream{_io, _tls};
};

/// Waits, within the bound, until the condition holds; whether it came to hold.
bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// The rooms on a real channel, over TLS on loopback, whose clients are known by the player that their
/// "KD-Authorization" names.
class RealtimeServerTest : public testing::Test {
protected:
    /// Far above what the tests' rooms send at once, and far below what a client that never reads lets pile up.
    static constexpr size_t QueueLimit = 64 << 10;

    RealtimeServerTest() { _server.Start(_rooms); }

    std::unique_ptr<Member> Connect(int player, int64_t contextId = 0) {
        auto member = std::make_unique<Member>(_channel, _server.QueueHost(), player, contextId);
        EXPECT_TRUE(member->Await(NetWorkCommandId::Connect, 1)) << "player " << player << " was not greeted";
        return member;
    }

    /// The host opens a room on quest 100; its battle id.
    int64_t OpenRoom(Member& host) {
        Message::CreateRequest create;
        create.RequestId = "1_create";
        create.GroupId = 105;
        create.StageId = 10501;
        create.QuestId = 100;
        host.Send(NetWorkCommandId::Create, create);
        EXPECT_TRUE(host.Await(NetWorkCommandId::Create, 1));
        const auto created = host.Under<Battle::MultiBattleCreateParam>(NetWorkCommandId::Create);
        return created.empty() ? 0 : created[0].BattleId;
    }

    std::unique_ptr<Member> Join(int player, int64_t battle) {
        std::unique_ptr<Member> guest = Connect(player, battle);
        Message::JoinRequest join;
        join.RequestId = fmt::format("{}_join", player);
        guest->Send(NetWorkCommandId::Join, join);
        EXPECT_TRUE(guest->Await(NetWorkCommandId::Start, 1)) << "player " << player << " did not join";
        return guest;
    }

    /// The server's ends of the connections open now, as the system holds them.
    std::vector<int> ServerSockets() const {
        std::vector<int> found;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
            const int descriptor = std::atoi(entry.path().filename().c_str());
            sockaddr_in local{};
            sockaddr_in peer{};
            socklen_t size = sizeof local;
            if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0 ||
                local.sin_family != AF_INET || ntohs(local.sin_port) != _server.Port()) {
                continue;
            }
            size = sizeof peer;
            if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0) {
                found.push_back(descriptor);
            }
        }
        return found;
    }

    /// Whether any of the server's sockets holds back what it was given.
    bool IsAnyCorked() const {
        for (const int descriptor : ServerSockets()) {
            int corked = 0;
            socklen_t size = sizeof corked;
            if (::getsockopt(descriptor, IPPROTO_TCP, TCP_CORK, &corked, &size) == 0 && corked != 0) {
                return true;
            }
        }
        return false;
    }

    Platform::TemporaryFolder _folder;
    const Credentials _credentials = Credentials::LoadOrMake(_folder.Path());
    FixedRules _rules;
    Rooms _rooms{_rules};
    RealtimeServer _server{_credentials.certificate, _credentials.privateKey,
                           [](const Incoming& request, bool wellFormed) -> std::optional<int> {
                               if (!wellFormed) {
                                   return std::nullopt;
                               }
                               return std::stoi(request.headers.at("Authorization"));
                           },
                           QueueLimit};
    // Made after the server, and so gone before it: a client that is cut is one that the server sees go.
    ScriptedChannel _channel{2, {_credentials.thumbprint}};
};

// The members' frames are made on the threads of both their connections at once, shared by the room and taken by
// each connection in batches: each member hears every one once, in the order in which the room made them, and a
// connection that ends is let go.
TEST_F(RealtimeServerTest, EveryMemberHearsEachFrameOnceAndInTheOrderOfTheRoom) {
    std::unique_ptr<Member> host = Connect(1);
    const int64_t battle = OpenRoom(*host);
    std::unique_ptr<Member> guest = Join(2, battle);
    // Long request ids make every answer about a kilobyte, so that more than the queue's limit passes through each
    // member's connection: one that reads is never cut, however much has gone through it.
    constexpr int Blows = 100;
    const auto id = [](int index) { return fmt::format("1_{}_{}", index, std::string(900, 'x')); };
    for (int index = 0; index < Blows; ++index) {
        host->Send(NetWorkCommandId::Attack, Hit(id(index), 1));
        Message::StampRequest stamp;
        stamp.StampId = index;
        guest->Send(NetWorkCommandId::Stamp, stamp);
    }
    for (Member* member : {host.get(), guest.get()}) {
        ASSERT_TRUE(member->Await(NetWorkCommandId::Attack, Blows));
        ASSERT_TRUE(member->Await(NetWorkCommandId::Stamp, Blows));
        const auto attacks = member->Under<Message::AttackResponse>(NetWorkCommandId::Attack);
        const auto stamps = member->Under<Message::StampResponse>(NetWorkCommandId::Stamp);
        ASSERT_EQ(attacks.size(), static_cast<size_t>(Blows));
        ASSERT_EQ(stamps.size(), static_cast<size_t>(Blows));
        for (int index = 0; index < Blows; ++index) {
            EXPECT_EQ(attacks[index].RequestId, id(index));
            EXPECT_EQ(attacks[index].Hp, 1000 - index - 1);
            EXPECT_EQ(stamps[index].StampId, index);
            EXPECT_EQ(stamps[index].OwnerId, 2);
        }
    }
    ASSERT_TRUE(host->Await(NetWorkCommandId::Contribution, Blows));
    EXPECT_EQ(host->Under<Message::ContributionResponse>(NetWorkCommandId::Contribution).size(),
              static_cast<size_t>(Blows));
    EXPECT_TRUE(guest->Under<Message::ContributionResponse>(NetWorkCommandId::Contribution).empty());
    EXPECT_EQ(_rooms.CountedAttacks(), Blows);

    EXPECT_EQ(_server.OpenConnections(), 2);
    host.reset();
    guest.reset();
    EXPECT_TRUE(Eventually([&] { return _server.OpenConnections() == 0; }))
        << _server.OpenConnections() << " connections were never let go";
}

// Frames that wait behind the one being written are held back by the socket and sent together; once nothing waits,
// what was held goes out, so that a lone answer is never held up by the batch before it.
TEST_F(RealtimeServerTest, ASocketHoldsBackNothingOnceItsFramesAreWritten) {
    const std::unique_ptr<Member> host = Connect(1);
    // The room's opening, and then each counted attack, is answered with two frames at once.
    OpenRoom(*host);
    host->Send(NetWorkCommandId::Attack, Hit("1_a", 100));
    ASSERT_TRUE(host->Await(NetWorkCommandId::Contribution, 1));
    ASSERT_EQ(ServerSockets().size(), 1u);
    EXPECT_TRUE(Eventually([&] { return !IsAnyCorked(); })) << "the socket is still corked after the batch";
    host->Send(NetWorkCommandId::Sync, Message::SyncRequest{});
    ASSERT_TRUE(host->Await(NetWorkCommandId::Sync, 1));
    EXPECT_TRUE(Eventually([&] { return !IsAnyCorked(); })) << "the socket is still corked after a lone frame";
}

// A room that ends a connection says so with a close frame, which the client tells from a cut: after an armed fault,
// and when a new connection of the same player takes the old one's place.
TEST_F(RealtimeServerTest, AConnectionThatTheRoomEndsIsClosedWithACloseFrame) {
    const std::unique_ptr<Member> host = Connect(1);
    const int64_t battle = OpenRoom(*host);
    const std::unique_ptr<Member> guest = Join(2, battle);
    _rooms.Arm("Attack", "close", 1);
    host->Send(NetWorkCommandId::Attack, Hit("1_a", 100));
    EXPECT_EQ(host->AwaitEnd(), "closed by the server");
    ASSERT_TRUE(guest->Await(NetWorkCommandId::Attack, 1)) << "the attack counted all the same";

    const std::unique_ptr<Member> again = Join(2, battle);
    EXPECT_EQ(guest->AwaitEnd(), "closed by the server");
    EXPECT_TRUE(Eventually([&] { return _server.OpenConnections() == 1; }))
        << _server.OpenConnections() << " connections are open, where one is left";
}

// A client that keeps sending and never reads lets the answers pile up on the server: past the limit it is cut, as a
// connection that broke, and its room goes on without it and takes him back when he comes again.
TEST_F(RealtimeServerTest, AClientThatNeverReadsIsCutAndItsRoomGoesOn) {
    const std::unique_ptr<Member> host = Connect(1);
    const int64_t battle = OpenRoom(*host);
    DeafMember deaf(_server.Port(), 2, battle);
    ASSERT_TRUE(deaf.ReadUntil(NetWorkCommandId::Connect));
    Message::JoinRequest join;
    join.RequestId = "2_join";
    ASSERT_TRUE(deaf.Send(NetWorkCommandId::Join, join));
    ASSERT_TRUE(deaf.ReadUntil(NetWorkCommandId::Start));

    // The same attack sent again and again is answered each time, to him alone, with its long request id; he reads
    // none of the answers. What the system's buffers on both sides hold is bounded too (some 6 MB on loopback), so the
    // sends end well before this many.
    constexpr int MostSends = 50'000;
    const Message::AttackRequest again = Hit("2_" + std::string(1000, 'a'), 1);
    int sent = 0;
    while (sent < MostSends && deaf.Send(NetWorkCommandId::Attack, again)) {
        ++sent;
    }
    EXPECT_LT(sent, MostSends) << "a client that never reads was never cut";
    EXPECT_TRUE(Eventually([&] { return _server.OpenConnections() == 1; }))
        << _server.OpenConnections() << " connections are open, where only the host's is left";
    // It was the limit that cut him, just past it.
    EXPECT_GT(_server.LargestQueue(), QueueLimit);
    EXPECT_LT(_server.LargestQueue(), 2 * QueueLimit);

    ASSERT_TRUE(host->Await(NetWorkCommandId::Attack, 1)) << "the other member heard his one counted attack";
    host->Send(NetWorkCommandId::Attack, Hit("1_a", 10));
    ASSERT_TRUE(host->Await(NetWorkCommandId::Attack, 2));
    EXPECT_EQ(host->Under<Message::AttackResponse>(NetWorkCommandId::Attack).back().Hp, 1000 - 1 - 10);
    EXPECT_EQ(_rooms.CountedAttacks(), 2);
    const std::unique_ptr<Member> back = Join(2, battle);
}

} // namespace
} // namespace Tamsel::Server
