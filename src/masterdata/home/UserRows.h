#pragma once

#include "engine/reflect/Record.h"

namespace Tamsel {

/// The total experience that bounds a player's rank.
struct UserRankMaster {
    int16_t UserLevel = 0;
    int TotalExp = 0;

    RECORD(UserRankMaster, UserLevel, TotalExp);
};

/// More players to follow, from a rank on.
struct FavoriteUserMaster {
    int16_t FavoriteType = 0;
    int FavoriteValue = 0; ///< The rank.
    int AddNum = 0;

    RECORD(FavoriteUserMaster, FavoriteType, FavoriteValue, AddNum);
};

} // namespace Tamsel
