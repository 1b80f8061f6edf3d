#pragma once

#include "Prelude.h"

namespace Tamsel {

class UserStampPackList;

/// The player's profile as the server last gave it: the part of the player's data that names, ranks and counts the
/// player, for a file that reads nothing else of it. The player's data (`UserData`) is one, and its loads and
/// operations write it.
struct UserStatus {
    int UserId = 0;
    std::string Friendcode;
    std::string UserName;
    int16_t UserLevel = 0;
    int UserExp = 0;
    std::string UserComment;
    int EquipItemLimit = 0;
    int FollowerNum = 0;
    int FollowNum = 0;
    int FavoriteCharacterId = 0;
    int SupportCharacterId = 0;
    uint8_t PartyLimit = 0;
    /// The stamp packs on offer, which come from content; null until the player's data is loaded.
    std::shared_ptr<const UserStampPackList> Stamps;

    /// The profile of the store that the main manager holds; null when there is none.
    static std::shared_ptr<UserStatus> Current();
};

} // namespace Tamsel
