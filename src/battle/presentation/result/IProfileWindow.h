#pragma once

#include "Prelude.h"

namespace Tamsel {

struct UserProfileResponse;

/// A window that shows a player's profile as the server tells it, which a battle's result opens for the player who
/// lent his character. The home's profile window is one.
class IProfileWindow {
public:
    virtual ~IProfileWindow() = default;

    virtual void Init(const UserProfileResponse& response, bool isMyProfile) = 0;
    /// Called after the server has accepted a follow or an unfollow.
    virtual void SetOnFollowClicked(Action<> followed) = 0;
    /// Called when the player closes it.
    virtual void SetOnClose(Action<> closed) = 0;
};

} // namespace Tamsel
