#pragma once

#include "userdata/tables/UserTables.h"

namespace Tamsel {

// Held by pointer; api/records/CurrentQuestRecords.h has it.
struct UserCurrentQuestDataResponse;

/// What the player owns, by table, the gems among the items, and the quest to play next: the part of the player's
/// data that the lists and the screens of characters, equipment and parties read, for a file that reads nothing else
/// of it. The player's data (`UserData`) is one, and its loads and operations fill the tables.
class UserPossessions {
public:
    template <class KEY, class T> using View = IUserTableRefarence<KEY, std::shared_ptr<T>>;

    /// The possessions of the store that the main manager holds; null when there is none.
    static std::shared_ptr<UserPossessions> Current();

    const View<int, UserParty>& PartyList() const { return _partyList; }
    const IUserTableRefarence<ItemID, int>& HasItems() const { return _itemHaves; }
    const View<int, UserCharacter>& HasCharacters() const { return _pcHaves; }
    const View<int64_t, UserEquipItem>& HasEquips() const { return _equipHaves; }
    const View<int, UserDress>& HasDresses() const { return _dressHaves; }
    const View<int, UserGroupMachina>& HasMachinas() const { return _machinasList; }
    const IUserTableRefarence<int, int>& HasProficiencys() const { return _proficiencys; }
    const View<int, ItemID>& HasEmblem() const { return _emblemHaves; }

    /// The quest to play next, or null.
    const std::shared_ptr<UserCurrentQuestDataResponse>& NextQuestData() const { return _currentQuest; }

    int ChargesGem() const;
    int FreeGem() const;
    int Gem() const { return ChargesGem() + FreeGem(); }
    void SetChargesGem(int count);
    void SetFreeGem(int count);

protected:
    std::shared_ptr<UserCurrentQuestDataResponse> _currentQuest;
    UserPartys _partyList;
    UserItems _itemHaves;
    UserPCs _pcHaves;
    UserEquips _equipHaves;
    UserDresses _dressHaves;
    UserMachinas _machinasList;
    UserDataTabels<int, int> _proficiencys;
    UserEmblems _emblemHaves;
};

} // namespace Tamsel
