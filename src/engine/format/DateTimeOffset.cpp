/*
 * Converts a zoned time to and from text by way of DatePattern, and gives a bare DateTime the
 * offset its kind calls for: zero for universal time, the local one otherwise.
 */
#include "engine/format/DateTimeOffset.h"

#include "engine/format/DatePattern.h"

namespace Engine {

DateTimeOffset::DateTimeOffset(DateTime time)
    : DateTimeOffset(time, time.Kind() == DateTimeKind::Utc ? TimeSpan() : LocalOffset()) {}

std::string DateTimeOffset::ToString(std::string_view pattern) const {
    return DatePattern::Write({DateTime(Ticks(), DateTimeKind::Local), _offset}, pattern);
}

std::string DateTimeOffset::ToText() const {
    return ToString(DatePattern::Iso);
}

std::optional<DateTimeOffset> DateTimeOffset::FromText(std::string_view text) {
    const auto reading = DatePattern::Read(text);
    if (!reading) {
        return std::nullopt;
    }
    // A reading of unspecified kind goes through the one-argument constructor, which fills in the
    // local offset.
    if (reading->clock.Kind() == DateTimeKind::Unspecified) {
        return DateTimeOffset(reading->clock);
    }
    return DateTimeOffset(reading->clock, reading->offset);
}

} // namespace Engine
