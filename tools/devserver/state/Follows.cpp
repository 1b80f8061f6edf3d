#include "devserver/state/Follows.h"

#include "devserver/core/Routes.h"
#include "devserver/handlers/SkillTrees.h"
#include "devserver/state/LoginHistory.h"
#include "devserver/state/Player.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/table/RowSearch.h"

#include <array>

namespace Tamsel::Server {

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

struct Neighbour {
    int id;
    const char* name;
    const char* comment;
    int exp;
    int supportCharacterId;
    uint8_t supportLevel;
    int hoursAway;
    int emblemId;
    /// The first party, led by the support character, so that each profile shows a power and HP of its own.
    std::array<int, 4> party;
};

/// The first piece of the tables that the character's role can wear, raised as far as its first tier goes and no
/// further than the character's own level. Nothing when no piece fits.
void Outfit(Call& call, Player& player, int characterId) {
    const Tables& rules = call.Rules();
    const CharacterRole role = RowAt(rules.PCItem->PCMaster, characterId)->MainRole;
    const auto piece = FirstRow(rules.ItemsItem->EquipItemMaster, &EquipItemMaster::Role, role);
    if (!piece) {
        return;
    }
    player.Grant(ItemID::Equipment(piece->EquipItemId));
    UserEquipItemDataResponse& worn = player.Owned().equipment.back();
    worn.Level = static_cast<uint8_t>(
        std::clamp<int>(player.Character(characterId).Level, 1, rules.ItemsItem->GetLimitLevel(worn.LimitBreak)));
    player.Recalculate(worn);
    player.Equip(characterId, worn.UniqueID);
}

/// Friend codes 100900001 to 100900004.
constexpr Neighbour Settlers[] = {
    {900001,
     "Mirabel",
     "Out on the windmill isle most days.",
     12000,
     10002,
     24,
     2,
     13001,
     {10002, 10005, 10009, 10013}},
    {900002, "Oskar", "Looking for a slime-tide party!", 4000, 10004, 12, 26, 13003, {10004, 10007, 10010, 10014}},
    {900003, "Tuuli", "I linked eleven once. Once.", 30000, 10006, 26, 1, 13001, {10006, 10008, 10011, 10015}},
    {900004, "Bram", "", 600, 10001, 5, 80, 0, {10001, 10003, 10012, 10016}},
};

} // namespace

int Follows::FollowersOf(Call& call, int player) {
    return static_cast<int>(std::ranges::count_if(
        Neighbours::Everyone(call), [&](int other) { return Contains(call.Of<Follows>(other).following, player); }));
}

const std::vector<int>& Neighbours::Ids() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const Neighbour& settler : Settlers) {
            all.push_back(settler.id);
        }
        return all;
    }();
    return ids;
}

void Neighbours::Settle(Call& call) {
    if (std::exchange(call.Shared<Neighbours>().settled, true)) {
        return;
    }
    for (const Neighbour& settler : Settlers) {
        call.As(settler.id, [&] {
            Player player(call);
            PlayerProfile& profile = player.Profile();
            profile.name = settler.name;
            profile.comment = settler.comment;
            profile.exp = settler.exp;
            profile.emblemId = settler.emblemId;
            profile.supportCharacterId = player.Character(settler.supportCharacterId).CharaID;
            // Their supporter has grown, and dressed, by the same rows as a player's would.
            GrowAsPlayersDo(call, player, settler.supportCharacterId, settler.supportLevel);
            Outfit(call, player, settler.supportCharacterId);
            player.Party(0).Members.assign(settler.party.begin(), settler.party.end());
            call.Mine<LoginHistory>().last = call.Now() - TimeSpan::FromHours(settler.hoursAway);
        });
    }
}

std::vector<int> Neighbours::Everyone(Call& call) {
    Settle(call);
    std::vector<int> everyone = call.PlayerIds();
    everyone.insert(everyone.end(), Ids().begin(), Ids().end());
    return everyone;
}

} // namespace Tamsel::Server
