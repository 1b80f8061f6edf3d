#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <string>
#include <vector>

namespace Tamsel {

/// A party member on the result screen.
struct ResultCharacterDto {
    int OwnerUserId = 0;
    int CharacterId = 0;
    int DressId = 0;
    int Level = 0;
    Tamsel::Rarity Rarity{};

    RECORD(ResultCharacterDto, OwnerUserId, CharacterId, DressId, Level, Rarity);
};

/// A player and party on the result screen.
struct ResultUserDto {
    int UserId = 0;
    Engine::Nullable<std::string> UserName;
    Engine::Nullable<std::vector<ResultCharacterDto>> Party;

    RECORD(ResultUserDto, UserId, UserName, Party);
};

/// The player who lent a support character.
struct SupportUserDto {
    int UserId = 0;
    Engine::Nullable<std::string> UserName;
    int UserRank = 0;
    Engine::Nullable<std::string> FriendCode;
    bool IsFollow = false;
    Engine::Nullable<std::string> LastLogin; ///< Ready to show.

    RECORD(SupportUserDto, UserId, UserName, UserRank, FriendCode, IsFollow, LastLogin);
};

/// How an experience gauge moved during a quest.
struct UserExpDto {
    int NextExp = 0;
    int AfterExp = 0;
    int BeforeExp = 0;
    float AfterRatio = 0;
    float BeforeRatio = 0;

    RECORD(UserExpDto, NextExp, AfterExp, BeforeExp, AfterRatio, BeforeRatio);
};

/// How the machina's gauge moved during a quest.
struct UserMachinaExpDto : UserExpDto {
    int GroupMachinaId = 0;

    DERIVED_RECORD(UserMachinaExpDto, UserExpDto, GroupMachinaId);
};

/// How each character's proficiency moved, by character id.
struct ResultProficiencyDto {
    Engine::OrderedMap<int, UserExpDto> Party;

    RECORD(ResultProficiencyDto, Party);
};

} // namespace Tamsel
