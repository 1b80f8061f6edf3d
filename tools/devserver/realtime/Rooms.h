#pragma once

#include "api/realtime/BattleParams.h"
#include "api/realtime/Requests.h"
#include "devserver/realtime/RealtimeServer.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/ResultCode.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace Tamsel::Server {

/// What a player brings into a room, by the rules of the game.
struct RoomEntry {
    std::vector<Battle::MPMemberInfo> party;
    int groupMachinaId = 0;
    int teamSkillId = 0;
    int teamSkillNeeds = 0;
    std::string name;
    Entities::CharaInfo favourite;
    int userRank = 0;

    RECORD(RoomEntry, party, groupMachinaId, teamSkillId, teamSkillNeeds, name, favourite, userRank);
};

/// The rules that the rooms ask the game's tables and the player's records about. Called on the realtime threads.
class RoomRules {
public:
    virtual ~RoomRules() = default;

    /// The player enters the quest with that party; none when the quest or the party cannot be used.
    virtual std::optional<RoomEntry> Enter(int player, const Entities::QuestInfo& quest, int partyNo) = 0;

    /// The shared boss's hit points; 0 for a quest that is no co-operative battle.
    virtual int64_t BossHitPoints(const Entities::QuestInfo& quest) = 0;

    /// The form in which the boss fights, as its enemy row names it; every state of the room carries it, since a
    /// client takes a state only for the form that it shows.
    virtual int BossMode(const Entities::QuestInfo&) { return 0; }

    /// Takes the paid continue's price; the items left, or none when the player has too few.
    virtual std::optional<std::vector<Entities::ItemInfo>> ChargeContinue(int player,
                                                                          const Entities::QuestInfo& quest) = 0;

    /// Whole seconds since some fixed moment, by the server's clock.
    virtual int64_t Now() = 0;
};

/// One way for the channel to go wrong, armed per command ("Attack") or for all ("*").
struct RealtimeFault {
    NESTED_ENUM(Kind, int32_t, None, Drop, Close, Empty, Short, Silent);
    Kind kind = Kind::None;
    std::string command;
    int timesLeft = 1;
};

/// A player of a room, as the result tells of him.
struct MemberView {
    int player = 0;
    RoomEntry entry;
    int contribution = 0;
    int64_t totalDamage = 0;
};

/// A room as the lobby lists it.
struct RoomView {
    int64_t battleId = 0;
    int roomNo = 0;
    Entities::QuestInfo quest;
    int host = 0;

    /// The players still in the battle: one who retired has left it for good.
    std::vector<int> members;

    /// The places taken, those of retired players among them, who keep theirs.
    int seats = 0;

    /// By contribution, the most first.
    std::vector<MemberView> ranking;

    /// Those who lost and have not continued.
    std::vector<int> defeated;
    int64_t hp = 0;
    int64_t maxHp = 0;

    /// When its time runs out, by the rules' clock.
    int64_t endsAt = 0;
    MultiResultType result = MultiResultType::None;
};

/// The co-operative battles, in memory: rooms of up to four players who share one boss. Every request is checked
/// against the room and the player before it counts; each answer that acknowledges a request carries its id. Each room
/// has a lock of its own, so that the messages of different rooms are handled at once and never wait for each other.
class Rooms : public PeerListener {
public:
    static constexpr int MaxMembers = 4;
    static constexpr int64_t BattleSeconds = 30 * 60;
    static constexpr int ContinueMinutes = 3;
    static constexpr int64_t SecondsPerMinute = 60;

    /// Room numbers are counted from here, so that each has six digits.
    static constexpr int FirstRoomNo = 100000;

    explicit Rooms(RoomRules& rules) : _rules(rules) {}

    /// Keeps the rooms in that file when the channel stops, and takes back those that it kept there, so that battles
    /// outlive a restart of the server. Their players come back as those whose connection broke. Throws when the
    /// file cannot be read as rooms.
    void KeepIn(std::filesystem::path file);

    void Opened(const std::shared_ptr<Peer>& peer) override;
    void Received(const std::shared_ptr<Peer>& peer, std::string frame) override;
    void Ended(const std::shared_ptr<Peer>& peer) override;
    void Shutdown() override;

    /// "drop", "close", "empty" or "short" for a command's name or "*"; "none" disarms. Throws std::invalid_argument.
    void Arm(std::string_view command, std::string_view kind, int times);

    /// What the rooms were after the last message. It takes no lock that a message holds, so an API handler may read
    /// it under the server's lock.
    std::vector<RoomView> List() const;
    std::optional<RoomView> Find(int64_t battleId) const;

    /// Opens a room for a player who is not connected, such as one the server plays; its id, or 0 when refused.
    int64_t Open(int player, const Entities::QuestInfo& quest);

    /// Ends a running room as won or lost at once, as its boss's fall or its time would; for tests and the pilot.
    void Finish(int64_t battleId, MultiResultType result);

    /// Attacks that counted, by their request ids; for the load tool and tests.
    int64_t CountedAttacks() const;

private:
    struct Member {
        int player = 0;
        std::shared_ptr<Peer> peer;
        RoomEntry entry;
        int contribution = 0;
        int64_t totalDamage = 0;
        bool lost = false;
        bool retired = false;
        int64_t continueFrom = 0;

        RECORD(Member, player, entry, contribution, totalDamage, lost, retired, continueFrom);
    };

    struct Room {
        int64_t battleId = 0;
        int roomNo = 0;
        Entities::QuestInfo quest;
        int host = 0;
        int64_t hp = 0;
        int64_t maxHp = 0;
        int mode = 0;
        int64_t sequence = 0;
        int64_t endsAt = 0;
        MultiResultType result = MultiResultType::None;
        std::vector<Member> members;
        std::vector<std::string> countedRequests;

        /// The same ids, to be looked up at once; made again from them when a kept room is taken back.
        std::unordered_set<std::string> countedIndex;

        /// All its members left it: a message that waited for its lock finds no room.
        bool isClosed = false;

        Member* MemberOf(int player);

        RECORD(Room, battleId, roomNo, quest, host, hp, maxHp, mode, sequence, endsAt, result, members,
               countedRequests);
    };

    /// A room and the lock that its messages take in turn.
    struct Slot {
        std::mutex lock;
        Room room;
    };

    /// The room that a message is for, held while the message is handled.
    struct Turn {
        std::shared_ptr<Slot> slot;
        std::unique_lock<std::mutex> held;

        /// Takes that room's lock; a room closed meanwhile is none.
        void Take(std::shared_ptr<Slot> room);
        void Leave();
        Room* Held() const { return slot && !slot->room.isClosed ? &slot->room : nullptr; }
    };

    /// What a restart keeps.
    struct Kept {
        std::vector<Room> rooms;
        int64_t nextBattleId = 1;

        RECORD(Kept, rooms, nextBattleId);
    };

    void Handle(Turn& turn, const std::shared_ptr<Peer>& peer, NetWorkCommandId command, std::string_view body);
    void Create(Turn& turn, const std::shared_ptr<Peer>& peer, std::string_view body);
    void Join(Room* room, const std::shared_ptr<Peer>& peer, std::string_view body);
    void Interrupt(Room* room, const std::shared_ptr<Peer>& peer, std::string_view body);
    void Rejoin(Room& room, Member& member, const std::shared_ptr<Peer>& peer, const Message::JoinRequest& request);
    void Attack(Room& room, Member& member, std::string_view body);
    /// A member's party falls: the others are told, and a continue is due in a few minutes.
    void Lose(Room& room, Member& member, const std::shared_ptr<Peer>& peer, std::string_view body);
    /// A fallen member comes back, for free once it is due or for the items that it costs.
    void Continue(Room& room, Member& member, const std::shared_ptr<Peer>& peer, std::string_view body);
    /// A member leaves the battle for good; its connection no longer belongs to the room, and a room that all its
    /// members have left is closed.
    void Retire(Room& room, Member& member, const std::shared_ptr<Peer>& peer, std::string_view body);
    void Settle(Room& room);
    void Send(const std::shared_ptr<Peer>& peer, NetWorkCommandId command, std::string body);
    void Broadcast(Room& room, NetWorkCommandId command, std::string body);
    /// Answers with an error of that code, which the game's shared codes name where one fits.
    void Refuse(const std::shared_ptr<Peer>& peer, std::string message, ResultCode code = ResultCode::BadRequest);
    /// The room that the connection is in; under `_lock`.
    std::shared_ptr<Slot> SlotOf(const Peer& peer) const;
    std::shared_ptr<Slot> SlotOf(int64_t battleId) const;
    bool IsInRoom(const Peer& peer) const;
    /// The connection belongs to that room from now on, or to none.
    void Seat(const Peer& peer, int64_t battleId);
    void Unseat(const Peer& peer);
    Battle::MultiBattleStartParam StartOf(const Room& room, const Member& member) const;
    /// Who a member is, as the room tells the others when the member comes in.
    static Message::JoinResponse JoinOf(const Member& member);
    /// The boss's state as the room holds it now.
    static Message::SyncResponse SyncOf(const Room& room);
    static std::vector<const Member*> Ordered(const Room& room);
    Message::RankingResponse RankingOf(const Room& room) const;
    RealtimeFault::Kind TakeFault(NetWorkCommandId command);
    /// Opens a room, whose lock the turn then holds; none when refused.
    Room* OpenRoom(Turn& turn, int player, const std::shared_ptr<Peer>& peer, const Entities::QuestInfo& quest,
                   int partyNo);
    void Publish(const Room& room);

    // The locks are taken in this order: a room's, then `_lock`, then `_viewLock`, and each of the last two only for a
    // few lookups. The rules, which may take the server's own lock, are asked under a room's lock alone.
    RoomRules& _rules;
    std::filesystem::path _keep;
    mutable std::mutex _lock;
    std::map<int64_t, std::shared_ptr<Slot>> _rooms;
    std::map<const Peer*, int64_t> _peerRooms;
    std::vector<RealtimeFault> _faults;
    int64_t _nextBattleId = 1;
    std::atomic<int64_t> _countedAttacks = 0;
    mutable std::mutex _viewLock;
    std::map<int64_t, RoomView> _views;
};

} // namespace Tamsel::Server
