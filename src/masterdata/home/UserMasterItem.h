#pragma once

#include "masterdata/home/UserRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables of the player's rank.
struct UserMasterItem : IMasterItem {
    Rows<Tamsel::UserRankMaster> UserRankMaster;
    Rows<Tamsel::FavoriteUserMaster> FavoriteUserMaster;

    Row<Tamsel::UserRankMaster> GetMaster(int userLevel) const;

    /// How many others a player of that rank may follow.
    int GetFollowNum(int userLevel) const;

    LARGE_RECORD(UserMasterItem, UserRankMaster, FavoriteUserMaster);
};

} // namespace Tamsel
