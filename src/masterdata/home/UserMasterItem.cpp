#include "masterdata/home/UserMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

Row<UserRankMaster> UserMasterItem::GetMaster(int userLevel) const {
    return FirstRow(UserRankMaster, &UserRankMaster::UserLevel, userLevel);
}

int UserMasterItem::GetFollowNum(int userLevel) const {
    int follows = 0;
    for (const auto& row : FavoriteUserMaster) {
        if (row->FavoriteValue <= userLevel) {
            follows += row->AddNum;
        }
    }
    return follows;
}

DESCRIBE_RECORD(UserMasterItem);

} // namespace Tamsel
