/*
 * Keeps the shared battles of the realtime channel and answers the messages that connections send
 * about them. A message enters through Received, which finds its room, holds that room's lock in a
 * Turn, lets Handle pick the handler and afterwards publishes the room's view. One lock guards the
 * room table, the seats of connections and the armed faults, another guards the published views,
 * and each room has its own. A room's lock is never waited for while the table's lock is held,
 * whereas the table's and the views' locks may be taken under a room's. Shutdown writes the rooms
 * to a file from which KeepIn takes them back.
 */
#include "devserver/realtime/Rooms.h"

#include "Prelude.h"
#include "api/realtime/MessageInvocation.h"
#include "api/realtime/Requests.h"
#include "engine/codec/CodecError.h"
#include "engine/codec/Json.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/ResultCode.h"
#include "platform/files/Files.h"
#include "util/serialization/MsgPackSerializer.h"

namespace Tamsel::Server {
namespace {

const MsgPackSerializer Wire;

/// The most that the kept rooms are read from: a server's fullest rooms, with every attack that counted in them, come
/// to far less, and a larger file is no rooms that it wrote.
constexpr uintmax_t LargestKept = uintmax_t{256} << 20;

// The handlers read their body before they change anything, so a body that fails to decode leaves
// the request without effect. The CodecError is caught in Received.
template <class T> T Read(std::string_view body) {
    return Wire.Deserialize<T>(body);
}

template <class T> std::string Write(const T& record) {
    return Wire.Serialize(record);
}

// The frame is built whole and then held as const, which lets Broadcast and Attack hand the same
// one to several connections.
std::shared_ptr<const std::string> Frame(NetWorkCommandId command, std::string body) {
    return std::make_shared<const std::string>(RequestMessageInvocation(command, std::move(body)).Message);
}

// The fault armed for the message that this thread handles, which the first answer to it takes. The messages of
// different rooms are handled at once, each on a thread of its own.
thread_local RealtimeFault::Kind PendingFault = RealtimeFault::Kind::None;

// These two come from a connection that has no seat yet, so looking it up among the seated ones
// would find nothing.
bool IsForContext(NetWorkCommandId command) {
    return command == NetWorkCommandId::Join || command == NetWorkCommandId::Interrupt;
}

} // namespace

// Waits until the room's lock is free. A null room leaves the turn empty and holds no lock, which
// the handlers see as a null room.
void Rooms::Turn::Take(std::shared_ptr<Slot> room) {
    slot = std::move(room);
    held = slot ? std::unique_lock(slot->lock) : std::unique_lock<std::mutex>();
}

// The lock is let go before the slot, because the mutex lives in the slot and this may be the last
// share of it.
void Rooms::Turn::Leave() {
    held = {};
    slot.reset();
}

// The pointer goes into the vector of members, so it is good only until a member is added. Retired
// members are found too; callers that mind must check.
Rooms::Member* Rooms::Room::MemberOf(int player) {
    const auto found = std::ranges::find(members, player, &Member::player);
    return found == members.end() ? nullptr : &*found;
}

void Rooms::Opened(const std::shared_ptr<Peer>& peer) {
    Message::ConnectResponse connected;
    connected.OwnerId = peer->Player();
    {
        const std::scoped_lock guard(_lock);
        PendingFault = TakeFault(NetWorkCommandId::Connect);
    }
    // The greeting goes wrong as an answer does, when a fault is armed for it.
    Send(peer, NetWorkCommandId::Connect, Write(connected));
}

// Runs one message from its frame to the published view. The room is looked up under the table's
// lock, but its own lock is awaited only after that one is released, so a busy room does not hold
// up the others.
void Rooms::Received(const std::shared_ptr<Peer>& peer, std::string frame) {
    std::optional<ServerMessageInvocation> invocation;
    try {
        invocation.emplace(std::move(frame));
    } catch (const CodecError& error) {
        Log::Debug("Realtime: a frame without a command from player {}: {}", peer->Player(), error.what());
        return;
    }
    const NetWorkCommandId command = invocation->CommandId;
    std::shared_ptr<Slot> slot;
    {
        const std::scoped_lock guard(_lock);
        PendingFault = TakeFault(command);
        // A join or a return is for the room that the connection names; anything else for the one it is in.
        slot = IsForContext(command) ? SlotOf(peer->ContextId()) : SlotOf(*peer);
    }
    Turn turn;
    // A ping touches no room, so it does not wait behind a room's other messages.
    if (command != NetWorkCommandId::Ping) {
        turn.Take(std::move(slot));
    }
    if (turn.Held() && !IsForContext(command)) {
        // While it waited, the connection may have given way to a new one of its player's: it is then in no room.
        const std::scoped_lock guard(_lock);
        // The seat is looked up a second time because Join may have unseated this connection while
        // it waited. Without the check a replaced connection could still act for the player; with
        // the turn left, Handle answers that he is in no room.
        if (SlotOf(*peer) != turn.slot) {
            turn.Leave();
        }
    }
    try {
        Handle(turn, peer, command, invocation->Bytes);
    } catch (const CodecError& error) {
        Log::Debug("Realtime: an unreadable {} from player {}: {}", EnumName(invocation->CommandId), peer->Player(),
                   error.what());
        // The refusal goes through Send like an ordinary answer, so a fault that is still pending
        // strikes it.
        Refuse(peer, "the message could not be read");
    } catch (const std::exception& error) {
        // A fault of the server's own ends this request alone, as a handler's does on the API.
        Log::Error("Realtime: {} from player {} failed: {}", EnumName(invocation->CommandId), peer->Player(),
                   error.what());
        Refuse(peer, "the server could not handle the message");
    }
    // A fault armed for a request that has no answer strikes all the same.
    if (PendingFault == RealtimeFault::Kind::Drop) {
        peer->Drop();
    } else if (PendingFault == RealtimeFault::Kind::Close) {
        peer->Close();
    }
    // An empty, short or silent fault that no answer took ends here with its message, and is not
    // carried along on the thread.
    PendingFault = RealtimeFault::Kind::None;
    // The view is renewed after a refusal or a failure as well, since Settle may have ended the
    // battle before the handler gave up.
    if (const Room* room = turn.Held()) {
        Publish(*room);
    }
}

// Only the room that a message touched is shown anew, so that a message costs the same however many rooms there are.
// Called under the room's lock.
void Rooms::Publish(const Room& room) {
    {
        RoomView view{.battleId = room.battleId,
                      .roomNo = room.roomNo,
                      .quest = room.quest,
                      .host = room.host,
                      .hp = room.hp,
                      .maxHp = room.maxHp,
                      .endsAt = room.endsAt,
                      .result = room.result};
        // Seats count retired members too, as Join does when it decides whether the room is full.
        // With four members of whom one retired, seats is 4 and the member list has three players.
        view.seats = static_cast<int>(room.members.size());
        for (const Member& member : room.members) {
            if (member.retired) {
                continue;
            }
            view.members.push_back(member.player);
            if (member.lost) {
                view.defeated.push_back(member.player);
            }
        }
        const std::vector<const Member*> order = Ordered(room);
        for (const Member* member : order) {
            // The entry stays blank here and is filled in below under the view lock, where the
            // earlier view can be reached. Retired members keep their place in the ranking.
            view.ranking.push_back({member->player, {}, member->contribution, member->totalDamage});
        }
        const std::scoped_lock guard(_viewLock);
        // A member's entry never changes once he is in: it is copied when he first shows, and then taken over from
        // the view before, so that an attack copies no party.
        RoomView& shown = _views[room.battleId];
        for (size_t index = 0; index < order.size(); ++index) {
            MemberView& member = view.ranking[index];
            const auto before = std::ranges::find(shown.ranking, member.player, &MemberView::player);
            if (before != shown.ranking.end()) {
                // This empties the old view's entry, which is harmless only because the old view
                // is replaced before the view lock is released.
                member.entry = std::move(before->entry);
            } else {
                member.entry = order[index]->entry;
            }
        }
        shown = std::move(view);
    }
}

// Takes the connection out of the room but leaves the member in it, with his party, contribution
// and damage, so that he can come back through Join or Interrupt.
void Rooms::Ended(const std::shared_ptr<Peer>& peer) {
    std::shared_ptr<Slot> slot;
    {
        const std::scoped_lock guard(_lock);
        // The room must be found before the seat is erased, as the seat is the way to it. The
        // seats are keyed by address, so one left behind could be taken for that of a later
        // connection at the same address.
        slot = SlotOf(*peer);
        _peerRooms.erase(peer.get());
    }
    Turn turn;
    turn.Take(std::move(slot));
    if (Room* room = turn.Held()) {
        // A new connection of the member's may have taken this one's place meanwhile: that one stays.
        for (Member& member : room->members) {
            if (member.peer == peer) {
                member.peer = nullptr;
            }
        }
    }
}

// Lets go of the connections and then writes the rooms out, if a file was named. The slots are
// gathered under the table's lock and visited after it is released: a handler may hold a room and
// want the table, and waiting for rooms with the table held could lock both up.
void Rooms::Shutdown() {
    std::vector<std::shared_ptr<Slot>> slots;
    Kept kept;
    {
        const std::scoped_lock guard(_lock);
        // Kept along with the rooms so that a later run does not give a new battle the id of an
        // old one.
        kept.nextBattleId = _nextBattleId;
        for (const auto& [id, slot] : _rooms) {
            slots.push_back(slot);
        }
        _peerRooms.clear();
    }
    for (const std::shared_ptr<Slot>& slot : slots) {
        const std::scoped_lock guard(slot->lock);
        for (Member& member : slot->room.members) {
            member.peer = nullptr;
        }
        // The room is copied under its own lock and after its connections are cleared, so the copy
        // holds no connection.
        kept.rooms.push_back(slot->room);
    }
    if (!_keep.empty() && !Platform::Files::TryWrite(_keep, Json::Write(kept))) {
        Log::Error("Realtime: the rooms could not be kept in {}", _keep.string());
    }
}

// Names the file for Shutdown and takes back what it holds. With no file there yet it starts
// without rooms; a file that is too large or unreadable throws, so that it is not passed over in
// silence.
void Rooms::KeepIn(std::filesystem::path file) {
    const std::scoped_lock guard(_lock);
    _keep = std::move(file);
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(_keep, missing);
    if (missing) {
        return;
    }
    const std::optional<std::string> text = Platform::Files::Read(_keep, LargestKept);
    const auto refuse = [&](const std::string& why) {
        return std::runtime_error(
            fmt::format("The rooms kept in {} cannot be taken back: {}. Move the file away to start without them.",
                        _keep.string(), why));
    };
    if (!text) {
        throw refuse(fmt::format("it holds {} bytes, more than the {} that rooms can fill", size, LargestKept));
    }
    Kept kept;
    try {
        kept = Json::Read<Kept>(*text);
    } catch (const CodecError& error) {
        throw refuse(error.what());
    }
    // The larger of the two is taken, so the counter never goes back: with 5 here and 12 in the
    // file, the next battle is 12.
    _nextBattleId = std::max(_nextBattleId, kept.nextBattleId);
    for (Room& room : kept.rooms) {
        auto slot = std::make_shared<Slot>();
        slot->room = std::move(room);
        // The set is built anew from the list of counted requests, so an attack that was counted
        // before the restart is still known when it is sent again.
        slot->room.countedIndex = {slot->room.countedRequests.begin(), slot->room.countedRequests.end()};
        // No room lock is needed here, because the room is not in the table yet and no other
        // thread can reach it.
        Publish(slot->room);
        _rooms[slot->room.battleId] = std::move(slot);
    }
}

// Arms a fault for a command by name, or for whichever command comes next with "*"; "none"
// disarms. Disarming compares the text exactly, so "none" for "*" leaves a fault armed for one
// command in place, and the other way round. An unknown kind or command throws and arms nothing.
void Rooms::Arm(std::string_view command, std::string_view kind, int times) {
    const std::scoped_lock guard(_lock);
    if (kind == "none") {
        std::erase_if(_faults, [&](const RealtimeFault& fault) { return fault.command == command; });
        return;
    }
    const std::optional<RealtimeFault::Kind> parsed = kind == "drop"     ? RealtimeFault::Kind::Drop
                                                      : kind == "close"  ? RealtimeFault::Kind::Close
                                                      : kind == "empty"  ? RealtimeFault::Kind::Empty
                                                      : kind == "short"  ? RealtimeFault::Kind::Short
                                                      : kind == "silent" ? std::optional(RealtimeFault::Kind::Silent)
                                                                         : std::nullopt;
    if (!parsed || (command != "*" && !ParseEnum<NetWorkCommandId>(command))) {
        throw std::invalid_argument(fmt::format("the realtime channel knows no fault {} for {}", kind, command));
    }
    _faults.push_back({*parsed, std::string(command), times});
}

// Called with the table's lock held, since it changes the armed faults. The fault armed earliest
// wins when several fit.
RealtimeFault::Kind Rooms::TakeFault(NetWorkCommandId command) {
    const auto armed = std::ranges::find_if(_faults, [&](const RealtimeFault& fault) {
        return fault.command == "*" || fault.command == EnumName(command);
    });
    if (armed == _faults.end()) {
        return RealtimeFault::Kind::None;
    }
    const RealtimeFault::Kind kind = armed->kind;
    // A count of 0 stands for no limit, and the fault stays until it is disarmed. With 2, the
    // first take leaves 1 and the second brings it to 0 and removes the fault.
    if (armed->timesLeft != 0 && --armed->timesLeft == 0) {
        _faults.erase(armed);
    }
    return kind;
}

// Gives one connection its answer, bent by the pending fault if there is one. A missing connection
// is passed over before the fault is looked at, so the fault stays pending.
void Rooms::Send(const std::shared_ptr<Peer>& peer, NetWorkCommandId command, std::string body) {
    if (!peer) {
        return;
    }
    // The fault is read and cleared in one step, so only the first answer suffers. In Join, the
    // Start goes wrong and the Sync after it is sent as usual.
    switch (std::exchange(PendingFault, RealtimeFault::Kind::None)) {
    case RealtimeFault::Kind::Drop:
        peer->Drop();
        return;
    case RealtimeFault::Kind::Close:
        peer->Close();
        return;
    case RealtimeFault::Kind::Empty:
        body.clear();
        break;
    case RealtimeFault::Kind::Short:
        // One byte: not even the command id.
        peer->Deliver(std::make_shared<const std::string>(Frame(command, "")->substr(0, 1)));
        return;
    case RealtimeFault::Kind::Silent:
        // Handled, and never answered; the connection stays as it was.
        return;
    case RealtimeFault::Kind::None:
        break;
    }
    peer->Deliver(Frame(command, std::move(body)));
}

// Delivers straight to the connections and not through Send, so a fault armed for the sender's
// message does not spoil what the room hears. The sender gets the frame too, and members without a
// connection are skipped.
void Rooms::Broadcast(Room& room, NetWorkCommandId command, std::string body) {
    // One frame for the whole room: the connections share it, as it never changes.
    const std::shared_ptr<const std::string> frame = Frame(command, std::move(body));
    for (Member& member : room.members) {
        if (member.peer) {
            member.peer->Deliver(frame);
        }
    }
}

void Rooms::Refuse(const std::shared_ptr<Peer>& peer, std::string message, ResultCode code) {
    Message::ErrorResponse error;
    error.OwnerId = peer->Player();
    error.Message = std::move(message);
    error.ResultCode = code;
    Send(peer, NetWorkCommandId::Error, Write(error));
}

// Both lookups expect the caller to hold the table's lock. The slot comes back as a share, so it
// outlives the room's removal from the table for as long as a turn uses it.
std::shared_ptr<Rooms::Slot> Rooms::SlotOf(int64_t battleId) const {
    const auto found = _rooms.find(battleId);
    return found == _rooms.end() ? nullptr : found->second;
}

std::shared_ptr<Rooms::Slot> Rooms::SlotOf(const Peer& peer) const {
    const auto found = _peerRooms.find(&peer);
    return found == _peerRooms.end() ? nullptr : SlotOf(found->second);
}

// Takes the table's lock itself, unlike the lookups above, so it is for handlers that hold only a
// room.
bool Rooms::IsInRoom(const Peer& peer) const {
    const std::scoped_lock guard(_lock);
    return SlotOf(peer) != nullptr;
}

void Rooms::Seat(const Peer& peer, int64_t battleId) {
    const std::scoped_lock guard(_lock);
    _peerRooms[&peer] = battleId;
}

void Rooms::Unseat(const Peer& peer) {
    const std::scoped_lock guard(_lock);
    _peerRooms.erase(&peer);
}

// Sends a message to its handler. Create, Join and Interrupt are dealt with first because their
// sender need not be a seated member; the rest require that he is one.
void Rooms::Handle(Turn& turn, const std::shared_ptr<Peer>& peer, NetWorkCommandId command, std::string_view body) {
    switch (command) {
    case NetWorkCommandId::Ping:
        return;
    case NetWorkCommandId::Create:
        return Create(turn, peer, body);
    case NetWorkCommandId::Join:
        return Join(turn.Held(), peer, body);
    case NetWorkCommandId::Interrupt:
        return Interrupt(turn.Held(), peer, body);
    default:
        break;
    }
    Room* room = turn.Held();
    Member* member = room ? room->MemberOf(peer->Player()) : nullptr;
    if (!member) {
        return Refuse(peer, "the player is in no room", ResultCode::NotJoined);
    }
    // The clock is checked before the request is judged, so a battle whose time has run out is
    // ended first and the handlers below see its result.
    Settle(*room);
    const int owner = member->player;
    switch (command) {
    case NetWorkCommandId::Attack:
        return Attack(*room, *member, body);
    case NetWorkCommandId::Sync: {
        // The content is not used, but reading it turns away a body that cannot be decoded.
        Read<Message::SyncRequest>(body);
        Message::SyncResponse sync = SyncOf(*room);
        sync.OwnerId = owner;
        return Send(peer, NetWorkCommandId::Sync, Write(sync));
    }
    // The skill is only passed on to the room: hit points and sequence stay as they are, and the
    // sequence tells clients which state it belongs to.
    case NetWorkCommandId::Affect: {
        const auto request = Read<Message::AffectRequest>(body);
        Message::AffectResponse affect;
        affect.SequenceId = room->sequence;
        affect.OwnerId = owner;
        affect.SkillId = request.SkillId;
        affect.UniqueActionId = request.ActionId;
        return Broadcast(*room, NetWorkCommandId::Affect, Write(affect));
    }
    case NetWorkCommandId::Stamp: {
        const auto request = Read<Message::StampRequest>(body);
        Message::StampResponse stamp;
        stamp.OwnerId = owner;
        stamp.PackId = request.PackId;
        stamp.StampId = request.StampId;
        return Broadcast(*room, NetWorkCommandId::Stamp, Write(stamp));
    }
    case NetWorkCommandId::Notice: {
        const auto request = Read<Message::NoticeRequest>(body);
        Message::NoticeResponse notice;
        notice.OwnerId = owner;
        notice.Kind = request.Kind;
        return Broadcast(*room, NetWorkCommandId::Notice, Write(notice));
    }
    case NetWorkCommandId::Ranking:
        Read<Message::RankingRequest>(body);
        return Send(peer, NetWorkCommandId::Ranking, Write(RankingOf(*room)));
    case NetWorkCommandId::Lose:
        return Lose(*room, *member, peer, body);
    case NetWorkCommandId::Continue:
        return Continue(*room, *member, peer, body);
    case NetWorkCommandId::Retire:
        return Retire(*room, *member, peer, body);
    default:
        Log::Debug("Realtime: player {} sent {}, which the server does not take", owner, EnumName(command));
        return Refuse(peer, "the server does not take that message");
    }
}

// Marks the party as defeated and starts the wait for its free continue. The sender gets his
// answer first and then the notice, which goes to the whole room, himself included.
void Rooms::Lose(Room& room, Member& member, const std::shared_ptr<Peer>& peer, std::string_view body) {
    const auto request = Read<Message::LoseRequest>(body);
    if (room.result != MultiResultType::None) {
        // The battle ended while the request was on its way: it is acknowledged, and nobody is told of it.
        Message::LoseResponse late;
        late.RequestId = request.RequestId;
        late.OwnerId = member.player;
        return Send(peer, NetWorkCommandId::Lose, Write(late));
    }
    if (member.lost) {
        return Refuse(peer, "the party cannot be defeated now", ResultCode::AlreadyLosed);
    }
    member.lost = true;
    // Continue compares its clock with this moment, and Interrupt may move it when the player
    // comes back.
    member.continueFrom = _rules.Now() + ContinueMinutes * SecondsPerMinute;
    Message::LoseResponse lose;
    lose.RequestId = request.RequestId;
    lose.OwnerId = member.player;
    lose.RestOfMinute = ContinueMinutes;
    Send(peer, NetWorkCommandId::Lose, Write(lose));
    Message::NoticeResponse notice;
    notice.OwnerId = member.player;
    notice.Kind = MultiBattleNoticeKind::Lose;
    return Broadcast(room, NetWorkCommandId::Notice, Write(notice));
}

// Brings a defeated party back, either free once the wait is over or at once for items.
void Rooms::Continue(Room& room, Member& member, const std::shared_ptr<Peer>& peer, std::string_view body) {
    const auto request = Read<Message::ContinueRequest>(body);
    Message::ContinueResponse answer;
    answer.RequestId = request.RequestId;
    answer.OwnerId = member.player;
    if (room.result != MultiResultType::None) {
        // Too late to continue: the request is acknowledged and nothing is charged.
        return Send(peer, NetWorkCommandId::Continue, Write(answer));
    }
    if (!member.lost) {
        return Refuse(peer, "there is nothing to continue", ResultCode::AlreadyContinued);
    }
    if (request.Free) {
        if (_rules.Now() < member.continueFrom) {
            return Refuse(peer, "the free continue is not due yet", ResultCode::NotYetPassed);
        }
    } else {
        // Charging comes after the other checks, so a request that is refused for them costs
        // nothing. No value means too few items, and the party stays defeated.
        std::optional<std::vector<Entities::ItemInfo>> left = _rules.ChargeContinue(member.player, room.quest);
        if (!left) {
            return Refuse(peer, "too few items to continue", ResultCode::NotHaveItem);
        }
        answer.Items = std::move(*left);
    }
    member.lost = false;
    return Send(peer, NetWorkCommandId::Continue, Write(answer));
}

// Takes the player out of the battle for good, yet keeps his member record: his contribution still
// ranks, his seat stays taken, and Join and Interrupt turn him away.
void Rooms::Retire(Room& room, Member& member, const std::shared_ptr<Peer>& peer, std::string_view body) {
    const auto request = Read<Message::RetireRequest>(body);
    member.retired = true;
    Message::RetireResponse retired;
    retired.RequestId = request.RequestId;
    retired.OwnerId = member.player;
    Send(peer, NetWorkCommandId::Retire, Write(retired));
    // Without this he would go on hearing the room's broadcasts. Giving up the seat as well lets
    // the same connection open or join another room.
    member.peer = nullptr;
    Unseat(*peer);
    // Nobody is left to fight or to take its result: the lobby no longer offers the room.
    if (std::ranges::all_of(room.members, &Member::retired)) {
        room.isClosed = true;
        // Both locks are taken in one step, which cannot deadlock with KeepIn, where the view lock
        // is taken while the table's is held. The room itself stays valid after the erase, because
        // the turn still shares its slot.
        const std::scoped_lock guard(_lock, _viewLock);
        _rooms.erase(room.battleId);
        _views.erase(room.battleId);
    }
}

Message::JoinResponse Rooms::JoinOf(const Member& member) {
    Message::JoinResponse joined;
    joined.OwnerId = member.player;
    joined.JoinUserId = member.player;
    joined.JoinUserName = member.entry.name;
    joined.FavoriteCharaId = member.entry.favourite.Id;
    joined.FavoriteDressId = static_cast<uint8_t>(member.entry.favourite.DressId);
    return joined;
}

// The owner is left unset, as this state belongs to the room; the Sync handler fills in who asked.
Message::SyncResponse Rooms::SyncOf(const Room& room) {
    Message::SyncResponse sync;
    sync.SequenceId = room.sequence;
    sync.Mode = room.mode;
    sync.Hp = room.hp;
    return sync;
}

// Gathers what a client needs to begin or resume the battle. The request id is left to the caller,
// whose request it answers.
Battle::MultiBattleStartParam Rooms::StartOf(const Room& room, const Member& member) const {
    Battle::MultiBattleStartParam start;
    start.OwnerId = member.player;
    start.SequenceId = room.sequence;
    start.Party = member.entry.party;
    start.CurrentQuest = std::make_shared<Entities::QuestInfo>(room.quest);
    start.GroupMachinaId = member.entry.groupMachinaId;
    start.TeamSkillId = member.entry.teamSkillId;
    start.TeamSkillNeeds = member.entry.teamSkillNeeds;
    // The client gets the seconds left and not the end time, never below 0: an end at 1000 gives
    // 60 at 940, and 0 at 1010.
    start.BattleSeconds = std::max<int64_t>(room.endsAt - _rules.Now(), 0);
    return start;
}

void Rooms::Create(Turn& turn, const std::shared_ptr<Peer>& peer, std::string_view body) {
    const auto request = Read<Message::CreateRequest>(body);
    if (IsInRoom(*peer)) {
        return Refuse(peer, "the connection is in a room already", ResultCode::AlreadyJoined);
    }
    const Entities::QuestInfo quest{request.GroupId, request.StageId, request.QuestId};
    // From here on the turn holds the new room, which is why Received publishes that one when the
    // handler returns.
    Room* opened = OpenRoom(turn, peer->Player(), peer, quest, request.PartyNo);
    if (!opened) {
        return Refuse(peer, "that quest cannot be fought together", ResultCode::InvalidBattle);
    }
    Room& room = *opened;
    Battle::MultiBattleCreateParam created;
    // Only the shared base part is assigned; the fields that belong to Create alone are set after
    // it. The opener is the sole member, so the last member is he.
    static_cast<Battle::MultiBattleStartParam&>(created) = StartOf(room, room.members.back());
    created.RequestId = request.RequestId;
    created.BattleId = room.battleId;
    created.UsedItems = std::vector<Entities::ItemInfo>{};
    // Seated before the answer goes out, so that a message the client sends on reading it finds
    // the room.
    Seat(*peer, room.battleId);
    Send(peer, NetWorkCommandId::Create, Write(created));
    Broadcast(room, NetWorkCommandId::Join, Write(JoinOf(room.members.back())));
}

// Makes a room with the player as its first member and leaves it held by the turn. Gives null,
// with nothing opened and the turn unchanged, when the boss has no hit points or the rules do not
// let the party in.
Rooms::Room* Rooms::OpenRoom(Turn& turn, int player, const std::shared_ptr<Peer>& peer,
                             const Entities::QuestInfo& quest, int partyNo) {
    const int64_t hitPoints = _rules.BossHitPoints(quest);
    std::optional<RoomEntry> entry = hitPoints > 0 ? _rules.Enter(player, quest, partyNo) : std::nullopt;
    if (!entry) {
        return nullptr;
    }
    auto slot = std::make_shared<Slot>();
    slot->room = Room{.quest = quest,
                      .host = player,
                      .hp = hitPoints,
                      .maxHp = hitPoints,
                      .mode = _rules.BossMode(quest),
                      .endsAt = _rules.Now() + BattleSeconds};
    slot->room.members.push_back({.player = player, .peer = peer, .entry = std::move(*entry)});
    // Held before anyone can find it, so that its opening is answered before any message of the room is handled.
    turn.Take(slot);
    // The id is drawn, written into the room and entered in the table under one lock, so two rooms
    // opened at once get different ids and nobody finds a room without one. The turn keeps its own
    // share of the slot after it is moved into the table.
    const std::scoped_lock guard(_lock);
    const int64_t id = _nextBattleId++;
    slot->room.battleId = id;
    slot->room.roomNo = static_cast<int>(FirstRoomNo + id);
    _rooms.emplace(id, std::move(slot));
    return turn.Held();
}

// Lets a player into the room that his connection names, or back into it. Coming back is tried
// before the room is found full, so a full room does not shut out its own member.
void Rooms::Join(Room* found, const std::shared_ptr<Peer>& peer, std::string_view body) {
    const auto request = Read<Message::JoinRequest>(body);
    if (IsInRoom(*peer)) {
        return Refuse(peer, "the connection is in a room already", ResultCode::AlreadyJoined);
    }
    if (!found) {
        return Refuse(peer, "there is no such room to join", ResultCode::BattleNotFound);
    }
    Room& room = *found;
    Settle(room);
    if (Member* member = room.MemberOf(peer->Player());
        member && room.result == MultiResultType::None && !member->retired && !member->lost) {
        // A connection of his that the room still holds is one that broke before the server heard of it: the new
        // one, signed by the same player, takes its place.
        if (const std::shared_ptr<Peer> stale = std::exchange(member->peer, nullptr)) {
            Unseat(*stale);
            stale->Close();
        }
        return Rejoin(room, *member, peer, request);
    }
    if (room.result != MultiResultType::None) {
        return Refuse(peer, "that battle is over", ResultCode::AlreadyClosed);
    }
    // What reaches this is a member who is defeated or retired, as one still fighting has gone to
    // Rejoin above.
    if (room.MemberOf(peer->Player())) {
        return Refuse(peer, "the player is in the room already", ResultCode::AlreadyJoined);
    }
    if (static_cast<int>(room.members.size()) >= MaxMembers) {
        return Refuse(peer, "the room is full", ResultCode::AlreadyCrowded);
    }
    // The rules are asked last, so a party is entered only when nothing about the room stands
    // against it.
    std::optional<RoomEntry> entry = _rules.Enter(peer->Player(), room.quest, request.PartyNo);
    if (!entry) {
        return Refuse(peer, "that party cannot enter the room");
    }
    // Adding may move the members in memory, so pointers and references to them from before this
    // line must not be used after it.
    room.members.push_back({.player = peer->Player(), .peer = peer, .entry = std::move(*entry)});
    Seat(*peer, room.battleId);
    Battle::MultiBattleStartParam start = StartOf(room, room.members.back());
    start.RequestId = request.RequestId;
    // The joiner gets Start first, then the Join that the whole room hears, and last the current
    // state. Start is the answer that takes a pending fault.
    Send(peer, NetWorkCommandId::Start, Write(start));
    const Member& joiner = room.members.back();
    Broadcast(room, NetWorkCommandId::Join, Write(JoinOf(joiner)));
    Send(peer, NetWorkCommandId::Sync, Write(SyncOf(room)));
}

// A member whose connection broke in the battle comes back as he left, with his party and what he has dealt; a fallen
// one comes back through Interrupt instead, to his continue.
void Rooms::Rejoin(Room& room, Member& member, const std::shared_ptr<Peer>& peer, const Message::JoinRequest& request) {
    member.peer = peer;
    Seat(*peer, room.battleId);
    Battle::MultiBattleStartParam start = StartOf(room, member);
    start.RequestId = request.RequestId;
    Send(peer, NetWorkCommandId::Start, Write(start));
    Send(peer, NetWorkCommandId::Join, Write(JoinOf(member)));
    Send(peer, NetWorkCommandId::Sync, Write(SyncOf(room)));
}

// Brings a member back into a running battle, a defeated one included, which Join does not do.
void Rooms::Interrupt(Room* found, const std::shared_ptr<Peer>& peer, std::string_view body) {
    const auto request = Read<Message::InterruptRequest>(body);
    Member* member = found ? found->MemberOf(peer->Player()) : nullptr;
    if (!member || member->retired) {
        return Refuse(peer, "the player has no battle there to return to", ResultCode::BattleNotFound);
    }
    Room& room = *found;
    Settle(room);
    if (room.result != MultiResultType::None) {
        return Refuse(peer, "that battle is over", ResultCode::AlreadyClosed);
    }
    member->peer = peer;
    Seat(*peer, room.battleId);
    Battle::MultiBattleInterraptParam back;
    static_cast<Battle::MultiBattleStartParam&>(back) = StartOf(room, *member);
    back.RequestId = request.RequestId;
    if (member->lost) {
        // The game offers the free continue the whole minutes announced after this answer arrives, so it is due
        // from then: what is left of a minute is let go.
        const int64_t rest = std::max<int64_t>(member->continueFrom - _rules.Now(), 0) / SecondsPerMinute;
        member->continueFrom = _rules.Now() + rest * SecondsPerMinute;
        back.RestOfMinute = static_cast<int>(rest);
    }
    Send(peer, NetWorkCommandId::Interrupt, Write(back));
    Send(peer, NetWorkCommandId::Sync, Write(SyncOf(room)));
}

// Counts an attack once, tells the room and ends the battle if it was the last blow. Repeated and
// late attacks are answered without changing the room.
void Rooms::Attack(Room& room, Member& member, std::string_view body) {
    const auto request = Read<Message::AttackRequest>(body);
    const std::shared_ptr<Peer> peer = member.peer;
    if (member.lost) {
        return Refuse(peer, "a defeated party cannot attack until it continues", ResultCode::NotContinued);
    }
    // Negative damage would raise the boss's hit points when it is subtracted below.
    if (request.Damage < 0) {
        return Refuse(peer, "that attack cannot count", ResultCode::InvalidAttack);
    }
    Message::AttackResponse attack;
    attack.RequestId = request.RequestId;
    attack.OwnerId = member.player;
    attack.Damage = request.Damage;
    attack.Addition = request.Addition;
    attack.Mode = room.mode;
    // A request that is sent again counts once: its answer is given again and nothing changes. So is an attack that
    // was on its way when the battle ended: it is acknowledged, and counts for nothing.
    const std::string id = request.RequestId.value_or("");
    // A request without an id cannot be told from a repeat, so it is taken as new each time.
    const bool isNew = id.empty() || !room.countedIndex.contains(id);
    if (isNew && room.result == MultiResultType::None) {
        room.countedRequests.push_back(id);
        room.countedIndex.insert(id);
        // Hit points stop at 0, while the member's total takes the damage in full: 500 against 300
        // left deals 300 and adds 500 to the total.
        const int64_t dealt = std::min<int64_t>(request.Damage, room.hp);
        room.hp -= dealt;
        ++room.sequence;
        ++_countedAttacks;
        member.totalDamage += request.Damage;
        // Contribution is the dealt share of the full hit points in whole percent, rounded down
        // but at least 1. Of 10000, a hit of 250 gives 2 and a hit of 50 gives 1. The inner
        // maximum keeps the division from a zero divisor.
        const int gained = static_cast<int>(std::max<int64_t>(dealt * 100 / std::max<int64_t>(room.maxHp, 1), 1));
        member.contribution += gained;
        Message::ContributionResponse contribution;
        contribution.OwnerId = member.player;
        contribution.Contribution = gained;
        attack.SequenceId = room.sequence;
        attack.Hp = room.hp;
        attack.StatusRatio = room.maxHp > 0 ? static_cast<float>(room.hp) / static_cast<float>(room.maxHp) : 0.0F;
        std::string body = Write(attack);
        Send(peer, NetWorkCommandId::Attack, body);
        // The others hear of it as it stands, whatever fault the attacker's own answer met.
        const std::shared_ptr<const std::string> heard = Frame(NetWorkCommandId::Attack, std::move(body));
        for (Member& other : room.members) {
            if (other.peer && other.player != member.player) {
                other.peer->Deliver(heard);
            }
        }
        if (peer) {
            // Only the attacker learns what he gained, and what he gets is the gain of this
            // attack, not his sum.
            peer->Deliver(Frame(NetWorkCommandId::Contribution, Write(contribution)));
        }
        // Settled after the answers, so that the blow that wins is seen before the ranking and the
        // result it brings about.
        Settle(room);
    } else {
        // A repeat is answered with the sequence and hit points as they stand now, which may be
        // later than those in its first answer.
        attack.SequenceId = room.sequence;
        attack.Hp = room.hp;
        Send(peer, NetWorkCommandId::Attack, Write(attack));
    }
}

// Decides a battle once and tells the room. A result already set returns at once, so calling this
// before and after a request never announces the end twice.
void Rooms::Settle(Room& room) {
    if (room.result != MultiResultType::None) {
        return;
    }
    // Hit points are looked at before the clock, so a boss that is down counts as beaten even when
    // the time is up as well.
    if (room.hp <= 0) {
        room.result = MultiResultType::Win;
    } else if (_rules.Now() >= room.endsAt) {
        room.result = MultiResultType::Lose;
    } else {
        return;
    }
    Broadcast(room, NetWorkCommandId::Ranking, Write(RankingOf(room)));
    Message::ResultResponse result;
    result.SequenceId = room.sequence;
    result.Result = room.result;
    Broadcast(room, NetWorkCommandId::Result, Write(result));
}

// Highest contribution first, and equal ones in the order they joined: 5, 9, 5 puts the second
// member first, then the first, then the third. The pointers hold only while the members are not
// added to or moved.
std::vector<const Rooms::Member*> Rooms::Ordered(const Room& room) {
    std::vector<const Member*> order;
    for (const Member& member : room.members) {
        order.push_back(&member);
    }
    std::ranges::stable_sort(order, std::greater{}, [](const Member* member) { return member->contribution; });
    return order;
}

Message::RankingResponse Rooms::RankingOf(const Room& room) const {
    const std::vector<const Member*> order = Ordered(room);
    Message::RankingResponse ranking;
    ranking.SequenceId = room.sequence;
    // Makes the list present before it is filled, as the field may otherwise hold no list at all.
    ranking.Players.emplace();
    for (size_t index = 0; index < order.size(); ++index) {
        const Member& member = *order[index];
        Entities::PlayerInfo player;
        player.UserId = member.player;
        // Ranks count from 1 and are not shared, so two members with equal contributions get
        // different ones.
        player.Rank = static_cast<int>(index) + 1;
        player.Contribution = member.contribution;
        player.TotalDamage = member.totalDamage;
        player.Name = member.entry.name;
        player.Chara = std::make_shared<Entities::CharaInfo>(member.entry.favourite);
        player.UserRank = member.entry.userRank;
        ranking.Players->push_back(std::move(player));
    }
    return ranking;
}

// Copies the published views without touching a room's lock, so a caller never waits for a battle.
// What it sees is each room as it was last published.
std::vector<RoomView> Rooms::List() const {
    const std::scoped_lock guard(_viewLock);
    std::vector<RoomView> views;
    for (const auto& [id, view] : _views) {
        views.push_back(view);
    }
    return views;
}

std::optional<RoomView> Rooms::Find(int64_t battleId) const {
    for (RoomView& view : List()) {
        // The list is this call's own copy, so the match can be moved out of it.
        if (view.battleId == battleId) {
            return std::move(view);
        }
    }
    return std::nullopt;
}

// Opens a room for a player who has no connection yet, with party number 0, and gives its id or 0
// if it cannot be opened. When he joins, he is found to be a member already and is seated through
// Rejoin.
int64_t Rooms::Open(int player, const Entities::QuestInfo& quest) {
    Turn turn;
    Room* room = OpenRoom(turn, player, nullptr, quest, 0);
    if (!room) {
        return 0;
    }
    // Opening this way does not pass through Received, so the view is published here, with the
    // turn still holding the room.
    Publish(*room);
    return room->battleId;
}

// Ends a battle from outside by bringing about the condition that Settle looks for, so the members
// get the same ranking and result as after a fought one. An unknown battle is ignored, and a
// result other than win or lose only settles what is already due.
void Rooms::Finish(int64_t battleId, MultiResultType result) {
    std::shared_ptr<Slot> slot;
    {
        const std::scoped_lock guard(_lock);
        slot = SlotOf(battleId);
    }
    Turn turn;
    turn.Take(std::move(slot));
    Room* room = turn.Held();
    if (!room) {
        return;
    }
    if (result == MultiResultType::Win) {
        room->hp = 0;
    } else if (result == MultiResultType::Lose) {
        room->endsAt = _rules.Now();
    }
    Settle(*room);
    Publish(*room);
}

// Counts over the rooms together, without repeated or late attacks. The number is not among what
// Shutdown keeps.
int64_t Rooms::CountedAttacks() const {
    return _countedAttacks;
}

} // namespace Tamsel::Server
