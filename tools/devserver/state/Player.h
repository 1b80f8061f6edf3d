#pragma once

#include "api/records/OwnedItemRecords.h"
#include "api/records/UserRecords.h"
#include "masterdata/dto/ResultDtos.h"
#include "masterdata/enums/ResultCode.h"

namespace Tamsel::Server {

class Call;

/// Who a player is.
struct PlayerProfile {
    std::string name;
    std::string comment;
    int exp = 0;
    int16_t equipItemLimit = 100;
    int favoriteCharacterId = 0;
    int supportCharacterId = 0;
    int emblemId = 0;

    void Begin(Call& call);

    RECORD(PlayerProfile, name, comment, exp, equipItemLimit, favoriteCharacterId, supportCharacterId, emblemId);
};

/// The nodes that one character has opened on its skill tree.
struct OpenedSkillTree {
    int64_t uniqueId = 0;
    std::vector<int> nodes;

    RECORD(OpenedSkillTree, uniqueId, nodes);
};

/// What a player owns one by one, kept as the records that the client is sent. What stacks is in the Inventory.
struct Possessions {
    static constexpr int PartyCount = 5;
    static constexpr int PartySize = 4;

    std::vector<UserPCDataResponse> characters;
    std::vector<ProficiencyResponse> proficiencies;
    std::vector<UserEquipItemDataResponse> equipment;
    std::vector<UserDressResponse> dresses;
    std::vector<UserGroupMachinaResponse> machinas;
    std::vector<MachinaChangePartyResponse> parties;
    std::vector<OpenedSkillTree> skillTrees;
    int64_t lastUniqueId = 0;

    /// Grants the rows of InitialItemGrantMaster, and makes the parties of the characters in the order granted.
    void Begin(Call& call);

    RECORD(Possessions, characters, proficiencies, equipment, dresses, machinas, parties, skillTrees, lastUniqueId);
};

/// What a request has given or taken so far, ready for its answer.
struct Changes {
    std::vector<UserItemDataResponse> items; ///< The new counts.
    std::vector<UserPCDataResponse> characters;
    std::vector<UserEquipItemDataResponse> equipment;
    std::vector<UserDressResponse> dresses;
    std::vector<UserGroupMachinaResponse> machinas;

    /// Characters given that were owned already, each with what it was turned into.
    std::vector<std::pair<int, UserItemDataResponse>> duplicates;
};

/// The caller, for the length of one request:
///     Player player(call);
///     player.Charge(ItemID::Gem(GemCategory::Free), 50);
///     player.Grant(ItemID::Equipment(20001));
///     answer.Items = player.Changed().items;
/// A lookup of something that is not owned refuses the request. Its reference lasts until the next Grant.
class Player {
public:
    explicit Player(Call& call);

    PlayerProfile& Profile() const { return _profile; }
    Possessions& Owned() const { return _owned; }
    std::string Friendcode() const;

    UserPCDataResponse& Character(int characterId) const;
    UserEquipItemDataResponse& Equipment(int64_t uniqueId) const;
    UserGroupMachinaResponse& Machina(int machinaId) const;
    MachinaChangePartyResponse& Party(int index) const;
    int& Proficiency(int characterId) const;

    /// How many of anything: stacked items, characters, equipment of a kind, machinas.
    int Count(const ItemID& item) const;

    /// Gives anything that an ItemID names. A character that is owned already turns into souls.
    void Grant(const ItemID& item, int count = 1);

    /// Takes stacked items, or refuses. A price in free gems draws on paid ones when those run out.
    void Charge(const ItemID& item, int count, ResultCode otherwise = ResultCode::ItemShort);

    const Changes& Changed() const { return _changes; }

    int Rank() const { return static_cast<int>(RankAt(_profile.exp)); }

    /// How far the way to the next rank has gone, from 0 to 99.
    int RankPercentage() const;

    /// Gives how the rank gauge moved.
    UserExpDto AddExp(int exp);

    /// Null when the character wears nothing.
    UserEquipItemDataResponse* WornBy(int characterId) const;
    bool CanWear(int characterId, int64_t uniqueId) const;

    /// Takes the piece from whoever wears it, and keeps both sides of the link in step. 0 takes equipment off.
    void Equip(int characterId, int64_t uniqueId);

    /// Works out stats and ability anew, after its level or limit break has changed.
    void Recalculate(UserEquipItemDataResponse& equipment) const;

    /// Adds the abilities, outfits and level cap that its rarity has reached, and the stances that its proficiency has.
    void Unlock(int characterId);

private:
    /// With the way to the next rank as its fraction.
    float RankAt(int exp) const;
    void Stack(const ItemID& item, int count);
    void GrantCharacter(int characterId);
    void GrantEquipment(int equipId);
    void GrantDress(int characterId, uint8_t dressId);
    void UnlockStances(UserPCDataResponse& character) const;

    Call& _call;
    PlayerProfile& _profile;
    Possessions& _owned;
    Changes _changes;
};

} // namespace Tamsel::Server
