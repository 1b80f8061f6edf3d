#pragma once

#include "engine/format/DateTime.h"

/// Dates as text. In a pattern a run of one letter stands for a field, and its length for the least number of digits:
/// y year, M month (MMM, MMMM: its name), d day (ddd, dddd: the weekday), H and h hour, m minute, s second, f fraction,
/// F fraction without trailing zeros, t AM or PM, z offset, K zone. Quotes and a backslash keep letters as they are.
namespace Engine::DatePattern {

inline constexpr std::string_view Iso = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";

/// A clock reading and its zone. The kind is Utc for "Z", Local for an offset and Unspecified for no zone.
struct Reading {
    DateTime clock;
    TimeSpan offset;
};

std::string Write(const Reading& reading, std::string_view pattern);

/// Without a sign; d counts whole days.
std::string Write(TimeSpan span, std::string_view pattern);

/// ISO 8601. Slashes, a space before the time, one-digit fields and a missing time or second are accepted too.
std::optional<Reading> Read(std::string_view text);

} // namespace Engine::DatePattern
