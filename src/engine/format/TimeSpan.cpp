/*
 * Turns fractional counts of a unit into ticks, all through FromUnits, and leaves the writing of a
 * span to DatePattern::Write, with a pattern chosen here when the caller gives none.
 */
#include "engine/format/TimeSpan.h"

#include "engine/format/DatePattern.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
    constexpr auto Limit = static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond);
    const double milliseconds = std::round(count * static_cast<double>(ticksPerUnit / TimeSpan::TicksPerMillisecond));
    if (std::isnan(milliseconds)) {
        return {};
    }
    // Clamping comes before the cast, as casting a double beyond the range of int64_t is
    // undefined, and Limit is small enough that the multiplication back to ticks cannot overflow.
    // FromSeconds(1.5) gives 1500 ms, so 15,000,000 ticks.
    return TimeSpan(static_cast<int64_t>(std::clamp(milliseconds, -Limit, Limit)) * TimeSpan::TicksPerMillisecond);
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (!pattern.empty()) {
        return DatePattern::Write(*this, pattern);
    }
    std::string standard = _ticks < 0 ? "-" : "";
    // A span of 25 hours takes "d.hh:mm:ss", one of -90 minutes "-hh:mm:ss".
    standard += Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    standard += _ticks % TicksPerSecond != 0 ? ".fffffff" : "";
    return DatePattern::Write(*this, standard);
}

} // namespace Engine
