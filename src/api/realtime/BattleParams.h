#pragma once

#include "api/realtime/Responses.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tamsel {
struct UserItemDataResponse;
} // namespace Tamsel

/// How a co-operative battle begins, as the client reads it from the realtime channel. Each record has the bytes of
/// the server's answer that it stands for: MemberInfo, QuestStartResponse, CreateResponse and InterruptResponse.
namespace Tamsel::Battle {

/// A member of the player's party, as the battle keeps it; on the wire it is a MemberInfo.
struct MPMemberInfo : Entities::MemberInfo {
    DERIVED_RECORD(MPMemberInfo, Entities::MemberInfo);
};

/// The battle starts for a player who joined a room.
struct MultiBattleStartParam : Message::FixResponseBase {
    std::optional<std::vector<MPMemberInfo>> Party;
    std::shared_ptr<Entities::QuestInfo> CurrentQuest;

    /// The group machina whose team skill the mana bonus uses.
    int GroupMachinaId = 0;
    int TeamSkillId = 0;

    /// Mana for one use of the team skill.
    int TeamSkillNeeds = 0;

    /// Until the battle's time limit, from the arrival of the message.
    int64_t BattleSeconds = 0;

    DERIVED_RECORD(MultiBattleStartParam, Message::FixResponseBase, Party, CurrentQuest, GroupMachinaId, TeamSkillId,
                   TeamSkillNeeds, BattleSeconds);
};

/// The battle starts for the player who opened the room.
struct MultiBattleCreateParam : MultiBattleStartParam {
    int64_t BattleId = 0;

    /// What opening the room took; the player now has Num of each.
    std::optional<std::vector<Entities::ItemInfo>> UsedItems;

    /// The new counts of the items that opening the room took, as the player's item counts take them.
    std::vector<UserItemDataResponse> Items() const;

    DERIVED_RECORD(MultiBattleCreateParam, MultiBattleStartParam, BattleId, UsedItems);
};

/// The battle goes on for a player who comes back to it.
struct MultiBattleInterraptParam : MultiBattleStartParam {
    /// Whole minutes left in the battle.
    int RestOfMinute = 0;

    DERIVED_RECORD(MultiBattleInterraptParam, MultiBattleStartParam, RestOfMinute);
};

} // namespace Tamsel::Battle
