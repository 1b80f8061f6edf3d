#pragma once

#include "Prelude.h"

namespace Tamsel::Server {

class Call;

/// The players whom a player follows, in the order of following.
struct Follows {
    std::vector<int> following;

    /// How many players follow this one.
    static int FollowersOf(Call& call, int player);

    RECORD(Follows, following);
};

/// A few players who live on the server alone, so that there is someone to find, follow and borrow from.
struct Neighbours {
    /// Their ids, which no account ever gets.
    static const std::vector<int>& Ids();

    /// Makes them the first time that anyone asks.
    static void Settle(Call& call);

    /// Players with an account, and the neighbours.
    static std::vector<int> Everyone(Call& call);

    bool settled = false;

    RECORD(Neighbours, settled);
};

} // namespace Tamsel::Server
