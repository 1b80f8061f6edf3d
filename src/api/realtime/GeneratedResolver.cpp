/*
 * Ties the MessagePack codec to a fixed set of types and finds the tie for a given type
 * description. The table is built once, on the first lookup or count, and is keyed by the address
 * of a type's TypeInfo, so a lookup needs the very object that TypeOf returns. A caller takes a
 * formatter from GetFormatter, tests it for null, then writes or reads at an offset in its own
 * buffer. The returned byte count, added to that offset, gives the place of the next value.
 */
#include "api/realtime/GeneratedResolver.h"

#include "api/realtime/BattleParams.h"
#include "api/realtime/BattleResponseBase.h"
#include "api/realtime/Requests.h"
#include "engine/codec/MessagePack.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ResultCode.h"
#include "masterdata/loading/MasterItem.h"

#include <unordered_map>

namespace Tamsel {

// The value is encoded into a separate string first, so the buffer stays as it was if encoding
// throws. With a buffer of 10 bytes, offset 8 and 5 encoded bytes, the buffer grows to 13 and
// bytes 8 to 12 are written.
size_t Formatter::Serialize(std::string& buffer, size_t offset, const void* value) const {
    const std::string bytes = MessagePack::Write(*_type, value);
    // std::string::replace throws std::out_of_range when the offset lies past the end, so the
    // buffer has to grow first. A gap before the offset is filled with zero bytes.
    if (buffer.size() < offset + bytes.size()) {
        buffer.resize(offset + bytes.size());
    }
    buffer.replace(offset, bytes.size(), bytes);
    return bytes.size();
}

size_t Formatter::Deserialize(std::string_view bytes, size_t offset, void* value) const {
    // An offset equal to the size passes, since substr then yields an empty view and the codec
    // decides what to make of it. A larger one would make substr throw std::out_of_range in place
    // of CodecError.
    if (offset > bytes.size()) {
        throw CodecError(fmt::format("no value begins beyond the end, at byte {}", offset));
    }
    return MessagePack::ReadInto(bytes.substr(offset), *_type, value);
}

namespace GeneratedResolver {
namespace {

using namespace Message;
using namespace Entities;
using Battle::MPMemberInfo;

template <class T> using ArrayOf = std::optional<std::vector<T>>;

// The fold emplaces one formatter per listed type. A type listed twice keeps its first entry and
// counts once.
template <class... Types> std::unordered_map<const TypeInfo*, Formatter> Table() {
    std::unordered_map<const TypeInfo*, Formatter> table;
    (table.emplace(&TypeOf<Types>(), Formatter(TypeOf<Types>())), ...);
    return table;
}

// The table does not change after it is built, so the pointers that GetFormatter hands out stay
// valid while the static lives.
const std::unordered_map<const TypeInfo*, Formatter>& Formatters() {
    static const auto formatters = Table<
        // Collections
        ArrayOf<Entities::AbilityInfoBase>, ArrayOf<ItemInfo>, ArrayOf<MemberInfo>, ArrayOf<PlayerInfo>,
        ArrayOf<MPMemberInfo>, ArrayOf<int>, Engine::OrderedMap<std::string, std::string>,
        // Enumerations
        Rarity, ItemCategory, MapType, ProgressStatus, Difficulty, AppearType, MultiBattleNoticeKind, MultiBattleStatus,
        ResultCode, MultiResultType,
        // Requests
        AffectRequest, AriseRequest, AttackRequest, ContinueRequest, CreateRequest, InterruptRequest, JoinRequest,
        LoseRequest, NoticeRequest, PingRequest, RankingRequest, RequestBase, RestoreRequest, ResultRequest,
        RetireRequest, StampRequest, SyncRequest,
        // Responses
        AffectResponse, AttackResponse, ConnectResponse, ContinueResponse, ContributionResponse, CreateResponse,
        ErrorResponse, FixResponseBase, InterruptResponse, JoinResponse, LoseResponse, NoticeResponse,
        QuestStartResponse, RankingResponse, Message::ResponseBase, RestoreResponse, ResultResponse, RetireResponse,
        StampResponse, SyncResponse, Response::ResponseBase, Response::BattleResponseBase,
        // Entities, the battle's start and the map
        CharaInfo, Entities::AbilityInfoBase, MemberInfo, PlayerInfo, QuestInfo, ItemInfo, Stamp, MemberBase, HitPoint,
        BattleScoreBase, EnemyMonsterBase, ExSkillBase, PlayerAttackInfoBase, GameServerInfo, MPMemberInfo,
        Battle::MultiBattleStartParam, Battle::MultiBattleCreateParam, Battle::MultiBattleInterraptParam, MapDto,
        // The master record
        MasterItem>();
    return formatters;
}

} // namespace

const Formatter* GetFormatter(const TypeInfo& type) {
    const auto found = Formatters().find(&type);
    return found == Formatters().end() ? nullptr : &found->second;
}

size_t Count() {
    return Formatters().size();
}

} // namespace GeneratedResolver
} // namespace Tamsel
