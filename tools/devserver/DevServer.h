#pragma once

#include "Prelude.h"
#include "devserver/ServerOptions.h"
#include "engine/format/DateTimeOffset.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Tamsel::Server {

class Call;
struct Incoming;

/// Gate, API and content server in one, on loopback, for development and tests. It serves from its making until its
/// end, on threads of its own, and shares nothing with a game in the same process. Any thread may call it.
class DevServer {
public:
    static constexpr int Always = 0;

    /// Throws when the folder or the port cannot be used.
    explicit DevServer(const ServerOptions& options);
    ~DevServer();

    /// Its address, which is also the API domain and ends in "/".
    const std::string& Origin() const;
    uint16_t Port() const;
    std::string GateUrl() const;

    /// What a client needs in order to talk to it; see KestroFW::Deployment.
    std::filesystem::path DeploymentFile() const;

    // A path here is "*", or whole components anywhere in a request's path: "api/user/status", "purchase", "Gem1".

    /// Spoils the next requests for a path; faults armed earlier go first. "none" disarms the path. With a player,
    /// only the requests that that player signs are spoilt, and another player's pass untouched.
    /// Throws std::invalid_argument for a fault that docs/server.md does not list.
    void Arm(std::string_view path, std::string_view fault, int times = 1, int player = 0);

    /// Lets the answers that a "hold" keeps for a path go, and disarms the holds still armed for it. Returns how many
    /// answers it let go.
    int Release(std::string_view path);

    /// What has arrived, oldest first. Only the last few thousand are kept; a reader of their members includes
    /// devserver/http/Message.h.
    std::vector<Incoming> Requests(std::string_view path = "*") const;
    int RequestCount(std::string_view path) const;
    void ForgetRequests();

    /// Sets a field of Switches, by a name such as "app-update", to "on", "off" or a number. Throws for an unknown one.
    void SetSwitch(std::string_view name, std::string_view value);

    /// Stops the server's clock at that time, until it is set again. Its offset becomes the server's zone.
    void SetClock(DateTimeOffset time);

    /// Serves the output of another pack from now on, without any overridden tables.
    void Publish(const std::filesystem::path& content);

    /// Puts other rows, as JSON, in place of a packed table: "StoreItemMaster".
    void OverrideTable(std::string name, std::string rows);

    /// Runs `work` like a handler of a request by that player, to look at the player's records or to change them.
    /// The first player of a server has the id 1.
    void AsPlayer(const std::function<void(Call&)>& work, int player = 1);

    /// Opens a co-operative room on that quest for a player the server plays, one of its neighbours unless a player is
    /// named; the room's battle id, or 0 when the quest cannot be fought together.
    int64_t OpenRoom(int groupId, int stageId, int questId, int player = 0);

    /// A logged-on player of a new account, as a client that has identified holds it: its id, token and secret.
    struct Credential {
        int player = 0;
        std::string token;
        std::string secret;
    };
    Credential LogOnNewPlayer(const std::string& user);

    /// Where the realtime channel listens: "127.0.0.1:PORT".
    std::string QueueHost() const;

    /// Attacks that the rooms have counted since the server started.
    int64_t CountedAttacks() const;

    /// The most bytes that waited at once to be sent to one connection of the realtime channel.
    size_t LargestRealtimeQueue() const;

    /// Ends a room at once, won ("win") or lost ("lose").
    void FinishRoom(int64_t battleId, bool won);

    /// The player's stored records, as JSON by the names of their types, and as "MultiRooms" what each co-operative
    /// room that he fought in counted for him: its result, his contribution and his damage.
    std::map<std::string, std::string> Records(int player = 1) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Tamsel::Server
