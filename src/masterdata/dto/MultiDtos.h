#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Record.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/MultiEnumsFwd.h"
#include "masterdata/item/ItemID.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

/// A room in the lobby's list.
struct MultiBattleDto {
    int64_t BattleId = 0;
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    int RoomNo = 0;
    int MemberCount = 0;
    int Percentage = 0;
    int64_t BattleSeconds = 0;
    int64_t ContinueSeconds = 0;
    float GageRatio = 0;
    Engine::Nullable<std::string> QueueHost;
    Engine::Nullable<std::string> QueueName;
    MultiResultType Result{};
    MultiContinueType Continue{};

    RECORD(MultiBattleDto, BattleId, GroupId, StageId, QuestId, RoomNo, MemberCount, Percentage, BattleSeconds,
           ContinueSeconds, GageRatio, QueueHost, QueueName, Result, Continue);
};

/// The quest that a room plays.
struct MultiQuestDto {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;

    RECORD(MultiQuestDto, GroupId, StageId, QuestId);
};

/// A character in a room's ranking.
struct MultiCharacterDto {
    int CharaId = 0;
    int DressId = 0;
    int Level = 0;
    Tamsel::Rarity Rarity{};

    RECORD(MultiCharacterDto, CharaId, DressId, Level, Rarity);
};

/// A player in a room's ranking.
struct MultiMemberDto {
    int Rank = 0;
    int Level = 0;
    int UserId = 0;
    int EmblemId = 0;
    int Contribution = 0;
    int64_t TotalDamage = 0;
    Engine::Nullable<std::string> Name;
    Engine::Nullable<std::string> FriendCode;
    std::shared_ptr<MultiCharacterDto> Chara;
    Engine::Nullable<std::vector<MultiCharacterDto>> Party;

    RECORD(MultiMemberDto, Rank, Level, UserId, EmblemId, Contribution, TotalDamage, Name, FriendCode, Chara, Party);
};

/// How an experience gauge moved during a shared battle.
struct MultiExpDto {
    int NextExp = 0;
    int AfterExp = 0;
    int BeforeExp = 0;
    float AfterRatio = 0;
    float BeforeRatio = 0;

    RECORD(MultiExpDto, NextExp, AfterExp, BeforeExp, AfterRatio, BeforeRatio);
};

/// How the machina's gauge moved during a shared battle.
struct MultiMachinaExpDto : MultiExpDto {
    int GroupMachinaId = 0;

    DERIVED_RECORD(MultiMachinaExpDto, MultiExpDto, GroupMachinaId);
};

/// How each character's proficiency moved, by character id.
struct MultiProficiencyDto {
    Engine::OrderedMap<int, MultiExpDto> Party;

    RECORD(MultiProficiencyDto, Party);
};

/// So many of one item.
struct MultiItemDto {
    int Num = 0;
    ItemID Item;

    RECORD(MultiItemDto, Num, Item);
};

/// A chest won in a shared battle.
struct MultiItemBoxDto {
    int16_t Special = 0;
    MultiItemBoxType BoxType{};
    MultiRewardGroupType RewardType{};
    std::shared_ptr<MultiItemDto> Item;

    RECORD(MultiItemBoxDto, Special, BoxType, RewardType, Item);
};

/// A reward of a shared battle, and the honour that earned it.
struct MultiQuestRewardDto : QuestRewardDto {
    MultiRewardGroupType GroupType{};

    DERIVED_RECORD(MultiQuestRewardDto, QuestRewardDto, GroupType);
};

} // namespace Tamsel
