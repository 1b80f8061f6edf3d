/*
 * Copies the few values that the realtime records need out of a party member or the score into a
 * newly made record, so later changes to the unit do not reach it.
 */
#include "battle/core/controls/MapperEx.h"

#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "userdata/UserStatus.h"

namespace Tamsel::Battle {

std::shared_ptr<Entities::MemberBase> MapperEx::ToMemberBase(const Party::PartyMember& member) {
    const auto user = UserStatus::Current();
    // Without a current user status the record names user 0 instead of failing.
    const int userId = user ? user->UserId : 0;
    // Every member is the player's own: nobody lends a member in a battle, so no owner is named.
    return std::make_shared<Entities::MemberBase>(Entities::MemberBase{.UserId = userId,
                                                                       .OwnerUserId = 0,
                                                                       .CharacterId = member.CharacterId(),
                                                                       .InPartyIndex = member.InPartyIndex()});
}

std::shared_ptr<Entities::BattleScoreBase> MapperEx::ToBattleScoreBase(const BattleScore& score) {
    auto record = std::make_shared<Entities::BattleScoreBase>();
    // Only the round is filled; anything else in the record keeps its default.
    record->Round = score.TotalRound.Value();
    return record;
}

} // namespace Tamsel::Battle
