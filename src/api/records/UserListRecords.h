/*
 * Describes one player as shown in a list, including their support character. FavoriteResponses
 * holds a list of these by value, and SupportUserResponse derives from this type, so a field added
 * here also becomes a member of that derived record.
 */
#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <string>

namespace Tamsel {

/// One player of a follow or support list.
struct UserListResponse {
    Engine::Nullable<std::string> Friendcode;
    int UserId = 0;
    Engine::Nullable<std::string> Name;
    int UserLevel = 0;
    Engine::Nullable<std::string> LastLogin;
    int FollowedNum = 0;
    int SupportCharacterId = 0;
    uint8_t SupportCharacterDressId = 0;
    int SupportCharacterLevel = 0;
    Rarity SupportCharacterRarity{};
    int SupportCharacterCombatPower = 0;

    RECORD(UserListResponse, Friendcode, UserId, Name, UserLevel, LastLogin, FollowedNum, SupportCharacterId,
           SupportCharacterDressId, SupportCharacterLevel, SupportCharacterRarity, SupportCharacterCombatPower);
};

} // namespace Tamsel
