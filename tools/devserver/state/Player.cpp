/*
 * Applies the game's rules to one player's records: granting and charging items, unlocking what a
 * character has reached, computing equipment stats and ranks, and linking equipment to its wearer.
 * A Player works directly on the call's profile and possessions, while stackable items live in the
 * Inventory. Grants and charges also note their outcome in _changes, as copies taken at that
 * moment, so later edits of an owned object do not show there. A missing object or table row
 * mostly ends in Require, which refuses the request.
 */
#include "devserver/state/Player.h"

#include "devserver/core/Call.h"
#include "devserver/core/Published.h"
#include "devserver/state/Inventory.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/character/ProficiencyMasterItem.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/home/UserMasterItem.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "util/extensions/FindFirst.h"

#include <algorithm>

namespace Tamsel::Server {

namespace {

// Paid in Soul coins in place of a second copy of a character.
constexpr int SoulsForDuplicate = 100;
/// A piece is given at the first of its tiers, which shows as no break yet.
constexpr uint8_t FirstLimitBreak = 1;

/// The last row of a kind of equipment that its limit breaks have reached.
template <class T, class Fits>
Row<T> ReachedRow(const Rows<T>& rows, const UserEquipItemDataResponse& equipment, Fits fits) {
    // Stays empty when no row fits, so callers must test the result.
    Row<T> reached;
    for (const Row<T>& row : RowsWhere(rows, &T::EquipItemId, equipment.EquipID)) {
        // The rows may come in any order. For a piece at limit break 3 and rows at 1, 2 and 4, the
        // row at 2 is given.
        if (row->LimitBreak <= equipment.LimitBreak && fits(*row) &&
            (!reached || row->LimitBreak > reached->LimitBreak)) {
            reached = row;
        }
    }
    return reached;
}

// Puts a new object behind the pointer and leaves the old one alone, so copies of the character
// made earlier keep their slots. An id of 0 empties the slot.
void SetSlot(UserPCDataResponse& character, int64_t uniqueId) {
    character.EquipItems = std::make_shared<EquipSlotDatas>(std::vector<int64_t>{uniqueId, 0, 0});
}

} // namespace

namespace {

/// The copper ring, which every new player is given.
constexpr int StartingEmblem = 13003;

/// The experience of the starting machinas, in the order in which they are granted.
constexpr int StartingMachinaExp[] = {450, 120};

} // namespace

void PlayerProfile::Begin(Call& call) {
    name = fmt::format("Wanderer {}", call.PlayerId());
    comment = "Well met!";
    emblemId = StartingEmblem;
}

// The possessions of the Player made here must be this very record, since the steps after the
// grants read characters and machinas straight from it.
void Possessions::Begin(Call& call) {
    Player player(call);
    for (const Row<InitialItemGrantMaster>& row : call.Rules().ServerItem->InitialItemGrantMaster) {
        player.Grant({row->ItemCategory, row->ItemId}, row->ItemNum);
    }
    // The machinas have been out a few times already, so that their levels and bonuses differ.
    for (size_t i = 0; i < machinas.size() && i < std::size(StartingMachinaExp); ++i) {
        machinas[i].Exp = StartingMachinaExp[i];
    }
    // Party after party takes the next four characters; once they run out, a party takes every fifth one. The first
    // party has the first machina, the second the second.
    const int count = static_cast<int>(characters.size());
    // With 12 characters and parties of four, index 2 takes 8 to 11 in steps of 1. Index 3 would
    // start at 12, past the end, so it steps by 5 and wraps round to 0, 5, 10 and 3.
    for (int index = 0; index < PartyCount; ++index) {
        MachinaChangePartyResponse party;
        party.PartyIndex = index;
        party.Members.resize(PartySize);
        const int first = index * PartySize;
        const int stride = first + PartySize <= count ? 1 : PartySize + 1;
        // Without any character the members stay 0, and the test of count also keeps the remainder
        // below from dividing by zero.
        for (int slot = 0; slot < PartySize && count > 0; ++slot) {
            party.Members[slot] = characters[(first + slot * stride) % count].CharaID;
        }
        party.MachinaId = index < std::ssize(machinas) ? machinas[index].MachinaID : 0;
        parties.push_back(party);
    }
    // The leader of the first party becomes both favourite and supporter, so the parties must be
    // filled before this.
    player.Profile().favoriteCharacterId = player.Profile().supportCharacterId = parties.front().Members.front();
    if (call.GetSwitches().fullEquipment) {
        // The limit becomes exactly the number of pieces held after the grants, replacing what
        // extensions had added.
        player.Profile().equipItemLimit = static_cast<int16_t>(equipment.size());
    }
}

// Both references point into the call's records, so a change takes effect there at once, and the
// Player must not outlive them.
Player::Player(Call& call) : _call(call), _profile(call.Mine<PlayerProfile>()), _owned(call.Mine<Possessions>()) {}

// Player 12 gets 100000012. Codes keep nine digits for ids below 900,000,000.
std::string Player::Friendcode() const {
    constexpr int FirstCode = 100'000'000;
    return std::to_string(FirstCode + _call.PlayerId());
}

// Refuses the request if the player lacks the character. The reference points into the owned list,
// so do not hold it across a grant of another character, which may move the entries.
UserPCDataResponse& Player::Character(int characterId) const {
    return *Require(FindFirst(_owned.characters, &UserPCDataResponse::CharaID, characterId), ResultCode::ItemNotExist);
}

UserEquipItemDataResponse& Player::Equipment(int64_t uniqueId) const {
    return *Require(FindFirst(_owned.equipment, &UserEquipItemDataResponse::UniqueID, uniqueId),
                    ResultCode::ItemNotExist);
}

UserGroupMachinaResponse& Player::Machina(int machinaId) const {
    return *Require(FindFirst(_owned.machinas, &UserGroupMachinaResponse::MachinaID, machinaId),
                    ResultCode::ItemNotExist);
}

MachinaChangePartyResponse& Player::Party(int index) const {
    return *Require(FindFirst(_owned.parties, &MachinaChangePartyResponse::PartyIndex, index));
}

// GrantCharacter adds the entry that this finds, so an owned character has one even at 0
// experience.
int& Player::Proficiency(int characterId) const {
    return Require(FindFirst(_owned.proficiencies, &ProficiencyResponse::CharacterId, characterId),
                   ResultCode::ItemNotExist)
        ->Proficiency;
}

// Things with a list of their own are counted by their entries, so three copies of one piece give
// 3; other categories are asked of the Inventory.
int Player::Count(const ItemID& item) const {
    const auto among = [&](const auto& owned, auto id) {
        return static_cast<int>(std::ranges::count(owned, item.ID(), id));
    };
    switch (item.Category()) {
    case ItemCategory::Character:
        return among(_owned.characters, &UserPCDataResponse::CharaID);
    case ItemCategory::Equipment:
        return among(_owned.equipment, &UserEquipItemDataResponse::EquipID);
    case ItemCategory::GroupMachina:
        return among(_owned.machinas, &UserGroupMachinaResponse::MachinaID);
    default:
        return _call.Mine<Inventory>().Count(item);
    }
}

// Sends each category to the place that keeps it. The count matters for characters, equipment,
// packages and stacked items, while a machina or a dress is held at most once, however many are
// granted.
void Player::Grant(const ItemID& item, int count) {
    const auto items = _call.Rules().ItemsItem;
    switch (item.Category()) {
    case ItemCategory::Character:
        for (int copy = 0; copy < count; ++copy) {
            GrantCharacter(item.ID());
        }
        break;
    case ItemCategory::Equipment:
        for (int copy = 0; copy < count; ++copy) {
            GrantEquipment(item.ID());
        }
        break;
    case ItemCategory::GroupMachina:
        if (Count(item) == 0) {
            _changes.machinas.push_back(_owned.machinas.emplace_back(item.ID()));
        }
        break;
    case ItemCategory::Dress: {
        const auto dress = Require(FirstRow(items->DressItemMaster, &DressItemMaster::DressItemId, item.ID()),
                                   ResultCode::NotHaveMaster);
        GrantDress(dress->CharaId, dress->DressId);
        break;
    }
    case ItemCategory::Package:
        for (const auto& part : RowsWhere(items->PackageItemMaster, &PackageItemMaster::PackageItemId, item.ID())) {
            // The counts multiply: two packages with 5 of an item each give 10. A part may be a
            // package too, as this calls Grant again.
            Grant({part->ItemCategory, part->ItemId}, part->ItemNum * count);
        }
        break;
    case ItemCategory::Extension:
        // An extension raises the limit by its count and then falls through, so that it is also
        // recorded as an item.
        _profile.equipItemLimit = static_cast<int16_t>(_profile.equipItemLimit + count);
        [[fallthrough]];
    default:
        Stack(item, count);
    }
}

// Takes payment from the Inventory alone, so characters, equipment and machinas cannot be charged
// this way.
void Player::Charge(const ItemID& item, int count, ResultCode otherwise) {
    Require(count >= 0, otherwise);
    const int held = _call.Mine<Inventory>().Count(item);
    if (item == ItemID::Gem(GemCategory::Free) && count > held) {
        // Compensation gems cover what free gems cannot. To pay 45 with 30 free and 20
        // compensation gems, 15 of the latter go first and then all 30 free ones, leaving 0 and 5.
        // Charging the shortfall first means that a refusal comes before the free gems are
        // touched.
        Charge(ItemID::Gem(GemCategory::Compensation), count - held, otherwise);
        count = held;
    }
    Require(count <= held, otherwise);
    Stack(item, -count);
}

void Player::Stack(const ItemID& item, int count) {
    Inventory& inventory = _call.Mine<Inventory>();
    inventory.Add(item, count);
    // A change carries the new total, not the difference, and replaces the item's earlier entry.
    // Starting from 10, adding 5 and then taking 3 leaves one entry with 12.
    std::erase_if(_changes.items, [&](const UserItemDataResponse& changed) { return changed.ItemID == item; });
    _changes.items.push_back({item, inventory.Count(item)});
}

void Player::GrantCharacter(int characterId) {
    if (Count(ItemID::Character(characterId)) > 0) {
        Stack(ItemID::Coin(CoinCategory::Soul), SoulsForDuplicate);
        _changes.duplicates.emplace_back(characterId,
                                         UserItemDataResponse{ItemID::Coin(CoinCategory::Soul), SoulsForDuplicate});
        return;
    }
    // The row is looked up before anything is added, so an unknown id leaves no half-made
    // character.
    const auto row = Require(RowAt(_call.Rules().PCItem->PCMaster, characterId), ResultCode::NotHaveMaster);
    UserPCDataResponse& character = _owned.characters.emplace_back();
    // Characters and equipment draw on the same counter, so their unique ids do not collide.
    character.UniqueID = ++_owned.lastUniqueId;
    character.CharaID = characterId;
    character.Level = 1;
    character.Rarity = row->Rarity;
    character.EquipSlotNum = 1;
    character.Hp = row->Hp;
    character.Atk = row->Attack;
    character.Def = row->Defance;
    character.Heal = row->Heal;
    character.CriticalRatio = row->CriticalRatio;
    character.CriticalScale = row->CriticalScale;
    character.SkillId = row->SkillId;
    SetSlot(character, 0);
    // This must come before Unlock, which reads the proficiency through UnlockStances and would
    // refuse the request without an entry.
    _owned.proficiencies.push_back({characterId, 0});
    GrantDress(characterId, 0);
    Unlock(characterId);
    // The copy is taken last, so that it includes the level cap, abilities and stances that Unlock
    // filled in.
    _changes.characters.push_back(character);
}

void Player::GrantEquipment(int equipId) {
    Require(_call.Rules().ItemsItem->GetEquipItem(equipId), ResultCode::NotHaveMaster);
    UserEquipItemDataResponse equipment{
        .UniqueID = ++_owned.lastUniqueId, .EquipID = equipId, .Level = 1, .LimitBreak = FirstLimitBreak};
    // Runs before the piece is stored: if the tables have no stats for it, the request is refused
    // and no piece is added, and both copies below get the computed stats.
    Recalculate(equipment);
    _owned.equipment.push_back(equipment);
    _changes.equipment.push_back(equipment);
}

void Player::GrantDress(int characterId, uint8_t dressId) {
    const auto isIt = [&](const auto& dress) { return dress.CharacterId == characterId && dress.DressId == dressId; };
    // A dress is known by character and dress id together. One already owned is neither added nor
    // reported again.
    if (std::ranges::none_of(_owned.dresses, isIt)) {
        _changes.dresses.push_back(_owned.dresses.emplace_back(characterId, dressId));
    }
}

// Adds what the character's present rarity allows and it still lacks, so it can be run again after
// the rarity rises. Abilities already held keep their levels.
void Player::Unlock(int characterId) {
    const auto tables = _call.Rules().PCItem;
    UserPCDataResponse& character = Character(characterId);
    if (const auto cap = FirstRow(tables->LimitLevel(), &PlayerCharacterLimitLevelMaster::Rarity, character.Rarity)) {
        character.Limitlevel = static_cast<uint8_t>(cap->LimitLevel);
    }
    for (const auto& reach : RowsWhere(tables->ReachRarity(), &PCReachRarityMaster::Id, characterId)) {
        // Rarity 3 unlocks the rows for 1, 2 and 3, not just its own.
        if (reach->Rarity > character.Rarity) {
            continue;
        }
        if (reach->AbilityId != 0 && !FindFirst(character.HasAbilitys, &AbilityInfoBase::AbilityId, reach->AbilityId)) {
            character.HasAbilitys.push_back({reach->AbilityId, 1});
        }
        if (reach->DressItemId != 0) {
            // The reference to the character stays valid here, as granting a dress adds to the
            // list of dresses and not to that of characters.
            Grant({ItemCategory::Dress, reach->DressItemId});
        }
    }
    UnlockStances(character);
}

// Follows the tables from the character's proficiency curve to its levels, from each level to an
// effect, and from a stance effect to the character's stances of that type. Stances already held
// are passed over, so running it again adds no duplicates.
void Player::UnlockStances(UserPCDataResponse& character) const {
    const Tables& rules = _call.Rules();
    const int curve = RowAt(rules.PCItem->PCMaster, character.CharaID)->ProficiencyId;
    const auto& proficiency = *rules.ProficiencyMasterItems;
    for (const auto& level : RowsWhere(proficiency.ProficiencyMaster, &ProficiencyMaster::Id, curve)) {
        const auto effect =
            FirstRow(proficiency.ProficiencyEffectMaster, &ProficiencyEffectMaster::EffectId, level->EffectId);
        // With 300 experience and levels at 0, 200 and 500, the first two count. Levels whose
        // effect is missing or is not about stances are skipped.
        if (level->Exp > Proficiency(character.CharaID) || !effect ||
            effect->ProficiencyCategory != ProficiencyCategory::CharStance) {
            continue;
        }
        for (const auto& stance : RowsWhere(rules.PCItem->StanceMaster, &StanceMaster::Id, character.CharaID)) {
            if (stance->TypeId == effect->Value1 &&
                !FindFirst(character.Stances, &StanceData::StanceId, stance->StanceId)) {
                character.Stances.push_back({.StanceId = stance->StanceId, .CurrentLevel = 1});
            }
        }
    }
}

// Places the stats between the lowest and highest values of the tier that the limit break has
// reached, in proportion to the level within that tier.
void Player::Recalculate(UserEquipItemDataResponse& equipment) const {
    const auto items = _call.Rules().ItemsItem;
    const auto isLowest = [](const auto& row) { return row.ValueRange == static_cast<int>(LimitValueRange::Min); };
    // Both rows are required, as the stats cannot be placed with one end missing. A row whose
    // range is not Min serves as the upper end.
    const auto low = Require(ReachedRow(items->EquipStatus(), equipment, isLowest), ResultCode::NotHaveMaster);
    const auto high =
        Require(ReachedRow(items->EquipStatus(), equipment, std::not_fn(isLowest)), ResultCode::NotHaveMaster);
    // A tier begins at the level where the one before it ended, and the first begins at 1. If the
    // first two tiers end at 20 and 40, a piece in the second has first 20 and span 20. The
    // minimum of 1 keeps the division below from failing.
    const int first = equipment.LimitBreak <= FirstLimitBreak ? 1 : items->GetLimitLevel(equipment.LimitBreak - 1);
    const int span = std::max(1, items->GetLimitLevel(equipment.LimitBreak) - first);
    const auto stat = [&](int16_t EquipItemStatusMaster::* column) {
        // Multiplying before dividing keeps the integer division from dropping the share. From 100
        // to 200 with a span of 20, a level 10 above first gives 100 + 100 * 10 / 20 = 150. A
        // level below first counts as first.
        return (*low).*column + ((*high).*column - (*low).*column) * std::max(0, equipment.Level - first) / span;
    };
    equipment.Hp = stat(&EquipItemStatusMaster::Hp);
    equipment.Atk = stat(&EquipItemStatusMaster::Attack);
    equipment.Def = stat(&EquipItemStatusMaster::Defance);
    equipment.Heal = stat(&EquipItemStatusMaster::Heal);
    equipment.CriticalRatio = stat(&EquipItemStatusMaster::CriticalRatio);
    equipment.CriticalScale = stat(&EquipItemStatusMaster::CriticalScale);
    // An ability is optional, unlike the stats; when no row has been reached, the piece keeps what
    // it had.
    if (const auto ability = ReachedRow(items->EquipAbilitys(), equipment, [](const auto&) { return true; })) {
        equipment.Ability = std::make_shared<AbilityInfoBase>(ability->AbilityId, static_cast<uint8_t>(ability->Level));
    }
}

// Gives how far the player is into the present rank, cut to a whole number: 12.25 gives 25. At the
// last rank, RankAt has no fraction, so this gives 0.
int Player::RankPercentage() const {
    constexpr float Percent = 100;
    const float rank = RankAt(_profile.exp);
    return static_cast<int>((rank - std::floor(rank)) * Percent);
}

float Player::RankAt(int exp) const {
    // A rank's row holds the total at which the rank begins; the next row's, where it ends.
    const auto& rows = _call.Rules().UserRankItems->UserRankMaster;
    // The rows must rise by TotalExp, as the first one whose end lies above exp is taken. If ranks
    // 1, 2 and 3 begin at 0, 100 and 300, then 150 gives 2 + 50 / 200 = 2.25.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const int start = rows[i]->TotalExp;
        const int end = rows[i + 1]->TotalExp;
        if (exp < end) {
            const float share =
                end > start ? static_cast<float>(std::max(0, exp - start)) / static_cast<float>(end - start) : 0;
            return static_cast<float>(rows[i]->UserLevel) + share;
        }
    }
    // Reached from the last rank's start onwards, where no next row gives an end to measure
    // against. Without any rows the rank is 1.
    return rows.empty() ? 1 : static_cast<float>(rows.back()->UserLevel);
}

UserExpDto Player::AddExp(int exp) {
    // The new total is stored before Rank() is asked, so that the next rank is counted from where
    // the player now stands.
    const int before = std::exchange(_profile.exp, _profile.exp + exp);
    const auto next = _call.Rules().UserRankItems->GetMaster(Rank() + 1);
    // Going from 90 to 150 with the next rank at 300 leaves a NextExp of 150. It is 0 when there
    // is no next rank.
    return {.NextExp = next ? std::max(0, next->TotalExp - _profile.exp) : 0,
            .AfterExp = _profile.exp,
            .BeforeExp = before,
            .AfterRatio = RankAt(_profile.exp),
            .BeforeRatio = RankAt(before)};
}

// Gives null when the character wears nothing. Equip keeps it to one piece per character.
UserEquipItemDataResponse* Player::WornBy(int characterId) const {
    return FindFirst(_owned.equipment, &UserEquipItemDataResponse::EquipedCharaID, characterId);
}

// The piece must match the character's main role or the sub role of the stance that is set; with
// no stance set, the main role alone decides. Equip does not ask this itself, so its callers must
// see to it.
bool Player::CanWear(int characterId, int64_t uniqueId) const {
    const Tables& rules = _call.Rules();
    const CharacterRole role = rules.ItemsItem->GetEquipItem(Equipment(uniqueId).EquipID)->Role;
    const StanceData* set = FindFirst(Character(characterId).Stances, &StanceData::IsSet, true);
    const auto stance = set ? FirstRow(rules.PCItem->StanceMaster, &StanceMaster::StanceId, set->StanceId) : nullptr;
    return role == RowAt(rules.PCItem->PCMaster, characterId)->MainRole || (stance && role == stance->SubRole);
}

// Keeps both sides of the link in step: the character's slot names the piece, and the piece's
// EquipedCharaID names the character.
void Player::Equip(int characterId, int64_t uniqueId) {
    SetSlot(Character(characterId), uniqueId);
    // The old piece must be freed before the new one is marked. If the character puts on the piece
    // it already wears, this clears the mark, so the last step finds no previous wearer and does
    // not empty the slot just set.
    if (UserEquipItemDataResponse* old = WornBy(characterId)) {
        old->EquipedCharaID = 0;
    }
    if (uniqueId == 0) {
        return;
    }
    // A piece worn by someone else is taken from them. If 1 wears piece 10 and 2 wears piece 20,
    // giving 20 to 1 frees piece 10 and leaves 2 with an empty slot.
    if (const int wearer = std::exchange(Equipment(uniqueId).EquipedCharaID, characterId); wearer != 0) {
        SetSlot(Character(wearer), 0);
    }
}

} // namespace Tamsel::Server
