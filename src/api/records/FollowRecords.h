#pragma once

#include "api/records/UserListRecords.h"
#include "engine/reflect/Record.h"

#include <vector>

namespace Tamsel {

/// The request of AddFavoriteUser and RemoveFavoriteUser.
struct FavoriteRequest {
    int UserId = 0;

    RECORD(FavoriteRequest, UserId);
};

/// The answer of GetFollowUser and GetSupportUser.
struct FavoriteResponses {
    int PageNum = 0;
    int PageMax = 0;
    int UserNum = 0;
    Engine::Nullable<std::vector<UserListResponse>> Users;

    RECORD(FavoriteResponses, PageNum, PageMax, UserNum, Users);
};

/// A player entry of a follow list with two more members.
struct SupportUserResponse : UserListResponse {
    int64_t UniqueID = 0;
    bool IsFollow = false;

    DERIVED_RECORD(SupportUserResponse, UserListResponse, UniqueID, IsFollow);
};

} // namespace Tamsel
