#pragma once

#include "engine/format/TimeSpan.h"

#include <optional>

namespace Engine {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and clock, in ticks of 100 ns since the start of year 1. Arithmetic stops at the ends of
/// years 1 and 9999. Comparisons look at the ticks alone, not at the kind.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < 0          ? 0
                 : ticks > MaxTicks ? MaxTicks
                                    : ticks),
          _kind(kind) {}

    /// Throws std::out_of_range for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static bool Exists(int year, int month, int day, int hour, int minute, int second);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(int64_t seconds);
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    DayOfWeek Weekday() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    /// The start of its day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    // An unspecified kind is taken to be the one that needs converting.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    int64_t ToUnixSeconds() const;

    /// By a pattern such as "yyyy/MM/dd H:mm"; see DatePattern.
    std::string ToString(std::string_view pattern = {}) const;

    /// ISO 8601, with a fraction only where there is one, and "Z", the local offset or nothing, by its kind.
    std::string ToText() const;

    /// Universal time stays universal; a time with an offset becomes local time.
    static std::optional<DateTime> FromText(std::string_view text);

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// How far local time is ahead of universal time.
TimeSpan LocalOffset();

} // namespace Engine
