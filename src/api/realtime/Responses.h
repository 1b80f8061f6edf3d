#pragma once

#include "api/realtime/Entities.h"
#include "masterdata/enums/MultiEnumsFwd.h"
#include "masterdata/enums/ResultCodeFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Message {

/// Base of what the server sends: its order in the battle, and whose action it reports.
struct ResponseBase {
    int64_t SequenceId = 0;
    int OwnerId = 0;

    RECORD(ResponseBase, SequenceId, OwnerId);
};

/// Base of the messages that acknowledge a request.
struct FixResponseBase : ResponseBase {
    std::optional<std::string> RequestId;

    DERIVED_RECORD(FixResponseBase, ResponseBase, RequestId);
};

/// The connection is accepted.
struct ConnectResponse : ResponseBase {
    DERIVED_RECORD(ConnectResponse, ResponseBase);
};

/// Known to the server; the client never reads it.
struct RestoreResponse : ResponseBase {
    DERIVED_RECORD(RestoreResponse, ResponseBase);
};

/// A failure, reported by the server or made by the client when the channel breaks.
struct ErrorResponse : ResponseBase {
    std::optional<std::string> Message;
    Tamsel::ResultCode ResultCode{};

    DERIVED_RECORD(ErrorResponse, ResponseBase, Message, ResultCode);
};

/// A player entered the room.
struct JoinResponse : ResponseBase {
    int JoinUserId = 0;
    std::optional<std::string> JoinUserName;
    int FavoriteCharaId = 0;
    uint8_t FavoriteDressId = 0;

    DERIVED_RECORD(JoinResponse, ResponseBase, JoinUserId, JoinUserName, FavoriteCharaId, FavoriteDressId);
};

/// Another player's skill takes effect.
struct AffectResponse : ResponseBase {
    int SkillId = 0;
    int UniqueActionId = 0;

    DERIVED_RECORD(AffectResponse, ResponseBase, SkillId, UniqueActionId);
};

/// The shared enemy's form, hit points and status gauge.
struct SyncResponse : ResponseBase {
    int Mode = 0;
    int64_t Hp = 0;
    float StatusRatio = 0;
    MultiBattleStatus Status{};

    DERIVED_RECORD(SyncResponse, ResponseBase, Mode, Hp, StatusRatio, Status);
};

/// A player sent a chat stamp.
struct StampResponse : ResponseBase {
    int PackId = 0;
    int StampId = 0;

    DERIVED_RECORD(StampResponse, ResponseBase, PackId, StampId);
};

/// The room's ranking.
struct RankingResponse : ResponseBase {
    std::optional<std::vector<Entities::PlayerInfo>> Players;

    DERIVED_RECORD(RankingResponse, ResponseBase, Players);
};

/// Contribution points were gained.
struct ContributionResponse : ResponseBase {
    int Contribution = 0;

    DERIVED_RECORD(ContributionResponse, ResponseBase, Contribution);
};

/// The battle is over: won, or else out of time.
struct ResultResponse : ResponseBase {
    MultiResultType Result{};

    DERIVED_RECORD(ResultResponse, ResponseBase, Result);
};

/// A player was defeated or entered fever.
struct NoticeResponse : ResponseBase {
    MultiBattleNoticeKind Kind{};

    DERIVED_RECORD(NoticeResponse, ResponseBase, Kind);
};

/// A player's hit, and the shared enemy's state after it.
struct AttackResponse : FixResponseBase {
    int Mode = 0;
    int64_t Hp = 0;
    float StatusRatio = 0;
    MultiBattleStatus Status{};
    int Damage = 0;
    int16_t Addition = 0;

    DERIVED_RECORD(AttackResponse, FixResponseBase, Mode, Hp, StatusRatio, Status, Damage, Addition);
};

/// A defeat was noted; the offer to continue lasts that many minutes.
struct LoseResponse : FixResponseBase {
    int RestOfMinute = 0;

    DERIVED_RECORD(LoseResponse, FixResponseBase, RestOfMinute);
};

/// A continue was granted.
struct ContinueResponse : FixResponseBase {
    std::optional<std::vector<Entities::ItemInfo>> Items;

    DERIVED_RECORD(ContinueResponse, FixResponseBase, Items);
};

/// A retreat was noted.
struct RetireResponse : FixResponseBase {
    DERIVED_RECORD(RetireResponse, FixResponseBase);
};

/// The battle starts for a joining player.
struct QuestStartResponse : FixResponseBase {
    std::optional<std::vector<Entities::MemberInfo>> Party;
    std::shared_ptr<Entities::QuestInfo> CurrentQuest;
    int GroupMachinaId = 0;
    int TeamSkillId = 0;
    int TeamSkillNeeds = 0;
    int64_t BattleSeconds = 0;

    DERIVED_RECORD(QuestStartResponse, FixResponseBase, Party, CurrentQuest, GroupMachinaId, TeamSkillId,
                   TeamSkillNeeds, BattleSeconds);
};

/// The battle starts for the player who opened the room.
struct CreateResponse : QuestStartResponse {
    int64_t BattleId = 0;
    std::optional<std::vector<Entities::ItemInfo>> UsedItems;

    DERIVED_RECORD(CreateResponse, QuestStartResponse, BattleId, UsedItems);
};

/// The battle starts for a returning player.
struct InterruptResponse : QuestStartResponse {
    int RestOfMinute = 0;

    DERIVED_RECORD(InterruptResponse, QuestStartResponse, RestOfMinute);
};

} // namespace Tamsel::Message
