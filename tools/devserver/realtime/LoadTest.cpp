/*
 * Plays whole battles against a running server with scripted clients and weighs what they saw
 * against what the server counted. RunLoad gives each room a thread of its own, and the threads
 * meet at a latch once their rooms are set up, so that the fights start together. A room's thread
 * sends for its clients, while their frames come in through callbacks; the two sides meet under
 * each client's lock. When the threads are done, RunLoad adds the clients' counters into one
 * LoadReport, whose IsSound holds them against each other.
 */
#include "devserver/realtime/LoadTest.h"
#include "devserver/realtime/ScriptedChannel.h"

#include "Prelude.h"
#include "api/realtime/BattleParams.h"
#include "api/realtime/MessageInvocation.h"
#include "api/realtime/Requests.h"
#include "battle/realtime/Identification.h"
#include "devserver/DevServer.h"
#include "devserver/core/Backend.h"
#include "framework/http/RequestHeaderBuilder.h"
#include "framework/settings/Deployment.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "util/serialization/MsgPackSerializer.h"

#include <atomic>
#include <condition_variable>
#include <latch>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace Tamsel::Server {
namespace {

using Clock = std::chrono::steady_clock;

const MsgPackSerializer Wire;

// Goes into the signed address as well as the connection, and has to equal the path that the
// server's CheckHeaders expects.
constexpr const char* ChannelPath = "/tamsel";

// The scripted clients' framing costs about what the server's does, on fewer threads than it has: the figures are
// the server's, and its threads are not to wait for the clients'.
constexpr int ClientThreads = 4;

/// The device header of a scripted client: every member that the server asks for.
class LoadHeader final : public KestroFW::IHeader {
public:
    std::string Serialize() const override {
        return Encode(
            {{"apv", "1.0.0"}, {"rsv", "0"}, {"dvv", "load"}, {"dca", "desktop"}, {"sca", "none"}, {"iss", Issuer}});
    }
};

// Gives 32 lowercase hexadecimal digits, the form that the server demands of a session id. The
// digits come from the client's seeded generator, so the same seed gives the same ids.
std::string Guid(std::mt19937_64& random) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string guid(32, '0');
    for (char& digit : guid) {
        digit = Digits[random() % 16];
    }
    return guid;
}

template <class T> std::string Frame(NetWorkCommandId command, const T& body) {
    return RequestMessageInvocation(command, Wire.Serialize(body)).Message;
}

/// One scripted player on the channel.
class LoadClient {
public:
    // Signs the channel's address with the player's secret and connects. The context id is padded
    // to the 19 digits that the server insists on: 42 goes out as seventeen zeros and 42. Hosts
    // and idle clients pass 0, members who join pass their battle's id.
    LoadClient(ScriptedChannel& channel, const DevServer::Credential& credential, const std::string& queueHost,
               int64_t contextId, uint64_t seed)
        : _player(credential.player), _random(seed) {
        static const LoadHeader header;
        const std::string authorization =
            KestroFW::RequestHeaderBuilder()
                .SetHeader(header)
                .SetAccessToken(credential.token)
                .SetSignatureForAuthenticatedHTTP(credential.secret, KestroFW::UriExtensions::ToSignature(fmt::format(
                                                                         "wss://{}{}", queueHost, ChannelPath)))
                .Build()
                .at("Authorization");
        // The callbacks hold a bare pointer to this client, so what they touch must be set up by
        // now, and the client must stay at one address. Rooms hold clients by unique_ptr, and
        // moving those leaves the client in place.
        _socket = channel.Connect(queueHost, ChannelPath,
                                  {{Multi::SessionHeader, Guid(_random)},
                                   {Multi::ContextIdHeader, fmt::format("{:019}", contextId)},
                                   {Multi::HostNameHeader, queueHost},
                                   {Multi::QueueNameHeader, "tamsel-battle"},
                                   {Multi::AuthorizationHeader, authorization},
                                   {Multi::ConnectTypeHeader, "1"}},
                                  {.received = [this](std::string frame) { Received(std::move(frame)); },
                                   .ended =
                                       [this](const std::string& why) {
                                           // An end without a reason is not logged, but both kinds
                                           // go on to Ended, which wakes whoever waits.
                                           if (!why.empty()) {
                                               Log::Warning("A scripted client's connection ended: {}", why);
                                           }
                                           Ended();
                                       }});
    }

    // Vanish may have cut the socket before, so Cut has to bear a second call.
    ~LoadClient() { _socket->Cut(); }

    /// Goes without a word: the connection is cut, and nothing more is sent.
    void Vanish() { _socket->Cut(); }

    /// Waits for the server's greeting, or for the end.
    bool AwaitConnect(std::chrono::seconds limit) {
        std::unique_lock guard(_lock);
        // A connection that ended before the greeting gives false at once instead of using up the
        // limit.
        return _changed.wait_for(guard, limit, [this] { return _connected || _ended; }) && _connected;
    }

    /// Sends a request and waits for the frame of `answer` that it brings.
    template <class T, class Answer>
    std::optional<Answer> Ask(NetWorkCommandId command, T request, NetWorkCommandId answer) {
        {
            // The awaited command is set before the request is sent, so that a quick answer cannot
            // slip past. The lock is let go before the send, since Received needs it. One question
            // at a time: a second would overwrite the first.
            const std::scoped_lock guard(_lock);
            _awaited = answer;
            _answer.reset();
        }
        _socket->Send(Frame(command, request));
        std::unique_lock guard(_lock);
        // An answer that came before the connection ended still counts; a timeout, or an end
        // without an answer, gives nothing.
        if (!_changed.wait_for(guard, std::chrono::seconds(10), [this] { return _answer.has_value() || _ended; }) ||
            !_answer) {
            return std::nullopt;
        }
        return Wire.Deserialize<Answer>(*_answer);
    }

    void Attack(int damage) {
        Message::AttackRequest attack;
        attack.RequestId = fmt::format("{}_{}", _player, Guid(_random));
        attack.Damage = damage;
        {
            // Noted before the send: an acknowledgement that came back first would find no entry
            // and be counted as stray.
            const std::scoped_lock guard(_lock);
            _pending[*attack.RequestId] = Clock::now();
            ++sent;
        }
        _socket->Send(Frame(NetWorkCommandId::Attack, attack));
    }

    void Ping() { _socket->Send(Frame(NetWorkCommandId::Ping, Message::PingRequest{})); }

    bool HasResult() const { return _won || _lost; }
    bool Won() const { return _won; }
    // Refused attacks are never taken out of _pending, so a client waits for nothing once no more
    // are left there than were refused. With 5 pending and 2 refused, three answers are still due.
    // An ended connection is idle too, as nothing more can come.
    bool IsIdle() {
        const std::scoped_lock guard(_lock);
        return static_cast<int64_t>(_pending.size()) <= refused || _ended;
    }

    std::atomic<int64_t> sent = 0;
    std::atomic<int64_t> acknowledged = 0;
    std::atomic<int64_t> stray = 0;

    /// Attacks that came after the battle's end, which the server refuses.
    std::atomic<int64_t> refused = 0;

    /// Attacks on their way when the battle ended, acknowledged after its result and counted for nothing.
    std::atomic<int64_t> late = 0;

    /// The round trips measured so far, in milliseconds; a run that gave up may still be hearing answers.
    std::vector<double> RoundTrips() {
        const std::scoped_lock guard(_lock);
        return _roundTrips;
    }

private:
    // Takes each frame that comes in, under the lock throughout, and then wakes the waiting thread
    // to look at its condition again.
    void Received(std::string bytes) {
        const std::scoped_lock guard(_lock);
        {
            const ServerMessageInvocation frame(std::move(bytes));
            if (frame.CommandId == NetWorkCommandId::Connect) {
                _connected = true;
            } else if (frame.CommandId == NetWorkCommandId::Attack) {
                const auto attack = Wire.Deserialize<Message::AttackResponse>(frame.Bytes);
                // An attack of another player in the room acknowledges nothing that this client
                // sent.
                if (attack.OwnerId == _player) {
                    const auto found = _pending.find(attack.RequestId.value_or(""));
                    if (found == _pending.end()) {
                        ++stray;
                    } else {
                        _roundTrips.push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - found->second).count());
                        // Taken out on the first acknowledgement, so that a second one for the
                        // same id shows up as stray.
                        _pending.erase(found);
                        ++acknowledged;
                        // A late attack is counted as acknowledged as well, which is why IsSound
                        // subtracts the late ones again.
                        if (_won || _lost) {
                            ++late;
                        }
                    }
                }
            } else if (frame.CommandId == NetWorkCommandId::Error) {
                // Every error frame counts as a refused attack, whichever request it answers.
                ++refused;
            } else if (frame.CommandId == NetWorkCommandId::Result) {
                (Wire.Deserialize<Message::ResultResponse>(frame.Bytes).Result == MultiResultType::Win ? _won : _lost) =
                    true;
            }
            // Stands apart from the chain above, because a frame handled there can also be the
            // answer that Ask waits for. Only the first match is kept.
            if (_awaited && frame.CommandId == *_awaited) {
                _answer = frame.Bytes;
                _awaited.reset();
            }
        }
        _changed.notify_all();
    }

    void Ended() {
        const std::scoped_lock guard(_lock);
        _ended = true;
        _changed.notify_all();
    }

    const int _player;
    std::mt19937_64 _random;
    // Guards the plain flags, the awaited command and its answer, the pending attacks and the
    // round trips. The counters and the two results are atomic and may be read without it.
    std::mutex _lock;
    std::condition_variable _changed;
    bool _connected = false;
    bool _ended = false;
    std::atomic<bool> _won = false;
    std::atomic<bool> _lost = false;
    std::optional<NetWorkCommandId> _awaited;
    std::optional<std::string> _answer;
    std::map<std::string, Clock::time_point> _pending;
    std::vector<double> _roundTrips;
    std::shared_ptr<ScriptedSocket> _socket;
};

/// One room: its host opens it, the others join, and all attack at the pace set until the boss falls.
void FightRoom(DevServer& server, ScriptedChannel& channel, const LoadOptions& options, int index,
               std::vector<std::unique_ptr<LoadClient>>& clients, std::atomic<int>& opened, std::atomic<int>& won,
               std::atomic<int>& vanished, std::atomic<int>& back, std::latch& ready) {
    // Every room is open and full before any fights, so that the figures are those of the battles.
    struct Arrival {
        std::latch& latch;
        // Arriving in the destructor covers the early returns too: a room that fails to open still
        // arrives, and the others do not wait for it forever.
        ~Arrival() { latch.arrive_and_wait(); }
    };
    // Held in an optional so that the reset below can make the room arrive midway through the
    // function.
    std::optional<Arrival> arrival(std::in_place, ready);
    const std::string host = server.QueueHost();
    std::vector<DevServer::Credential> credentials;
    // Has to be called in the order of the members, because credentials[member] is used again when
    // a member comes back.
    const auto credential = [&](int member) {
        return credentials.emplace_back(server.LogOnNewPlayer(fmt::format("load-{}-{}", index, member)));
    };
    // Each room has 16 seeds: member m uses index * 16 + m, and 8 more when coming back. In room 3
    // the host has 48, and member 2 has 50 and then 58. With up to eight clients in a room, no two
    // of its connections share a seed.
    clients.push_back(std::make_unique<LoadClient>(channel, credential(0), host, 0, index * 16));
    if (!clients[0]->AwaitConnect(std::chrono::seconds(10))) {
        return;
    }
    Message::CreateRequest create;
    create.RequestId = fmt::format("create-{}", index);
    create.GroupId = 105;
    create.StageId = 10501;
    create.QuestId = 100;
    const auto created = clients[0]->Ask<Message::CreateRequest, Battle::MultiBattleCreateParam>(
        NetWorkCommandId::Create, create, NetWorkCommandId::Create);
    if (!created || created->BattleId == 0) {
        return;
    }
    ++opened;
    // Asked for the boss's hit points, from which the damage of each attack is worked out below.
    const auto sync = clients[0]->Ask<Message::SyncRequest, Message::SyncResponse>(
        NetWorkCommandId::Sync, Message::SyncRequest{}, NetWorkCommandId::Sync);
    // A member joins, or joins again on a new connection; whether the room let him in.
    const auto join = [&](int member, const DevServer::Credential& who, uint64_t seed) {
        auto client = std::make_unique<LoadClient>(channel, who, host, created->BattleId, seed);
        bool joined = false;
        if (client->AwaitConnect(std::chrono::seconds(10))) {
            Message::JoinRequest request;
            request.RequestId = fmt::format("join-{}-{}-{}", index, member, seed);
            const auto start = client->Ask<Message::JoinRequest, Battle::MultiBattleStartParam>(
                NetWorkCommandId::Join, request, NetWorkCommandId::Start);
            // The start frame must name this very request, so one brought about by another
            // member's join does not pass for it.
            joined = start && start->RequestId == request.RequestId;
        }
        // The client is handed back even when it was not let in, so that the caller keeps it and
        // its counters.
        return std::pair(std::move(client), joined);
    };
    for (int member = 1; member < options.clientsPerRoom; ++member) {
        clients.push_back(join(member, credential(member), index * 16 + member).first);
    }
    // Arrives at the latch and waits there until every other room is full or has given up.
    arrival.reset();
    // Damage that fells the boss when the time is up.
    const int64_t hp = sync ? sync->Hp : 0;
    // For 300 s at 0.5 s there are 600 rounds, and four clients make 2400 blows. A boss of 100000
    // then takes 42 a blow, 41.7 rounded up, so that the planned blows are enough. The lower
    // bounds of 1 avoid a division by zero in a very short run, and blows without damage when the
    // sync failed.
    const auto rounds = static_cast<int64_t>(options.seconds / options.attackInterval);
    const int64_t blows = std::max<int64_t>(rounds * std::ssize(clients), 1);
    const auto damage = static_cast<int>(std::max<int64_t>((hp + blows - 1) / blows, 1));
    // Thirty seconds of grace; a boss that still stands then ends the fight without a win.
    const auto end = Clock::now() + std::chrono::duration<double>(options.seconds + 30);
    // The rooms and their players take turns within each interval, as players who do not act in step would.
    const auto step = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(options.attackInterval / static_cast<double>(clients.size())));
    // Spreads the rooms over one interval: with 50 rooms and 0.5 s, room 25 begins 0.25 s after
    // room 0, and its four clients follow each other by 0.125 s.
    auto next = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                   options.attackInterval * index / std::max(options.rooms, 1)));
    // Halfway through, the last members vanish once they wait for nothing, and come back; what they sent before
    // stays theirs, in `gone`.
    const auto halfway =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds / 2));
    // Leaves at least the host, whose result ends the fight: with four clients, a wish for five
    // becomes three.
    const int vanishing = std::clamp(options.vanishing, 0, static_cast<int>(clients.size()) - 1);
    bool hasVanished = vanishing == 0;
    std::vector<std::unique_ptr<LoadClient>> gone;
    // Looked at once a round, so the rest of a round can still go out after the result has come.
    while (!clients[0]->HasResult() && Clock::now() < end) {
        if (!hasVanished && Clock::now() >= halfway) {
            hasVanished = true;
            for (size_t member = clients.size() - static_cast<size_t>(vanishing); member < clients.size(); ++member) {
                const auto idle = Clock::now() + std::chrono::seconds(10);
                // A member cut with attacks unanswered would leave them neither acknowledged nor
                // refused, and the totals would not match. The wait gives up after ten seconds.
                while (!clients[member]->IsIdle() && Clock::now() < idle) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                clients[member]->Vanish();
                ++vanished;
                // Comes back with the credential of the first logon, and so as the same player, on
                // a new connection.
                auto [client, joined] = join(static_cast<int>(member), credentials[member], index * 16 + 8 + member);
                back += joined ? 1 : 0;
                // The old client is kept for its counters, but outside `clients`, where the loop
                // below would have it attack again.
                gone.push_back(std::exchange(clients[member], std::move(client)));
            }
        }
        for (const auto& client : clients) {
            // The time of a turn is fixed in advance. After a delay, such as the one above, the
            // turns that are past come at once, until the room has caught up.
            std::this_thread::sleep_until(next);
            client->Attack(damage);
            next += step;
        }
    }
    // Brought back only now, so that RunLoad adds up their counters too; a member who vanished
    // therefore counts as two clients in the report. Added at the end, they leave the host at
    // index 0.
    std::ranges::move(gone, std::back_inserter(clients));
    // Every attack that was sent is acknowledged before the room counts as done.
    const auto settled = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < settled && !std::ranges::all_of(clients, [](const auto& each) { return each->IsIdle(); })) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The host's result stands for the room's.
    if (clients[0]->Won()) {
        ++won;
    }
}

} // namespace

// Needs the round trips sorted and a share from 0 to 1. The index is rounded down: of five values,
// a share of 0.5 takes the third.
double LoadReport::Percentile(double share) const {
    if (roundTrips.empty()) {
        return 0;
    }
    const auto index = static_cast<size_t>(share * static_cast<double>(roundTrips.size() - 1));
    return roundTrips[index];
}

// Every attack must be accounted for on both sides. With 1000 sent and 3 refused, 997 must be
// acknowledged; if 2 of those were late, the server must have counted 995. A run without rooms is
// never sound.
bool LoadReport::IsSound() const {
    return rooms > 0 && roomsOpened == rooms && roomsWon == rooms && vanished == cameBack &&
           attacksSent == attacksAcknowledged + attacksRefused && strayAcknowledgements == 0 &&
           attacksCounted == attacksAcknowledged - attacksLate;
}

std::string LoadReport::Describe() const {
    return fmt::format(
        "{} clients, {} of {} rooms won ({} opened) in {:.0f} s; attacks: {} sent, {} acknowledged ({} after the "
        "end), {} counted, {} refused after the end, {} stray; round trip {:.2f} ms at the median, "
        "{:.2f} ms at the 99th percentile; {} of {} members who vanished taken back; at most {} bytes waited for "
        "one connection",
        clients, roomsWon, rooms, roomsOpened, seconds, attacksSent, attacksAcknowledged, attacksLate, attacksCounted,
        attacksRefused, strayAcknowledgements, Percentile(0.5), Percentile(0.99), cameBack, vanished, largestQueue);
}

LoadReport RunLoad(DevServer& server, const LoadOptions& options) {
    const std::vector<std::string> pins = KestroFW::Deployment::Load(server.DeploymentFile()).trustedThumbprints;
    // The server's count may hold attacks from before, so the report takes the difference.
    const int64_t countedBefore = server.CountedAttacks();
    // Made before the clients, and so gone after them.
    ScriptedChannel channel(ClientThreads, pins);
    // Sized before the threads start: each of them fills its own element through a reference,
    // which a growing vector would leave dangling.
    std::vector<std::vector<std::unique_ptr<LoadClient>>> rooms(static_cast<size_t>(options.rooms));
    std::vector<std::unique_ptr<LoadClient>> idle;
    for (int index = 0; index < options.idleClients; ++index) {
        idle.push_back(std::make_unique<LoadClient>(channel, server.LogOnNewPlayer(fmt::format("idle-{}", index)),
                                                    server.QueueHost(), 0, 1'000'000 + index));
    }
    std::atomic<int> opened = 0;
    std::atomic<int> won = 0;
    std::atomic<int> vanished = 0;
    std::atomic<int> back = 0;
    // Expects one arrival for each room's thread, whether its room opened or not.
    std::latch ready(options.rooms);
    const auto start = Clock::now();
    {
        // The threads are joined at the end of this block, and only then are the rooms' lists
        // read.
        std::vector<std::jthread> fights;
        for (int index = 0; index < options.rooms; ++index) {
            // The index is captured by value because the loop moves on while the thread runs.
            fights.emplace_back([&, index] {
                FightRoom(server, channel, options, index, rooms[static_cast<size_t>(index)], opened, won, vanished,
                          back, ready);
            });
        }
    }
    LoadReport report;
    // Covers the opening of the rooms and the wait for the last answers as well as the fights.
    report.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    report.rooms = options.rooms;
    report.roomsOpened = opened;
    report.roomsWon = won;
    report.vanished = vanished;
    report.cameBack = back;
    report.attacksCounted = server.CountedAttacks() - countedBefore;
    report.largestQueue = server.LargestRealtimeQueue();
    report.clients = static_cast<int>(idle.size());
    for (const auto& room : rooms) {
        report.clients += static_cast<int>(room.size());
        for (const auto& client : room) {
            report.attacksSent += client->sent;
            report.attacksAcknowledged += client->acknowledged;
            report.strayAcknowledgements += client->stray;
            report.attacksRefused += client->refused;
            report.attacksLate += client->late;
            const std::vector<double> roundTrips = client->RoundTrips();
            report.roundTrips.insert(report.roundTrips.end(), roundTrips.begin(), roundTrips.end());
        }
    }
    // Percentile reads by position, and the clients' lists were simply put one behind another.
    std::ranges::sort(report.roundTrips);
    return report;
}

} // namespace Tamsel::Server
