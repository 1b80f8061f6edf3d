#pragma once

#include "engine/format/DateTime.h"

namespace Engine {

/// An instant together with the zone it was given in. Comparisons look at the instant; the calendar, the clock and
/// the texts are those of its own zone.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;

    /// The instant at which the clocks of that zone read `clock`.
    constexpr DateTimeOffset(DateTime clock, TimeSpan offset) : _clock(clock.Ticks()), _offset(offset) {}
    DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset)
        : _clock(year, month, day, hour, minute, second), _offset(offset) {}

    /// Any time that is not universal is taken as local.
    DateTimeOffset(DateTime time);

    static DateTimeOffset Now() { return DateTime::Now(); }
    static DateTimeOffset UtcNow() { return DateTime::UtcNow(); }
    static DateTimeOffset FromUnixSeconds(int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }
    static constexpr DateTimeOffset MinValue() { return {}; }
    static constexpr DateTimeOffset MaxValue() { return {DateTime::MaxValue(), {}}; }

    /// What the calendar and clock of its own zone read.
    constexpr DateTime Clock() const { return _clock; }
    constexpr TimeSpan Offset() const { return _offset; }
    constexpr int64_t Ticks() const { return _clock.Ticks(); }
    constexpr int64_t UtcTicks() const { return _clock.Ticks() - _offset.Ticks(); }
    DateTime UtcDateTime() const { return DateTime(UtcTicks(), DateTimeKind::Utc); }
    DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
    int64_t ToUnixSeconds() const { return UtcDateTime().ToUnixSeconds(); }

    /// The same instant in another zone.
    DateTimeOffset ToOffset(TimeSpan offset) const { return {_clock + (offset - _offset), offset}; }
    DateTimeOffset ToLocalTime() const { return ToOffset(LocalOffset()); }

    DateTimeOffset AddSeconds(double seconds) const { return {_clock.AddSeconds(seconds), _offset}; }
    DateTimeOffset AddMinutes(double minutes) const { return {_clock.AddMinutes(minutes), _offset}; }
    DateTimeOffset AddHours(double hours) const { return {_clock.AddHours(hours), _offset}; }
    DateTimeOffset AddDays(double days) const { return {_clock.AddDays(days), _offset}; }

    /// By a pattern such as "yyyy/MM/dd H:mm"; see DatePattern.
    std::string ToString(std::string_view pattern = {}) const;

    /// ISO 8601 with its offset, and a fraction only where there is one.
    std::string ToText() const;

    /// A text without a zone is local time.
    static std::optional<DateTimeOffset> FromText(std::string_view text);

    DateTimeOffset operator+(TimeSpan span) const { return {_clock + span, _offset}; }
    DateTimeOffset operator-(TimeSpan span) const { return {_clock - span, _offset}; }
    TimeSpan operator-(const DateTimeOffset& other) const { return TimeSpan(UtcTicks() - other.UtcTicks()); }
    constexpr bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    constexpr auto operator<=>(const DateTimeOffset& other) const { return UtcTicks() <=> other.UtcTicks(); }

private:
    DateTime _clock;
    TimeSpan _offset;
};

} // namespace Engine
