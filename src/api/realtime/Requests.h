#pragma once

#include "api/realtime/Entities.h"
#include "masterdata/enums/MultiEnumsFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Message {

/// Base of what the client sends. An answer acknowledges it by repeating its id.
struct RequestBase {
    std::optional<std::string> RequestId;

    RECORD(RequestBase, RequestId);
};

/// Keeps the channel alive.
struct PingRequest : RequestBase {
    DERIVED_RECORD(PingRequest, RequestBase);
};

/// Opens a room.
struct CreateRequest : RequestBase {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    int PartyNo = 0;
    int UserRank = 0;
    std::optional<std::string> Name;
    std::shared_ptr<Entities::CharaInfo> Chara;

    DERIVED_RECORD(CreateRequest, RequestBase, GroupId, StageId, QuestId, PartyNo, UserRank, Name, Chara);
};

/// Enters an open room.
struct JoinRequest : RequestBase {
    int PartyNo = 0;
    int UserRank = 0;
    std::optional<std::string> Name;
    std::shared_ptr<Entities::CharaInfo> Chara;

    DERIVED_RECORD(JoinRequest, RequestBase, PartyNo, UserRank, Name, Chara);
};

/// Returns to a battle that the player left.
struct InterruptRequest : RequestBase {
    int PartyNo = 0;

    DERIVED_RECORD(InterruptRequest, RequestBase, PartyNo);
};

/// Gives the battle up.
struct RetireRequest : RequestBase {
    DERIVED_RECORD(RetireRequest, RequestBase);
};

/// Goes on after a defeat.
struct ContinueRequest : RequestBase {
    bool Free = false;

    DERIVED_RECORD(ContinueRequest, RequestBase, Free);
};

/// The party hit the shared enemy, which was in the form Mode.
struct AttackRequest : RequestBase {
    int Mode = 0;
    int Damage = 0;
    int16_t Addition = 0;

    DERIVED_RECORD(AttackRequest, RequestBase, Mode, Damage, Addition);
};

/// The character ActionId used a skill that reaches the other players.
struct AffectRequest : RequestBase {
    int SkillId = 0;
    int ActionId = 0;

    DERIVED_RECORD(AffectRequest, RequestBase, SkillId, ActionId);
};

/// Asks for the shared enemy's state.
struct SyncRequest : RequestBase {
    DERIVED_RECORD(SyncRequest, RequestBase);
};

/// Sends a chat stamp.
struct StampRequest : RequestBase {
    int PackId = 0;
    int StampId = 0;

    DERIVED_RECORD(StampRequest, RequestBase, PackId, StampId);
};

/// Asks for the ranking.
struct RankingRequest : RequestBase {
    DERIVED_RECORD(RankingRequest, RequestBase);
};

/// The party was defeated.
struct LoseRequest : RequestBase {
    DERIVED_RECORD(LoseRequest, RequestBase);
};

/// Tells the other players of a change of state.
struct NoticeRequest : RequestBase {
    MultiBattleNoticeKind Kind{};

    DERIVED_RECORD(NoticeRequest, RequestBase, Kind);
};

/// Known to the server; the client never sends it.
struct RestoreRequest : RequestBase {
    DERIVED_RECORD(RestoreRequest, RequestBase);
};

/// Known to the server; the client never sends it.
struct ResultRequest : RequestBase {
    DERIVED_RECORD(ResultRequest, RequestBase);
};

/// Known to the server; the client never sends it.
struct AriseRequest : RequestBase {
    DERIVED_RECORD(AriseRequest, RequestBase);
};

} // namespace Tamsel::Message
