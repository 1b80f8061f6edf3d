#pragma once

#include "Prelude.h"
#include "engine/format/DateTimeOffset.h"

#include <map>

namespace Tamsel::Server {

/// When a player has come, and how far that has taken the login bonuses and passports.
struct LoginHistory {
    std::optional<DateTimeOffset> last;
    int totalDays = 0;

    /// The days that each bonus has paid for, by its mission.
    std::map<int, int> bonusDays;

    /// The days that the passport in use has paid for, by its item.
    std::map<int, int> passportDays;

    /// The last login as the lists of players show it; empty before the first.
    std::string LastText() const { return last ? last->ToString("yyyy/MM/dd HH:mm") : ""; }

    RECORD(LoginHistory, last, totalDays, bonusDays, passportDays);
};

} // namespace Tamsel::Server
