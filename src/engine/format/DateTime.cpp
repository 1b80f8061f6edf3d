/*
 * Converts between a single count of ticks and calendar fields, between local and universal time,
 * and to and from text. The calendar work is left to std::chrono, whose days count from 1970, so
 * UnixEpochDays shifts between the two counts. Arithmetic ends in the constructor that takes
 * ticks, which holds the result within years 1 to 9999. DatePattern writes and reads the text, and
 * FromText then applies the offset it found.
 */
#include "engine/format/DateTime.h"

#include "engine/core/WallClock.h"
#include "engine/format/DatePattern.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr int MonthsPerYear = 12;
constexpr int DaysPerWeek = 7;
constexpr int HoursPerDay = 24;
constexpr int MinutesPerHour = 60;
constexpr int SecondsPerMinute = 60;
constexpr int64_t UnixEpochDays = WallClock::UnixEpochTicks / TimeSpan::TicksPerDay;

chrono::year_month_day CalendarOf(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDays));
}

int DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

} // namespace

TimeSpan LocalOffset() {
    return {0, WallClock::LocalOffsetMinutes(), 0};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range("there is no such date and time");
    }
    const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    _ticks = (days + UnixEpochDays) * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

bool DateTime::Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The month is checked before DaysInMonth uses it, and && stops there if it is out of range.
    return within(year, 1, LastYear) && within(month, 1, MonthsPerYear) && within(day, 1, DaysInMonth(year, month)) &&
           within(hour, 0, HoursPerDay - 1) && within(minute, 0, MinutesPerHour - 1) &&
           within(second, 0, SecondsPerMinute - 1);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return DateTime(WallClock::UtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return DateTime(WallClock::UnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(_ticks).day()));
}

// Day 0 gives 1, which is Monday in DayOfWeek, and day 6 gives 0, Sunday.
DayOfWeek DateTime::Weekday() const {
    // The calendar begins on a Monday.
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % DaysPerWeek);
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from year 0, so one division gives back year and month: January 2024 is
    // 24288, and 24289 is February 2024. The clamp keeps the index between January of year 1 and
    // December 9999, and 64 bits keep the sum from overflowing.
    const int64_t index = std::clamp<int64_t>(int64_t{Year()} * MonthsPerYear + Month() - 1 + months, MonthsPerYear,
                                              (LastYear + 1) * MonthsPerYear - 1);
    const auto year = static_cast<int>(index / MonthsPerYear);
    const auto month = static_cast<int>(index % MonthsPerYear) + 1;
    // For 31 January 2024 plus one month, the day becomes 29. The date is built at midnight, so
    // the time of day is added back.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : DateTime(_ticks - LocalOffset().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : DateTime(_ticks + LocalOffset().Ticks(), DateTimeKind::Local);
}

int64_t DateTime::ToUnixSeconds() const {
    // Each count is divided before the subtraction, so that times before 1970 round down too: half
    // a second before it gives -1, not 0.
    return ToUniversalTime()._ticks / TimeSpan::TicksPerSecond - WallClock::UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
    // An unspecified kind gets the local offset as well, which `z` writes although `K` does not.
    const TimeSpan offset = _kind == DateTimeKind::Utc ? TimeSpan() : LocalOffset();
    return DatePattern::Write({*this, offset}, pattern);
}

std::string DateTime::ToText() const {
    return ToString(DatePattern::Iso);
}

std::optional<DateTime> DateTime::FromText(std::string_view text) {
    const auto reading = DatePattern::Read(text);
    if (!reading) {
        return std::nullopt;
    }
    if (reading->clock.Kind() != DateTimeKind::Local) {
        return reading->clock;
    }
    // Moves the clock from the zone it was written in to the local one: 12:00 at +02:00 becomes
    // 19:00 where local time is +09:00.
    return reading->clock + (LocalOffset() - reading->offset);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Limiting the span first keeps the sum within 64 bits; the constructor then limits the result
    // to the calendar.
    return DateTime(_ticks + std::clamp(span.Ticks(), -MaxTicks, MaxTicks), _kind);
}

} // namespace Engine
