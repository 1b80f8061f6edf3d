#pragma once

#include "engine/reflect/Record.h"

namespace Tamsel {

/// The fine parts of the day, which the home screen's look and music follow.
ENUM(TimeZone, int32_t, Morning, Daytime, Evening, Night, LateNight, MidNight);

/// The local hours from From up to, but not including, To.
struct TimeZoneData {
    int From = 0;
    int To = 0;
    Tamsel::TimeZone TimeZone{};

    RECORD(TimeZoneData, From, To, TimeZone);
};

} // namespace Tamsel
