/*
 * Answers the requests that load a player's status, characters, items and parties, and applies
 * changes to parties, equipment, stances, dresses and chosen characters. The handlers build a
 * Player for the call and edit through the references it hands out, so a later load sees the
 * change. ChangeEquipment and ChangeStance share CanWear as the test of what a character may wear,
 * and Equip as the way to put a piece on or take it off.
 */
#include "api/records/CharacterRecords.h"
#include "api/records/EquipmentRecords.h"
#include "api/records/PartyRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/state/Follows.h"
#include "devserver/state/Inventory.h"
#include "devserver/state/Player.h"
#include "devserver/state/TutorialProgress.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/ItemCategory.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel::Server {

namespace {

// Loading the player, and the changes that cost nothing: parties, what is worn, stances and favourites.

UserStatusResponse GetStatus(Call& call) {
    const Player player(call);
    return {.UserExp = player.Profile().exp,
            .FreeGem = player.Count(ItemID::Gem(GemCategory::Free)),
            .ChargesGem = player.Count(ItemID::Gem(GemCategory::Compensation)),
            .FollowerNum = Follows::FollowersOf(call, call.PlayerId()),
            .TamselUserId = call.PlayerId(),
            .UserLevel = static_cast<int16_t>(player.Rank()),
            .EquipItemLimit = player.Profile().equipItemLimit,
            .Name = player.Profile().name,
            .Friendcode = player.Friendcode(),
            .UserComment = player.Profile().comment};
}

// The answer is filled by position, so the order here must follow the order of the response's
// fields.
UserCharacterResponse GetCharacters(Call& call) {
    const Player player(call);
    const Possessions& owned = player.Owned();
    return {player.Profile().supportCharacterId,
            player.Profile().favoriteCharacterId,
            owned.characters,
            owned.equipment,
            owned.dresses,
            owned.proficiencies};
}

UserItemDataListResponse GetItems(Call& call) {
    const Player player(call); // A new one is given the starting items.
    UserItemDataListResponse answer;
    for (const ItemDetail& item : call.Mine<Inventory>().items) {
        answer.Items.push_back({item, item.ItemNum});
    }
    return answer;
}

/// Every party as the answer names them: by their place in the list, without an index of their own.
UserPartyResponse GetParties(Call& call) {
    const Player player(call);
    UserPartyResponse answer{.PartyLimit = Possessions::PartyCount};
    for (const MachinaChangePartyResponse& party : player.Owned().parties) {
        answer.Partys.push_back(party);
    }
    return answer;
}

/// A character who is in the party already changes places with the one in that slot. 0 empties the slot.
MachinaChangePartyResponse ChangeMember(Call& call, const PartyMemberChangeRequest& request) {
    const Player player(call);
    MachinaChangePartyResponse& party = player.Party(request.PartyId);
    // Must come before the slot is referenced. It also proves that the party has at least one
    // slot, which the search for the highest member below needs.
    Require(request.ChangeIndex < party.Members.size());
    int& slot = party.Members[request.ChangeIndex];
    if (request.SetMember > 0) {
        // Runs while the slot still holds its old member. With members 5, 7, 9 and 7 set into slot
        // 0, this gives 5, 5, 9, and the write below makes it 7, 5, 9. If the slot was empty, the
        // character's former place becomes 0.
        std::ranges::replace(party.Members, player.Character(request.SetMember).CharaID, int{slot});
    }
    slot = std::max(0, request.SetMember);
    // A party must keep one member: with every slot at 0 the highest id is 0, and the request is
    // refused.
    Require(std::ranges::max(party.Members) > 0);
    // Clears one of the flags that the tutorial status reports.
    if (request.FirstUpdate) {
        call.Mine<TutorialProgress>().open.ShouldGoParty = false;
    }
    return party;
}

/// A machina goes with one party at a time: the party that had it takes the other's old one. 0 takes it off.
PartyMachinaChangeResponse ChangeMachina(Call& call, const PartyMachinaChangeRequest& request) {
    const Player player(call);
    MachinaChangePartyResponse& party = player.Party(request.PartyId);
    const int machina = request.MachinaId > 0 ? player.Machina(request.MachinaId).MachinaID : 0;
    PartyMachinaChangeResponse answer;
    // Needs the party's old machina, so it runs before the new one is set. If party 1 has machina
    // 4 and party 2 has 9, giving 9 to party 1 leaves 4 with party 2. The test for machina above 0
    // matters when taking one off: without it, parties that have none would match and receive the
    // old one.
    for (MachinaChangePartyResponse& other : player.Owned().parties) {
        if (machina > 0 && other.PartyIndex != party.PartyIndex && other.MachinaId == machina) {
            other.MachinaId = party.MachinaId;
            answer.Partys.push_back(other);
        }
    }
    party.MachinaId = machina;
    // The requested party comes first in the answer, copied after its change; a party that swapped
    // with it follows.
    answer.Partys.insert(answer.Partys.begin(), party);
    return answer;
}

// EquipDatas pairs each piece with its new wearer, 0 for nobody; PCEquips tells what each affected
// character wears afterwards.
EquipChangeResponse ChangeEquipment(Call& call, const EquipChangeRequest& request) {
    Player player(call);
    Require(request.SlotId < player.Character(request.CharacterId).EquipSlotNum);
    EquipChangeResponse answer;
    std::vector<int> touched = {request.CharacterId};
    // Noted before Equip changes what is worn. The removal is listed first, so if the same piece
    // is put on again, the last entry for it names the wearer.
    if (const UserEquipItemDataResponse* old = player.WornBy(request.CharacterId)) {
        answer.EquipDatas.push_back({old->UniqueID, 0});
    }
    if (request.EquipId != 0) {
        Require(player.CanWear(request.CharacterId, request.EquipId));
        // The former wearer has to be read before Equip hands the piece over; that character's
        // equipment changes too and belongs in the answer.
        if (const int wearer = player.Equipment(request.EquipId).EquipedCharaID; wearer != 0) {
            touched.push_back(wearer);
        }
        answer.EquipDatas.push_back({request.EquipId, request.CharacterId});
    }
    player.Equip(request.CharacterId, request.EquipId);
    for (const int characterId : touched) {
        answer.PCEquips.push_back({characterId, player.Character(characterId).EquipItems});
    }
    return answer;
}

// Toggles the lock, so sending the same request twice restores the first state. The answer carries
// the new one.
UserEquipItemDataResponse FlipLock(Call& call, const EquipSaleSettingRequest& request) {
    UserEquipItemDataResponse& equipment = Player(call).Equipment(request.UniqueId);
    equipment.Lock = !equipment.Lock;
    return equipment;
}

/// Stance 0 is none. Equipment that only the old stance allowed comes off.
CharacterStanceChangeResponse ChangeStance(Call& call, const PCStanceChangeRequest& request) {
    Player player(call);
    UserPCDataResponse& character = player.Character(request.CharaId);
    // A stance above 0 must be among the character's own; 0 or less skips the search.
    Require(request.StanceId <= 0 || FindFirst(character.Stances, &StanceData::StanceId, request.StanceId));
    for (StanceData& stance : character.Stances) {
        stance.IsSet = stance.StanceId == request.StanceId;
    }
    CharacterStanceChangeResponse answer;
    // Comes after the loop, so that the equipment is judged by the new stance.
    if (const auto* worn = player.WornBy(request.CharaId); worn && !player.CanWear(request.CharaId, worn->UniqueID)) {
        player.Equip(request.CharaId, 0);
        // Copied after the piece has come off. EquipItem stays unset when nothing had to be
        // removed.
        answer.EquipItem = std::make_shared<UserEquipItemDataResponse>(*worn);
    }
    answer.PCData = std::make_shared<UserPCDataResponse>(character);
    return answer;
}

SelectFavoriteResponse SelectFavorite(Call& call, const SelectFavoriteRequest& request) {
    const Player player(call);
    // The Player is const, yet Profile gives a reference that can be written through.
    player.Profile().favoriteCharacterId = player.Character(request.CharaId).CharaID;
    return {request.CharaId};
}

SelectSupportCharacterResponse SelectSupport(Call& call, const SelectSupportCharacterRequest& request) {
    const Player player(call);
    // This is the character that GetSupporters offers to other players as this one's support.
    player.Profile().supportCharacterId = player.Character(request.CharaId).CharaID;
    return {{}, request.CharaId};
}

/// Only a dress that the player owns for that character can be worn.
UserPCDataResponse ChangeDress(Call& call, const CharacterDressChangeRequest& request) {
    Player player(call);
    UserPCDataResponse& character = player.Character(request.CharaId);
    // Both ids have to match, so a dress owned for another character does not count.
    const auto isIt = [&](const UserDressResponse& dress) {
        return dress.CharacterId == request.CharaId && dress.DressId == request.DressId;
    };
    Require(std::ranges::any_of(player.Owned().dresses, isIt), ResultCode::ItemNotExist);
    character.DressId = static_cast<uint8_t>(request.DressId);
    return character;
}

// Some endpoints named Get are registered with Post, because their handlers change state.
// GetFollowCount counts those whom the player follows, while GetStatus reports the player's
// followers.
const Routes routes = {
    Get(EndPoint::GetUserStatus, &GetStatus),
    Get(EndPoint::GetCharaAndEquip, &GetCharacters),
    Get(EndPoint::GetFollowCount, [](Call& call) { return static_cast<int>(call.Mine<Follows>().following.size()); }),
    Get(EndPoint::GetUserItemData, &GetItems),
    Get(EndPoint::GetUserGroupMachina, [](Call& call) { return Player(call).Owned().machinas; }),
    Get(EndPoint::GetPartyData, &GetParties),
    Post(EndPoint::GetPartyChange, &ChangeMember),
    Post(EndPoint::GetPartyMachinaChange, &ChangeMachina),
    Post(EndPoint::GetEquipChange, &ChangeEquipment),
    Post(EndPoint::EquipSaleSetting, &FlipLock),
    Post(EndPoint::SelectStanceCharacter, &ChangeStance),
    Post(EndPoint::SelectFavoriteCharacter, &SelectFavorite),
    Post(EndPoint::SelectSupportCharacter, &SelectSupport),
    Post(EndPoint::SelectDressCharacter, &ChangeDress),
};

} // namespace

} // namespace Tamsel::Server
