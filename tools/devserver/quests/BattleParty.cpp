/*
 * Builds the list of fighters that enters a quest. AssembleParty takes either the quest's fixed
 * party from the tables or the caller's saved one, then numbers the members. A fighter is either
 * copied from a table row that states its stats, or put together from a player's character and
 * what it wears. The second way reads whichever player the call stands for at that moment, which
 * is how a supporter from another player is built by the same code.
 */
#include "devserver/quests/BattleParty.h"

#include "devserver/core/Call.h"
#include "devserver/state/Follows.h"
#include "devserver/state/Player.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel::Server {
namespace {

Row<PlayerCharacterMaster> CharacterRow(Call& call, int characterId) {
    return Require(FirstRow(call.Rules().PCItem->PlayerCharacterMaster, &PlayerCharacterMaster::Id, characterId));
}

/// Fixed members and supporters have their stats spelt out in their rows.
template <class Stated> PartyMemberData FighterFromRow(Call& call, const Stated& row) {
    PartyMemberData member;
    member.CharaId = row.CharaId;
    member.Level = row.Level;
    member.Limitlevel = row.Limitlevel;
    // Taken from the character's own table; the supporter overload of FighterOf replaces it
    // afterwards with the supporter row's rarity.
    member.Rarity = CharacterRow(call, row.CharaId)->Rarity;
    member.MHp = row.MHp;
    member.Atk = row.Atk;
    member.Def = row.Def;
    member.Heal = row.Heal;
    member.CriticalRatio = row.CRatio;
    member.CriticalScale = row.CScale;
    member.TapCount = row.TapCount;
    member.SkillID = row.SkillID;
    // An ability of 0 or less is an empty slot and leaves no gap: 12, 0, 30, 0 gives two entries,
    // {12, 1} and {30, 1}.
    for (const int ability : {row.Ability1, row.Ability2, row.Ability3, row.Ability4}) {
        if (ability > 0) {
            member.HasAbilitys.push_back({ability, 1});
        }
    }
    return member;
}

// Adds to what the member already holds, so FighterOf can call it once for the character and again
// for its equipment.
template <class Stats> void AddStats(PartyMemberData& member, const Stats& stats) {
    member.MHp += stats.Hp;
    member.Atk += stats.Atk;
    member.Def += stats.Def;
    member.Heal += stats.Heal;
    member.CriticalRatio += stats.CriticalRatio;
    member.CriticalScale += stats.CriticalScale;
}

PartyMemberData SupporterOf(Call& call, const UseSupport& support) {
    if (support.UserId == TamselDefine::SupportNpcId) {
        const auto& supporters = call.Rules().ServerItem->SupportCharacterMaster;
        return FighterOf(call, *Require(FirstRow(supporters, &SupportCharacterMaster::CharaId, support.CharaId)));
    }
    const std::vector<int> everyone = Neighbours::Everyone(call);
    // The user id comes from the request, so it must be another player among the caller's
    // neighbours before that player's character is read.
    Require(support.UserId != call.PlayerId() && std::ranges::count(everyone, support.UserId) > 0);
    PartyMemberData member;
    // FighterOf reads the player that the call stands for, so it runs under the supporter's id;
    // the result leaves the lambda through `member`.
    call.As(static_cast<int>(support.UserId), [&] { member = FighterOf(call, support.CharaId); });
    return member;
}

// A party id without rows gives an empty list, which AssembleParty turns down.
std::vector<PartyMemberData> FixedParty(Call& call, int partyId) {
    std::vector<PartyMemberData> party;
    for (const auto& row :
         RowsWhere(call.Rules().ServerItem->EventFixPartyMaster, &EventFixPartyMaster::PartyId, partyId)) {
        party.push_back(FighterFromRow(call, *row));
        party.back().OwnerUserId = call.PlayerId();
    }
    return party;
}

std::vector<PartyMemberData> OwnParty(Call& call, const QuestStartRequest& request) {
    const Player player(call);
    const MachinaChangePartyResponse& chosen = player.Party(request.PartyNo);
    const bool hasSupporter = request.Support && request.Support->CharaId > 0;
    std::vector<PartyMemberData> party;
    for (int slot = 0; slot < std::ssize(chosen.Members); ++slot) {
        // Empty slots are skipped, and with a supporter the member saved in the support slot is
        // left out to make room. Without one, {11, 12, 0, 14} becomes 11, 12, 14.
        if (chosen.Members[slot] > 0 && !(hasSupporter && slot == TamselDefine::SupportOrderId)) {
            party.push_back(FighterOf(call, chosen.Members[slot]));
        }
    }
    if (hasSupporter) {
        party.push_back(SupporterOf(call, *request.Support));
    }
    // Runs once the supporter has joined, so the supporter too gets the machina of the caller's
    // party. Without a machina the id and the experience are both 0, and none is looked up.
    for (PartyMemberData& member : party) {
        member.GroupMachinaId = std::max(0, chosen.MachinaId);
        member.GroupMachinaExp = chosen.MachinaId > 0 ? player.Machina(chosen.MachinaId).Exp : 0;
    }
    return party;
}

} // namespace

PartyMemberData FighterOf(Call& call, int characterId) {
    const Player player(call);
    const UserPCDataResponse& character = player.Character(characterId);
    PartyMemberData member;
    member.OwnerUserId = call.PlayerId();
    member.OwnerUserName = player.Profile().name;
    member.UserRank = player.Rank();
    member.CharaId = characterId;
    member.CharaUniqueId = character.UniqueID;
    member.Level = character.Level;
    member.Limitlevel = character.Limitlevel;
    member.Rarity = character.Rarity;
    member.TapCount = CharacterRow(call, characterId)->TapCount;
    member.SkillID = character.SkillId;
    member.DressId = character.DressId;
    member.HasAbilitys = character.HasAbilitys;
    AddStats(member, character);
    // The stance is copied into an object of its own, so the member does not share the player's
    // saved one.
    if (const StanceData* stance = FindFirst(character.Stances, &StanceData::IsSet, true)) {
        member.Stance = std::make_shared<StanceData>(*stance);
    }
    // Worn equipment raises the stats set above, and its ability, if it has one, comes after the
    // character's own.
    if (const UserEquipItemDataResponse* worn = player.WornBy(characterId)) {
        member.EquipId = worn->EquipID;
        AddStats(member, *worn);
        if (worn->Ability && worn->Ability->AbilityId > 0) {
            member.HasAbilitys.push_back(*worn->Ability);
        }
    }
    return member;
}

PartyMemberData FighterOf(Call& call, const SupportCharacterMaster& supporter) {
    PartyMemberData member = FighterFromRow(call, supporter);
    member.OwnerUserName = supporter.Name;
    member.Rarity = supporter.Rarity;
    member.DressId = supporter.DressId;
    return member;
}

std::vector<PartyMemberData> AssembleParty(Call& call, const RefQuestMaster& quest, const QuestStartRequest& request) {
    std::vector<PartyMemberData> party = quest.PartyId > 0 ? FixedParty(call, quest.PartyId) : OwnParty(call, request);
    Require(!party.empty());
    // Places run from 0 without gaps, in list order, whatever slots were empty in the saved party.
    // UserId is the caller for the supporter too, while OwnerUserId still names the player it was
    // borrowed from.
    for (int slot = 0; PartyMemberData & member : party) {
        member.UserId = call.PlayerId();
        member.InPartyIndex = slot++;
    }
    return party;
}

} // namespace Tamsel::Server
