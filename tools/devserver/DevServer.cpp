/*
 * Serves the API over HTTPS and the co-operative rooms over a realtime channel, on one backend,
 * and lets its owner steer both with armed faults, held answers, switches, a set clock and
 * replaced tables. A request is logged, matched against the faults and dispatched under the
 * state's lock; its reply is then spoilt, delayed or held with the lock released. Calls that
 * change the backend, the API's faults or the log take the same lock. The constructor saves the
 * deployment file before the API starts to answer.
 */
#include "devserver/DevServer.h"

#include "devserver/core/Authorization.h"
#include "devserver/core/Backend.h"
#include "devserver/core/Call.h"
#include "devserver/core/Dispatch.h"
#include "devserver/core/Routes.h"
#include "devserver/http/Fault.h"
#include "devserver/http/HttpsServer.h"
#include "devserver/http/Message.h"
#include "devserver/realtime/GameRoomRules.h"
#include "devserver/realtime/RealtimeServer.h"
#include "devserver/state/Follows.h"
#include "engine/codec/Json.h"
#include "engine/format/Strings.h"
#include "engine/reflect/Record.h"
#include "framework/settings/Deployment.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/SystemEnums.h"

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <limits>
#include <list>

namespace Tamsel::Server {
namespace {

// Once the log is longer, the oldest request is dropped, so RequestCount can never report more
// than this.
constexpr size_t RememberedRequests = 4096;

/// Where the co-operative rooms wait while the server is stopped.
constexpr const char* RoomsFile = "rooms.json";

/// Faults of the realtime channel are armed on "realtime" or "realtime/COMMAND".
constexpr std::string_view RealtimePath = "realtime";

// The stand-ins for the tracking services take any key of the right form.
constexpr size_t OfferwallKeyLength = 60;

// One token for each status, made from its number: 3 gives "test03".
std::vector<std::string> SampleEventTokens() {
    std::vector<std::string> tokens;
    for (const AdjustStatus status : EnumValues<AdjustStatus>()) {
        tokens.push_back(fmt::format("test{:02}", static_cast<int>(status)));
    }
    return tokens;
}

struct ArmedFault {
    std::string path;
    Fault fault;
    // Lowered with each use, and the fault is removed at 0; `Always` is never lowered.
    int timesLeft;

    /// 0 for every player's requests.
    int player = 0;
};

// The predicate stays false, so a spurious wake does not shorten the wait; it ends with the time
// or with a stop request. The mutex guards nothing and is there because the wait needs one.
void Sleep(float seconds, const std::stop_token& stop) {
    std::mutex unshared;
    std::unique_lock guard(unshared);
    std::condition_variable_any().wait_for(guard, stop, std::chrono::duration<float>(seconds), [] { return false; });
}

} // namespace

// Members are built in the order of their declaration, not of the initialiser list. The backend
// must precede both servers, which take their certificate from it, and the rules must precede the
// rooms.
struct DevServer::State {
    explicit State(const ServerOptions& options)
        : folder(options.data), backend(options.data, options.content, options.seed),
          rules([this](int player, const std::function<void(Call&)>& work) { RunAsPlayer(work, player); },
                [this] {
                    // Read by every room's message: a set clock is kept apart from the server's lock, so that the
                    // rooms never queue behind the API's requests for the time.
                    const int64_t set = setClock.load(std::memory_order_relaxed);
                    return set != NoClockSet ? set : static_cast<int64_t>(std::time(nullptr));
                }),
          rooms(rules),
          realtime(
              backend.credentials.certificate, backend.credentials.privateKey,
              [this](const Incoming& request, bool wellFormed) { return AuthorizeChannel(request, wellFormed); },
              options.realtimeQueueLimit),
          https(Platform::TlsContext::ForServer(backend.credentials.certificate, backend.credentials.privateKey),
                options.port) {
        origin = fmt::format("https://127.0.0.1:{}/", https.Port());
        backend.queueHost = realtime.QueueHost();
        backend.rooms = &rooms;
        // The rooms get their file before the channel starts, so that no message reaches them
        // earlier.
        rooms.KeepIn(folder / RoomsFile);
        realtime.Start(rooms);
    }

    // Gives the work a call as that player, with an empty request behind it. The lock is not
    // recursive, so the work must not come back to anything that takes it. If the work throws,
    // neither Save nor Commit is reached.
    void RunAsPlayer(const std::function<void(Call&)>& work, int player) {
        const std::scoped_lock guard(lock);
        Database::Transaction transaction(backend.database);
        const Incoming none;
        Call call(backend, none, {.player = player});
        work(call);
        call.Save();
        transaction.Commit();
    }

    std::optional<int> AuthorizeChannel(const Incoming& request, bool wellFormed) {
        const std::scoped_lock guard(lock);
        // Logged before the checks, so that refused attempts show up in Requests too.
        requests.push_back(request);
        if (requests.size() > RememberedRequests) {
            requests.pop_front();
        }
        if (!wellFormed || backend.switches.failAuthentication) {
            return std::nullopt;
        }
        const std::optional<Session> session = Authorize(backend, request, Proof::Session);
        return session ? std::optional(session->player) : std::nullopt;
    }

    Reply Answer(const Incoming& request, const std::stop_token& stop) {
        std::unique_lock guard(lock);
        Log::Debug("Server: {} {}", request.method, request.target);
        requests.push_back(request);
        // Must be set before the fault is looked up, as a fault armed for one player is compared
        // with it.
        requests.back().player = PlayerOf(request);
        if (requests.size() > RememberedRequests) {
            requests.pop_front();
        }
        const Fault fault = TakeFault(requests.back());
        // The request never reaches its handler here, so the backend stays as it was, though the
        // request is logged and one use of the fault is spent.
        if (std::optional<Reply> instead = fault.Preempt()) {
            return *instead;
        }
        Outcome outcome = Dispatch(backend, origin, request);
        // The reply is complete. A delay with the lock held would stall all other requests, Hold
        // would lock the same mutex twice, and Release could never get in to end a hold.
        guard.unlock();

        // Spoil can have the altered reply signed again through this callback; without a secret in
        // the outcome the reply is left unsigned.
        fault.Spoil(outcome.reply, [&](Reply& reply) {
            if (!outcome.secret.empty()) {
                Sign(reply, outcome.secret);
            }
        });
        // The handler has already run, so what it changed stands even if the client gives up
        // during the wait.
        if (fault.seconds > 0) {
            Sleep(fault.seconds, stop);
        }
        if (fault.kind == Fault::Kind::Hold) {
            Hold(request.path, stop);
        }
        return std::move(outcome.reply);
    }

    /// Until the path's answers are released, or the server stops. The client may have given up by then.
    void Hold(const std::string& path, const std::stop_token& stop) {
        std::unique_lock guard(lock);
        const auto answer = held.insert(held.end(), HeldAnswer{path});
        // The wait gives up the lock while it sleeps, so other requests and Release can go on. On
        // a stop it returns with the answer still unreleased, and the entry is removed all the
        // same.
        released.wait(guard, stop, [&] { return answer->released; });
        held.erase(answer);
    }

    // Needs the lock held. The first match wins, so faults on one path are used up in the order of
    // arming: one armed for 2 times and then another for 1 serve requests one and two, then three.
    Fault TakeFault(const Incoming& request) {
        const auto armed = std::ranges::find_if(faults, [&](const ArmedFault& each) {
            return PathMatches(request.path, each.path) && (each.player == 0 || each.player == request.player);
        });
        if (armed == faults.end()) {
            return {};
        }
        // Copied first, since the erase below destroys the armed entry.
        Fault fault = armed->fault;
        if (armed->timesLeft != Always && --armed->timesLeft == 0) {
            faults.erase(armed);
        }
        return fault;
    }

    /// The logged-on player whose session a request names, or 0; whether it is signed rightly is the handler's to see.
    int PlayerOf(const Incoming& request) const {
        // Only a value of three parts is looked up, by its middle one; "a.b" gives 0 without a
        // search.
        const std::vector<std::string> parts = Strings::Split(request.Header("Authorization"), ".");
        if (parts.size() != 3) {
            return 0;
        }
        const std::optional<Session> session = backend.accounts.FindSession(parts[1]);
        return session ? session->player : 0;
    }

    const std::filesystem::path folder;
    std::string origin;

    // The lowest value rather than 0, which is itself a time that can be set.
    static constexpr int64_t NoClockSet = std::numeric_limits<int64_t>::min();

    // Guards the backend, the faults, the request log and the held answers. The rooms and the
    // realtime server are called without it in most places.
    std::mutex lock;
    Backend backend;
    /// The clock that `SetClock` gave the backend, in Unix seconds, for the rooms; `NoClockSet` while it runs free.
    std::atomic<int64_t> setClock{NoClockSet};
    std::vector<ArmedFault> faults;
    std::deque<Incoming> requests;

    /// The answers that a hold keeps, by their request's path, until they are released.
    struct HeldAnswer {
        std::string path;
        bool released = false;
    };
    // A list, because each waiting thread keeps an iterator to its own entry while others add and
    // remove theirs.
    std::list<HeldAnswer> held;
    std::condition_variable_any released;

    // The servers come last, so that their threads have ended before anything that they use; the realtime one calls
    // the rooms, and the API's handlers read them.
    GameRoomRules rules;
    Rooms rooms;
    RealtimeServer realtime;
    HttpsServer https;
};

DevServer::DevServer(const ServerOptions& options) : _state(std::make_unique<State>(options)) {
    const Credentials& credentials = _state->backend.credentials;
    const KestroFW::Deployment deployment{
        .appSecret = credentials.appSecret,
        .gateUrl = GateUrl(),
        .defaultApiDomain = Origin(),
        .issuer = Issuer,
        .trustedThumbprints = {credentials.thumbprint},
        .contentAccess = credentials.contentAccess,
        .inquiryUrl = fmt::format("https://{}/", Issuer),
        .offerwallKey = std::string(OfferwallKeyLength, '0'),
        .attributionToken = "development0",
        .attributionEventTokens = SampleEventTokens(),
        .storeKey = credentials.storeKey,
    };
    // Written before the server starts, so whoever has had an answer can count on the file.
    deployment.Save(DeploymentFile());
    // Binds a plain pointer: the State stays at one address on the heap, and the server, its last
    // member, is destroyed before the rest.
    _state->https.Start(std::bind_front(&State::Answer, _state.get()));
}

// Defined here because unique_ptr needs the complete State to delete it.
DevServer::~DevServer() = default;

uint16_t DevServer::Port() const {
    return _state->https.Port();
}

const std::string& DevServer::Origin() const {
    return _state->origin;
}

std::string DevServer::GateUrl() const {
    return Origin() + std::string(GatePath);
}

std::filesystem::path DevServer::DeploymentFile() const {
    return _state->folder / "deployment.json";
}

void DevServer::Arm(std::string_view path, std::string_view fault, int times, int player) {
    if (path == RealtimePath || path.starts_with(std::string(RealtimePath) + "/")) {
        // "realtime/X" arms the command X, and "realtime" alone arms "*". The rooms keep these
        // faults themselves, and the player is not passed on to them.
        const std::string_view command = path.size() > RealtimePath.size() ? path.substr(RealtimePath.size() + 1) : "*";
        _state->rooms.Arm(command, fault, times);
        return;
    }
    const Fault parsed = Fault::Parse(fault);
    const std::scoped_lock guard(_state->lock);
    // A fault of kind None disarms: the given path is the pattern here, and each armed path that
    // it matches is removed. Another kind is added behind those already armed and replaces none.
    if (parsed.kind == Fault::Kind::None) {
        std::erase_if(_state->faults, [&](const ArmedFault& armed) { return PathMatches(armed.path, path); });
    } else {
        _state->faults.push_back({std::string(path), parsed, times, player});
    }
}

int DevServer::Release(std::string_view path) {
    const std::scoped_lock guard(_state->lock);
    // Disarms the holds under the same lock as the release, so that a request arriving later is
    // not caught by them.
    std::erase_if(_state->faults, [&](const ArmedFault& armed) {
        return armed.fault.kind == Fault::Kind::Hold && PathMatches(armed.path, path);
    });
    int count = 0;
    for (State::HeldAnswer& answer : _state->held) {
        // An answer that is released stays in the list until its thread wakes and removes it; a
        // second call in between must not count it again.
        if (!answer.released && PathMatches(answer.path, path)) {
            answer.released = true;
            ++count;
        }
    }
    // All held answers wait on one condition, so all are woken, and each goes on only if its own
    // flag is set.
    _state->released.notify_all();
    return count;
}

std::vector<Incoming> DevServer::Requests(std::string_view path) const {
    const std::scoped_lock guard(_state->lock);
    // Returns copies, as the log goes on changing once the lock is released.
    std::vector<Incoming> matching;
    std::ranges::copy_if(_state->requests, std::back_inserter(matching),
                         [&](const Incoming& request) { return PathMatches(request.path, path); });
    return matching;
}

int DevServer::RequestCount(std::string_view path) const {
    return static_cast<int>(Requests(path).size());
}

void DevServer::ForgetRequests() {
    const std::scoped_lock guard(_state->lock);
    _state->requests.clear();
}

void DevServer::SetSwitch(std::string_view name, std::string_view value) {
    // Dashes and case do not matter, so "fail-authentication" sets failAuthentication. The words
    // on and off become JSON booleans, and any other value is read as JSON of the field's type. An
    // unknown name throws.
    const std::string bareName = Strings::Replace(name, "-", "");
    for (const FieldInfo& field : TypeOf<Switches>().fields) {
        if (Strings::EqualsIgnoreCase(field.name, bareName)) {
            const std::string_view json = value == "on" ? "true" : value == "off" ? "false" : value;
            const std::scoped_lock guard(_state->lock);
            Json::ReadInto(json, field.type(), field.In(&_state->backend.switches), Json::Dialect::Shared);
            return;
        }
    }
    throw std::invalid_argument(fmt::format("the server has no switch named {}", name));
}

void DevServer::SetClock(DateTimeOffset time) {
    const std::scoped_lock guard(_state->lock);
    _state->backend.clock = time;
    // The rooms read this copy without the lock. Relaxed order is enough, as the number stands
    // alone and no other data is published with it.
    _state->setClock.store(time.ToUnixSeconds(), std::memory_order_relaxed);
}

void DevServer::Publish(const std::filesystem::path& content) {
    const std::scoped_lock guard(_state->lock);
    // Replaces the whole published content, and with it the tables overridden before; an override
    // has to come after this call.
    _state->backend.published = Published(content);
}

void DevServer::OverrideTable(std::string name, std::string rows) {
    const std::scoped_lock guard(_state->lock);
    _state->backend.published.OverrideTable(std::move(name), std::move(rows));
}

void DevServer::AsPlayer(const std::function<void(Call&)>& work, int player) {
    _state->RunAsPlayer(work, player);
}

int64_t DevServer::OpenRoom(int groupId, int stageId, int questId, int player) {
    // With no player given, a neighbour opens the room. The neighbours are settled first, in a
    // call run as player 1, and the lock is free again when the rooms are called.
    if (player == 0) {
        _state->RunAsPlayer([](Call& call) { Neighbours::Settle(call); }, 1);
        player = Neighbours::Ids().front();
    }
    return _state->rooms.Open(player, {groupId, stageId, questId});
}

DevServer::Credential DevServer::LogOnNewPlayer(const std::string& user) {
    const std::scoped_lock guard(_state->lock);
    Database::Transaction transaction(_state->backend.database);
    const Session session = _state->backend.accounts.LogOn(user);
    // Committed before the credential is returned, so that the caller's first request does not
    // depend on unfinished work.
    transaction.Commit();
    return {session.player, session.token, session.secret};
}

std::string DevServer::QueueHost() const {
    return _state->realtime.QueueHost();
}

int64_t DevServer::CountedAttacks() const {
    return _state->rooms.CountedAttacks();
}

size_t DevServer::LargestRealtimeQueue() const {
    return _state->realtime.LargestQueue();
}

void DevServer::FinishRoom(int64_t battleId, bool won) {
    _state->rooms.Finish(battleId, won ? MultiResultType::Win : MultiResultType::Lose);
}

namespace {

/// What a room counted for one of its players, by the room's own tally of his attacks.
struct CountedPart {
    int64_t battleId = 0;
    MultiResultType result = MultiResultType::None;
    int contribution = 0;
    int64_t totalDamage = 0;

    RECORD(CountedPart, battleId, result, contribution, totalDamage);
};

// Wraps the list, so that the result is an object with a member for the rooms and not a bare
// array.
struct CountedParts {
    std::vector<CountedPart> rooms;

    RECORD(CountedParts, rooms);
};

} // namespace

std::map<std::string, std::string> DevServer::Records(int player) const {
    const std::scoped_lock guard(_state->lock);
    std::map<std::string, std::string> records;
    for (const Database::Row& row :
         _state->backend.database.Run("SELECT name, json FROM documents WHERE player = ?", {player})) {
        // Each row holds a document's name and its JSON, and the name becomes the key.
        records[row[0]] = row[1];
    }
    // The rooms keep no document of the player's, yet what they counted for him is what a co-operative result pays.
    CountedParts parts;
    // Runs with the lock held, so List must not lead to the rules' RunAsPlayer, which would lock
    // the same mutex again.
    for (const RoomView& room : _state->rooms.List()) {
        // Rooms whose ranking lacks the player are skipped; if that leaves none, there is no
        // MultiRooms entry at all.
        if (const auto own = std::ranges::find(room.ranking, player, &MemberView::player); own != room.ranking.end()) {
            parts.rooms.push_back({room.battleId, room.result, own->contribution, own->totalDamage});
        }
    }
    if (!parts.rooms.empty()) {
        // Sorted by battle, so that the text does not depend on the order in which the rooms are
        // listed.
        std::ranges::sort(parts.rooms, {}, &CountedPart::battleId);
        records["MultiRooms"] = Json::Write(parts);
    }
    return records;
}

} // namespace Tamsel::Server
