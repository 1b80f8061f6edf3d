/*
 * Answers the social requests: each handler resolves and checks a player id, then reads or changes
 * the records behind it. What belongs to another player is read inside call.As, where a Player
 * built from the call and the records from call.Mine are that player's; the caller's own are read
 * before it. ProfileOf and EntryOf use this to build the long and the short view of a player, and
 * PageOf cuts id lists into pages of the short one. Changes go straight into the records that Mine
 * and Profile hand out by reference, so the checks come before the first write.
 */
#include "api/records/EquipmentRecords.h"
#include "api/records/FollowRecords.h"
#include "api/records/UserRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/state/Follows.h"
#include "devserver/state/Inventory.h"
#include "devserver/state/LoginHistory.h"
#include "devserver/state/Player.h"
#include "engine/format/Utf.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/home/UserMasterItem.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "userdata/models/CharacterCombat.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel::Server {
namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Profiles, emblems and follows, between the players and a few neighbours of the server's own.

constexpr int FollowPageSize = 10;
// A code is this number plus the player's id, which gives it nine digits from the first id on:
// 100000007 stands for player 7.
constexpr int FirstFriendcode = 100'000'000;

/// 0 for a code that names nobody.
int PlayerOfCode(Call& call, const std::string& code) {
    const auto number = TryParse<int64_t>(code);
    // The length check also bounds the number: nine digits reach 999,999,999 at most, so the
    // difference below fits an int.
    if (!number || code.size() != 9 || *number < FirstFriendcode) {
        return 0;
    }
    const auto id = static_cast<int>(*number - FirstFriendcode);
    // A well-formed code may still carry an id that nobody has, hence the look among the known
    // players.
    return Contains(Neighbours::Everyone(call), id) ? id : 0;
}

/// The character with what it wears, as the game reckons its stats and power.
CharacterSheet SheetOf(const Player& player, const UserPCDataResponse& character) {
    CharacterSheet sheet{.CharacterId = character.CharaID};
    sheet.Naked.Hp = character.Hp;
    sheet.Naked.Atk = character.Atk;
    sheet.Naked.Def = character.Def;
    sheet.Naked.Heal = character.Heal;
    sheet.Naked.CriticalRatio = character.CriticalRatio;
    sheet.Naked.CriticalScale = character.CriticalScale;
    for (const AbilityInfoBase& ability : character.HasAbilitys) {
        sheet.Abilities.push_back(ability);
    }
    for (const StanceData& stance : character.Stances) {
        sheet.Stances.push_back(stance);
    }
    // The worn equipment's stats stay apart from the character's own, and keep the sheet's
    // defaults when nothing is worn.
    if (const UserEquipItemDataResponse* worn = player.WornBy(character.CharaID)) {
        sheet.Worn.Hp = worn->Hp;
        sheet.Worn.Atk = worn->Atk;
        sheet.Worn.Def = worn->Def;
        sheet.Worn.Heal = worn->Heal;
        sheet.Worn.CriticalRatio = worn->CriticalRatio;
        sheet.Worn.CriticalScale = worn->CriticalScale;
        // An ability with id 0 counts as none, just like a missing one.
        if (worn->Ability && worn->Ability->AbilityId > 0) {
            sheet.WornAbility = *worn->Ability;
        }
    }
    return sheet;
}

/// Another player's lent character, as its detail reckons it: by the set stance that comes first in its record.
CharacterSheet SupporterSheetOf(const Player& player, const UserPCDataResponse& character) {
    CharacterSheet sheet = SheetOf(player, character);
    sheet.StanceOrder = CharacterSheet::SetStance::InRecordsOrder;
    return sheet;
}

/// The first party's members, as the caller sees them. The party that a player picks last stays on the device.
std::vector<const UserPCDataResponse*> Leaders(const Player& player) {
    // The pointers lead into the player's owned characters, so they hold only as long as that list
    // is not changed. An id without an owned character is left out, and the result can be shorter
    // than the party.
    std::vector<const UserPCDataResponse*> members;
    for (const int id : player.Party(0).Members) {
        if (const auto* member = FindFirst(player.Owned().characters, &UserPCDataResponse::CharaID, id)) {
            members.push_back(member);
        }
    }
    return members;
}

// Builds the full view of one player, for a looked-up code as well as for the caller after an
// update. Two values depend on who asks or are looked up by id, and are taken before the switch to
// that player; the rest is gathered within it.
UserProfileResponse ProfileOf(Call& call, int id) {
    UserProfileResponse answer;
    // Inside As below, Mine would give the follows of the viewed player, and the answer would tell
    // whether they follow themselves.
    const bool followed = Contains(call.Mine<Follows>().following, id);
    const int followers = Follows::FollowersOf(call, id);
    call.As(id, [&] {
        // Built before the inventory is read further down, because a new player gets the starting
        // items at this point.
        const Player player(call);
        const PlayerProfile& profile = player.Profile();
        const UserPCDataResponse& support = player.Character(profile.supportCharacterId);
        // A favourite that is not among the owned characters is reported as 0, with dress 0,
        // whereas the support character is taken for granted.
        const UserPCDataResponse* favorite =
            FindFirst(player.Owned().characters, &UserPCDataResponse::CharaID, profile.favoriteCharacterId);
        answer.PlayerName = profile.name;
        answer.PlayerId = id;
        answer.Friendcode = player.Friendcode();
        answer.UserLevel = static_cast<int16_t>(player.Rank());
        answer.UserExpPercentage = player.RankPercentage();
        answer.FollowerNum = followers;
        answer.FavoriteCharacterId = favorite ? favorite->CharaID : 0;
        answer.FavoriteCharacterDressId = favorite ? favorite->DressId : 0;
        answer.SupportCharacterId = support.CharaID;
        answer.SupportCharacterDressId = support.DressId;
        // The totals that team building and the party editor show of the same party.
        const CharacterCombat rules(call.Rules());
        // Hp and power are summed member by member, so an empty party leaves both at their
        // starting values.
        for (const UserPCDataResponse* member : Leaders(player)) {
            const CharacterSheet sheet = SheetOf(player, *member);
            answer.TotalHP += CharacterCombat::PartyHp(sheet);
            answer.CombatPower += rules.FullTotalStatus(sheet);
        }
        answer.IsFollow = followed;
        answer.ProfileComment = profile.comment;
        answer.PlayerEmblemId = profile.emblemId;
        const ItemsMasterItem& items = *call.Rules().ItemsItem;
        for (const ItemDetail& held : call.Mine<Inventory>().items) {
            // An entry used up to 0 does not count, nor does one whose id the master data lacks.
            // Each remaining entry counts once whatever its number: a gold emblem held three times
            // adds 1 to the gold ones.
            const auto* emblem = held.Category() == ItemCategory::Emblem && held.ItemNum > 0
                                     ? EntryAt(items.Emblems, held.ID())
                                     : nullptr;
            if (!emblem) {
                continue;
            }
            switch ((*emblem)->Rarity) {
            case EmblemRarity::Gold:
                ++answer.GoldEmblemNum;
                break;
            case EmblemRarity::Silver:
                ++answer.SilverEmblemNum;
                break;
            case EmblemRarity::Bronze:
                ++answer.BronzeEmblemNum;
                break;
            case EmblemRarity::Event:
                ++answer.EventEmblemNum;
                break;
            }
        }
    });
    return answer;
}

/// An unknown or empty code is answered with player 0.
UserProfileResponse GetProfile(Call& call) {
    // A missing parameter becomes an empty text, which fails the length check and so ends as
    // player 0 too.
    const int id = PlayerOfCode(call, call.QueryText("friendcode").value_or(""));
    return id == 0 ? UserProfileResponse{} : ProfileOf(call, id);
}

/// A name of 1 to 12 characters, as for a rename, a comment of up to 60, and an emblem that the player holds or none.
/// The client's dialogs allow 8 and 50.
UserProfileResponse UpdateProfile(Call& call, const UserProfileRequest& request) {
    constexpr size_t NameLimit = 12;
    constexpr size_t CommentLimit = 60;
    // Lengths are counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, takes two: six of them fill a name.
    const size_t nameLength = Utf::Utf16Length(request.PlayerName);
    Require(nameLength >= 1 && nameLength <= NameLimit, ResultCode::BadRequest);
    Require(Utf::Utf16Length(request.PlayerComment) <= CommentLimit, ResultCode::BadRequest);
    const Player player(call);
    Require(request.PlayerEmblemId == 0 || player.Count({ItemCategory::Emblem, request.PlayerEmblemId}) > 0,
            ResultCode::ItemNotExist);
    // Every check stands above this line, so a refused request leaves the old profile whole. The
    // Player is const, yet the profile it hands out is the stored record, and the assignments need
    // no further saving.
    PlayerProfile& profile = player.Profile();
    profile.name = request.PlayerName;
    profile.comment = request.PlayerComment;
    profile.emblemId = request.PlayerEmblemId;
    return ProfileOf(call, call.PlayerId());
}

/// The limit grows with the rank.
int FollowLimit(Call& call) {
    const int rank = Player(call).Rank();
    int limit = 0;
    // Rows add up rather than replace each other: with rows of rank 1 for 10, rank 5 for 5 and
    // rank 20 for 5, a player of rank 7 may follow 10 + 5 = 15. Below the lowest row's rank the
    // limit is 0.
    for (const auto& row : call.Rules().UserRankItems->FavoriteUserMaster) {
        limit += row->FavoriteValue <= rank ? row->AddNum : 0;
    }
    return limit;
}

/// False for oneself, someone unknown or followed already, and past the limit.
bool AddFollow(Call& call, const FavoriteRequest& request) {
    std::vector<int>& following = call.Mine<Follows>().following;
    const bool known = Contains(Neighbours::Everyone(call), request.UserId);
    // The limit is compared before the new id is added: at a limit of 15, a list of 14 takes one
    // more and a list of 15 takes none. It stands last because it builds a Player and walks the
    // rank table, which the cheaper checks often spare.
    if (!known || request.UserId == call.PlayerId() || Contains(following, request.UserId) ||
        static_cast<int>(following.size()) >= FollowLimit(call)) {
        return false;
    }
    // New ids go to the end, so the pages show follows in the order in which they were made.
    following.push_back(request.UserId);
    return true;
}

// Answers whether anything was removed, so false means that the id was not followed. The id is not
// checked against the known players.
bool RemoveFollow(Call& call, const FavoriteRequest& request) {
    return std::erase(call.Mine<Follows>().following, request.UserId) > 0;
}

// Builds one line of a user list. It switches to the listed player for everything but the follower
// count, and reckons the support character's power from SupporterSheetOf, where ProfileOf uses the
// plain sheet for the party.
UserListResponse EntryOf(Call& call, int id) {
    const int followers = Follows::FollowersOf(call, id);
    UserListResponse entry;
    call.As(id, [&] {
        const Player player(call);
        const UserPCDataResponse& support = player.Character(player.Profile().supportCharacterId);
        entry = {.Friendcode = player.Friendcode(),
                 .UserId = id,
                 .Name = player.Profile().name,
                 .UserLevel = player.Rank(),
                 .LastLogin = call.Mine<LoginHistory>().LastText(),
                 .FollowedNum = followers,
                 .SupportCharacterId = support.CharaID,
                 .SupportCharacterDressId = support.DressId,
                 .SupportCharacterLevel = support.Level,
                 .SupportCharacterRarity = support.Rarity,
                 .SupportCharacterCombatPower =
                     CharacterCombat(call.Rules()).FullTotalStatus(SupporterSheetOf(player, support))};
    });
    return entry;
}

/// Pages count from 1; one past the last shows the last.
FavoriteResponses PageOf(Call& call, const std::vector<int>& ids, int page) {
    FavoriteResponses answer;
    answer.UserNum = static_cast<int>(ids.size());
    // Rounds up, and keeps one page even for an empty list, so that the clamp below has a valid
    // range. 23 ids give (23 + 9) / 10 = 3 pages.
    answer.PageMax = std::max(1, (answer.UserNum + FollowPageSize - 1) / FollowPageSize);
    answer.PageNum = std::clamp(page, 1, answer.PageMax);
    // With 23 ids, a request for page 5 becomes page 3 and starts at index 20, which leaves three
    // entries; a request for page 0 becomes page 1.
    const size_t first = static_cast<size_t>((answer.PageNum - 1) * FollowPageSize);
    for (size_t i = first; i < ids.size() && i < first + FollowPageSize; ++i) {
        // Entries are built only for the page shown, as each one means a switch to another player.
        answer.Users.push_back(EntryOf(call, ids[i]));
    }
    return answer;
}

FavoriteResponses GetFollowing(Call& call) {
    // Comes before the list is read, so that the page shows what settling leaves behind.
    Neighbours::Settle(call);
    return PageOf(call, call.Mine<Follows>().following, call.Segment(0));
}

/// Those whom the caller might borrow from: everyone else, the followed first.
FavoriteResponses GetSupporters(Call& call) {
    const std::vector<int>& following = call.Mine<Follows>().following;
    // A copy, because the others are appended to it while the stored follows must stay as they
    // are.
    std::vector<int> ids = following;
    for (const int id : Neighbours::Everyone(call)) {
        // The followed are in the list already, and would otherwise appear twice.
        if (id != call.PlayerId() && !Contains(following, id)) {
            ids.push_back(id);
        }
    }
    return PageOf(call, ids, call.Segment(0));
}

// Copies a stored character into the form that the detail answer carries. The fields are set by
// name, so one that is left out here silently keeps its default in the answer.
ItemUserCharacterDto AsItem(const UserPCDataResponse& character) {
    return {.CharaId = character.CharaID,
            .SkillId = character.SkillId,
            .Hp = character.Hp,
            .Atk = character.Atk,
            .Def = character.Def,
            .Heal = character.Heal,
            .CriticalRatio = character.CriticalRatio,
            .CriticalScale = character.CriticalScale,
            .DressId = character.DressId,
            .Level = character.Level,
            .LimitLevel = character.Limitlevel,
            .EquipSlotNum = character.EquipSlotNum,
            .UniqueId = character.UniqueID,
            .Rarity = character.Rarity,
            .EquipItems = character.EquipItems,
            .Stances = character.Stances,
            .HasAbilitys = character.HasAbilitys};
}

// The same for a piece of equipment. Its ability may be empty, which the answer then passes on.
ItemUserEquipmentDto AsItem(const UserEquipItemDataResponse& equipment) {
    return {.EquipID = equipment.EquipID,
            .EquipedCharaID = equipment.EquipedCharaID,
            .Hp = equipment.Hp,
            .Atk = equipment.Atk,
            .Def = equipment.Def,
            .Heal = equipment.Heal,
            .CriticalRatio = equipment.CriticalRatio,
            .CriticalScale = equipment.CriticalScale,
            .Level = equipment.Level,
            .LimitBreak = equipment.LimitBreak,
            .UniqueID = equipment.UniqueID,
            .Lock = equipment.Lock,
            .Ability = equipment.Ability};
}

/// Another player's character, and what it wears.
UserCharaDetailResponse GetCharacterDetail(Call& call) {
    const int owner = call.Segment<int>(0);
    const int characterId = call.Segment<int>(1);
    // The path gives the owner first and the character second. The owner is checked before the
    // switch, so no records are opened for an id that nobody has.
    Require(Contains(Neighbours::Everyone(call), owner), ResultCode::BadRequest);
    UserCharaDetailResponse answer;
    call.As(owner, [&] {
        const Player player(call);
        // Both conversions build new objects, so the answer outlives the switch back to the
        // caller.
        answer.Character = std::make_shared<ItemUserCharacterDto>(AsItem(player.Character(characterId)));
        if (const UserEquipItemDataResponse* worn = player.WornBy(characterId)) {
            answer.Equipments.push_back(AsItem(*worn));
        }
    });
    return answer;
}

/// Marks the held emblems of one rarity as seen.
bool ReadEmblems(Call& call, const ReadItemRequest& request) {
    Require(request.ItemCategory == ItemCategory::Emblem, ResultCode::BadRequest);
    const Player player(call); // A new one is given the starting items.
    const ItemsMasterItem& items = *call.Rules().ItemsItem;
    for (ItemDetail& held : call.Mine<Inventory>().items) {
        const auto* emblem = held.Category() == ItemCategory::Emblem ? EntryAt(items.Emblems, held.ID()) : nullptr;
        // Emblems of other rarities keep their state. The answer is true even when none matched,
        // and repeating the request changes nothing more.
        if (emblem && (*emblem)->Rarity == request.EmblemRarity) {
            held.SetRead(true);
        }
    }
    return true;
}

// A handler of a Get takes the call alone and finds its input in the path or the query; one of a
// Post also takes the request record, whose type follows from its signature.
const Routes routes = {
    Get(EndPoint::GetUserProfile, &GetProfile),       Post(EndPoint::UpdateUserProfile, &UpdateProfile),
    Post(EndPoint::AddFavoriteUser, &AddFollow),      Post(EndPoint::RemoveFavoriteUser, &RemoveFollow),
    Get(EndPoint::GetFavoriteUsers, &GetFollowing),   Get(EndPoint::GetSupportUsers, &GetSupporters),
    Post(EndPoint::UpdateUserItemRead, &ReadEmblems), Get(EndPoint::GetCharaDetail, &GetCharacterDetail),
};

} // namespace
} // namespace Tamsel::Server
