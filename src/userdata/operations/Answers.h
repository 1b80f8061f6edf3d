#pragma once

#include "api/records/EquipmentRecords.h"
#include "api/records/GachaRecords.h"
#include "api/records/GiftRecords.h"
#include "api/records/ShopRecords.h"
#include "masterdata/dto/MultiDtos.h"
#include "masterdata/dto/QuestDtos.h"
#include "userdata/UserData.h"
#include "userdata/records/ResultProficiency.h"

namespace Tamsel {

// The server's answers, read straight into the records that the store keeps.

template <class T> using OwnedList = std::vector<std::shared_ptr<T>>;

/// A list whose presence, even when it is empty, decides which models are rebuilt.
template <class T> using DeliveredList = std::optional<OwnedList<T>>;

/// Everything that the player owns one by one.
struct UserData::UpdatePCsResponse {
    int FavoriteCharacterId = 0;
    int SupportCharacterId = 0;
    OwnedList<UserCharacter> PCs;
    OwnedList<UserEquipItem> Equips;
    OwnedList<UserDress> Dresses;
    std::vector<ProficiencyResponse> Proficiencys;

    void Apply(UserData& owner) const;

    RECORD(UpdatePCsResponse, FavoriteCharacterId, SupportCharacterId, PCs, Equips, Dresses, Proficiencys);
};

/// All parties, or those whose machina has changed.
struct UserData::UserPartyResponse {
    uint8_t PartyLimit = 0;
    OwnedList<UserParty> Partys;

    RECORD(UserPartyResponse, PartyLimit, Partys);
};

/// Who wears what after a change of equipment.
struct UserData::SetEquipPresponse : EquipChangeResponse {
    void Apply(UserData& owner) const;

    DERIVED_RECORD(SetEquipPresponse, EquipChangeResponse);
};

/// A piece of equipment after a level-up or a limit break, and what is left of the cost.
struct UserData::EnhanceEquipPresponse {
    std::shared_ptr<UserEquipItem> EquipItem;
    std::vector<UserItemDataResponse> Items;

    void Apply(UserData& owner) const;

    RECORD(EnhanceEquipPresponse, EquipItem, Items);
};

/// What came out of the gift box.
struct UserData::UserGiftOpenResponse {
    std::vector<UserItemDataResponse> OpenItems;
    Tamsel::GetItemError GetItemError{};
    std::shared_ptr<GiftPageResponse> PageInfo;
    std::vector<UserItemDataResponse> UpdatedItems;
    DeliveredList<UserCharacter> PCAdd;
    DeliveredList<UserEquipItem> Equips;
    OwnedList<UserGroupMachina> GroupMachinas;
    DeliveredList<UserDress> Dresses;

    void Apply(UserData& owner) const;

    RECORD(UserGiftOpenResponse, OpenItems, GetItemError, PageInfo, UpdatedItems, PCAdd, Equips, GroupMachinas,
           Dresses);
};

/// What a draw gave.
struct UserData::UserGachaResponse {
    std::vector<UserItemDataResponse> Adds;
    std::vector<UserItemDataResponse> Bonus;
    std::vector<GachaResponse::DuplicateResponce> PCDuplicates;
    Tamsel::GetItemError GetItemError{};
    bool Continuous = false;
    DeliveredList<UserCharacter> PCAdd;
    DeliveredList<UserEquipItem> EquipAdd;
    std::vector<UserItemDataResponse> Items;
    OwnedList<UserDress> Dresses;

    void Apply(UserData& owner) const;

    RECORD(UserGachaResponse, Adds, Bonus, PCDuplicates, GetItemError, Continuous, PCAdd, EquipAdd, Items, Dresses);
};

/// What a purchase gave.
struct UserData::UserShopBuyResponse {
    bool SendGift = false;
    int16_t EquipItemLimit = 0;
    std::shared_ptr<ShopResponseProductData> ChangeProduct;
    std::vector<UserItemDataResponse> Buys;
    std::vector<UserItemDataResponse> Items;
    DeliveredList<UserCharacter> PCs;
    DeliveredList<UserEquipItem> Equips;
    OwnedList<UserGroupMachina> GroupMachinas;
    DeliveredList<UserDress> Dresses;

    /// Also turns the counts of Items into the amounts gained.
    void Apply(UserData& owner);

    /// The goods, one entry for each kind. Characters are not among them.
    std::vector<UserItemDataResponse> AllItems() const;

    RECORD(UserShopBuyResponse, SendGift, EquipItemLimit, ChangeProduct, Buys, Items, PCs, Equips, GroupMachinas,
           Dresses);
};

/// An ability after a level-up.
struct UserData::EnhanceAbilityPresponse {
    int CharaId = 0;
    std::shared_ptr<HasAbilityInfo> Ability;
    std::vector<UserItemDataResponse> Items;

    void Apply(UserData& owner) const;

    RECORD(EnhanceAbilityPresponse, CharaId, Ability, Items);
};

/// A character after opening skill-tree nodes or reaching a rarity.
struct UserData::PCTreeNodeOpenPresponse {
    std::shared_ptr<UserCharacter> PCData;
    std::vector<UserItemDataResponse> Items;
    OwnedList<UserDress> Dresses;
    std::vector<int> OpendNodeIDs;

    void Apply(UserData& owner) const;

    RECORD(PCTreeNodeOpenPresponse, PCData, Items, Dresses, OpendNodeIDs);
};

/// A character after raising a stance.
struct UserData::UserStanceLevelUpResponse {
    std::shared_ptr<UserCharacter> PCData;
    std::vector<UserItemDataResponse> Items;

    void Apply(UserData& owner) const;

    RECORD(UserStanceLevelUpResponse, PCData, Items);
};

/// A character in its new stance, and the equipment that it had to take off, if any.
struct UserData::CharacterStanceChangeResponseWrapper {
    std::shared_ptr<UserCharacter> PCData;
    std::shared_ptr<UserEquipItem> EquipItem;

    void Apply(UserData& owner) const;

    RECORD(CharacterStanceChangeResponseWrapper, PCData, EquipItem);
};

/// What a quest, or skipping the tutorial, gave.
struct UserQuestEndResponse : BaseResponse {
    std::vector<QuestRewardDto> QuestRewardDtos;
    std::shared_ptr<Tamsel::QuestMissionDto> QuestMissionDto;
    std::vector<UserItemDataResponse> Items;
    OwnedList<UserCharacter> PCAdd;
    OwnedList<UserDress> AddUserDresses;
    OwnedList<UserEquipItem> AddEquips;
    OwnedList<UserGroupMachina> AddGroupMachinas;
    std::shared_ptr<UserCurrentQuestDataResponse> CurrentQuest;
    std::shared_ptr<UserExpDto> UserExp;
    std::shared_ptr<UserMachinaExpDto> MachinaExp;
    std::shared_ptr<RefResultProficiencyDto> Proficiency;
    std::shared_ptr<ResultUserDto> ResultUser;
    std::shared_ptr<SupportUserDto> SupportUser;
    std::vector<OpenQuestDto> OpenQuestDtos;

    DERIVED_RECORD(UserQuestEndResponse, BaseResponse, QuestRewardDtos, QuestMissionDto, Items, PCAdd, AddUserDresses,
                   AddEquips, AddGroupMachinas, CurrentQuest, UserExp, MachinaExp, Proficiency, ResultUser, SupportUser,
                   OpenQuestDtos);
};

/// What a shared battle gave.
struct UserMultiResultResponse {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    MultiResultType Result{};
    std::shared_ptr<MultiExpDto> UserExp;
    std::shared_ptr<MultiMachinaExpDto> MachinaExp;
    std::shared_ptr<MultiProficiencyDto> Proficiency;
    std::vector<MultiMemberDto> Members;
    std::vector<MultiItemBoxDto> ItemBoxes;
    std::vector<ItemUserDto> NewItems;
    std::vector<ItemUserCharacterDto> NewCharacters;
    OwnedList<Tamsel::UserEquipItem> UserEquipItem;

    RECORD(UserMultiResultResponse, GroupId, StageId, QuestId, Result, UserExp, MachinaExp, Proficiency, Members,
           ItemBoxes, NewItems, NewCharacters, UserEquipItem);
    static void Refine(Describer<UserMultiResultResponse>& type);
};

} // namespace Tamsel
