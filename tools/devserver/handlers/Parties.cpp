#include "api/records/PartyRecords.h"
#include "api/records/QuestRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/quests/BattleParty.h"
#include "devserver/quests/QuestProgress.h"
#include "devserver/state/Follows.h"
#include "devserver/state/Player.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/server/ServerMasterItem.h"
#include "util/arguments/TamselDefine.h"

#include <set>

namespace Tamsel::Server {
namespace {

// Whom a party may borrow, how it is organised at once, and whether a room may be opened.

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

SupportMemberData SupporterFrom(const PartyMemberData& fighter, bool followed) {
    SupportMemberData supporter;
    static_cast<MemberCharacterResponseBase&>(supporter) = fighter;
    supporter.EquipId = fighter.EquipId;
    supporter.UserRank = fighter.UserRank;
    supporter.Follow = followed;
    return supporter;
}

/// Every other player's support character, the followed first, and then those that the game itself lends now.
SupportMemberResponse GetSupporters(Call& call) {
    QuestProgress(call).RequirePlayable(call.Segment<int>(0), call.Segment<int>(1), call.Segment<int>(2));
    const std::vector<int> following = call.Mine<Follows>().following;
    std::vector<int> ids = following;
    for (const int id : Neighbours::Everyone(call)) {
        if (id != call.PlayerId() && !Contains(ids, id)) {
            ids.push_back(id);
        }
    }
    SupportMemberResponse answer;
    for (const int id : ids) {
        call.As(id, [&] {
            const Player player(call);
            answer.Supports.push_back(
                SupporterFrom(FighterOf(call, player.Profile().supportCharacterId), Contains(following, id)));
        });
    }
    for (const auto& lent : call.Rules().ServerItem->SupportCharacterMaster) {
        if (lent->From <= call.Now() && call.Now() <= lent->To) {
            SupportMemberData supporter = SupporterFrom(FighterOf(call, *lent), false);
            supporter.OwnerUserId = TamselDefine::SupportNpcId;
            answer.Supports.push_back(std::move(supporter));
        }
    }
    return answer;
}

/// The party as the client organised it: its members in order, each wearing what was chosen for it. A member given 0
/// keeps what it wears, as the client keeps it; a piece goes to one member only.
AutoOrganizeResponse AutoOrganize(Call& call, const AutoOrganizeRequest& request) {
    Require(request.Party != nullptr, ResultCode::BadRequest);
    const AutoOrganizeRequestPartyData& wanted = *request.Party;
    Player player(call);
    MachinaChangePartyResponse& party = player.Party(wanted.PartyId);
    Require(!wanted.CharacterIds.empty() && std::ssize(wanted.CharacterIds) <= Possessions::PartySize,
            ResultCode::BadRequest);
    std::set<int> seen;
    for (const int id : wanted.CharacterIds) {
        Require(id > 0 && seen.insert(player.Character(id).CharaID).second, ResultCode::BadRequest);
    }
    Require(wanted.EquipmentUniqueIds.size() <= wanted.CharacterIds.size(), ResultCode::BadRequest);
    std::fill(party.Members.begin(), party.Members.end(), 0);
    std::ranges::copy(wanted.CharacterIds, party.Members.begin());
    std::set<int64_t> given;
    for (size_t i = 0; i < wanted.EquipmentUniqueIds.size(); ++i) {
        const int characterId = wanted.CharacterIds[i];
        const int64_t equipment = wanted.EquipmentUniqueIds[i];
        if (equipment == 0) {
            continue;
        }
        Require(given.insert(equipment).second && player.CanWear(characterId, equipment), ResultCode::BadRequest);
        player.Equip(characterId, equipment);
    }
    return {};
}

const Routes routes = {
    Get(EndPoint::GetSupportCharacters, &GetSupporters),
    Post(EndPoint::GetPartyAutoOrganize, &AutoOrganize),
};

} // namespace
} // namespace Tamsel::Server
