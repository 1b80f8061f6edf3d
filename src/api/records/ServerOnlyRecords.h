/*
 * Declares small requests and answers that do not refer to one another. Where one resembles a
 * record from another header, its field names or types can differ, so convert field by field.
 */
#pragma once

// Records of the model that the client shares with the server but neither sends nor reads.

#include "api/records/ShopRecords.h"
#include "engine/reflect/Record.h"
#include "masterdata/dto/ItemDtos.h"

#include <string>
#include <vector>

namespace Tamsel {

struct ClientMasterRequest {
    int64_t Revision = 0;

    RECORD(ClientMasterRequest, Revision);
};

// Resembles UserPCDataResponse but keeps UniqueID as int rather than int64_t, so an id above
// 2147483647 does not fit, and holds levels as int rather than uint8_t.
struct PCDataResponse {
    int UniqueID = 0;
    int CharaID = 0;
    bool Lock = false;
    int Level = 0;
    int Limitlevel = 0;
    int LimitBreak = 0;
    int EquipSlotNum = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    Engine::Nullable<std::string> OpendSkillTreeNodeIDs; ///< In Base64.
    Engine::Nullable<std::vector<int>> EquipItems;

    RECORD(PCDataResponse, UniqueID, CharaID, Lock, Level, Limitlevel, LimitBreak, EquipSlotNum, Hp, Atk, Def, Heal,
           OpendSkillTreeNodeIDs, EquipItems);
};

// Carries the same pair of int values, an id and its experience, as UserGroupMachinaResponse,
// under other field names.
struct MakinaExpResponse {
    int MakinaId = 0;
    int MakinaExp = 0;

    RECORD(MakinaExpResponse, MakinaId, MakinaExp);
};

struct ProficiencyRequest {
    int CharacterId = 0;
    int AddProficiency = 0;

    RECORD(ProficiencyRequest, CharacterId, AddProficiency);
};

struct SupportCharacterRequest {
    int CharacterId = 0;
    bool IsLock = false;

    RECORD(SupportCharacterRequest, CharacterId, IsLock);
};

struct UserDataRequest {
    int UserExp = 0;

    RECORD(UserDataRequest, UserExp);
};

struct GiftAddRequest {
    Engine::Nullable<std::vector<GiftDto>> Gifts;

    RECORD(GiftAddRequest, Gifts);
};

struct ItemRequest {
    Engine::Nullable<std::vector<ItemDto>> Items;

    RECORD(ItemRequest, Items);
};

// PartyNo is an int here and a uint8_t in QuestStartRequest, so 256 fits only this one.
struct QueueNameRequest {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    int PartyNo = 0;

    RECORD(QueueNameRequest, GroupId, StageId, QuestId, PartyNo);
};

// Matches MultiQueueResponse field for field, yet is a distinct type.
struct QueueNameResponse {
    Engine::Nullable<std::string> QueueHost;
    Engine::Nullable<std::string> QueueName;

    RECORD(QueueNameResponse, QueueHost, QueueName);
};

// Wraps the shops in an object, while GetShopList answers with a bare array of ShopInfo.
struct ShopListResponse {
    Engine::Nullable<std::vector<ShopInfo>> Shops;

    RECORD(ShopListResponse, Shops);
};

struct ItemResponse {
    Engine::Nullable<std::vector<ItemDto>> ItemDtos;

    RECORD(ItemResponse, ItemDtos);
};

} // namespace Tamsel
