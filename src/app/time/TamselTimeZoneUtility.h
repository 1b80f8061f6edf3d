/*
 * Sorts an hour into one of three parts of the day and a month into one of four seasons, by the
 * bounds in TamselDefine. A range includes its own beginning and excludes the next one's, so
 * neighbours share no value.
 */
#pragma once

#include "masterdata/enums/CalendarEnums.h"
#include "util/arguments/TamselDefine.h"

/// The coarse parts of the day and the seasons, by which texts, art and voices are chosen.
namespace Tamsel::TamselTimeZoneUtility {

constexpr bool IsMorning(int hour) {
    return hour >= TamselDefine::BeginMorning && hour < TamselDefine::BeginDaytime;
}

constexpr bool IsDaytime(int hour) {
    return hour >= TamselDefine::BeginDaytime && hour < TamselDefine::BeginNight;
}

constexpr bool IsNight(int hour) {
    // Defined as what the other two leave, so the hours on both sides of midnight need no wrapped
    // range.
    return !IsMorning(hour) && !IsDaytime(hour);
}

constexpr TamselTimeZone GetTimeZone(int hour) {
    using enum TamselTimeZone;
    return IsMorning(hour) ? Morning : IsDaytime(hour) ? Daytime : Night;
}

constexpr bool IsSpring(int month) {
    return month >= TamselDefine::BeginSpring && month < TamselDefine::BeginSummer;
}

constexpr bool IsSummer(int month) {
    return month >= TamselDefine::BeginSummer && month < TamselDefine::BeginFall;
}

constexpr bool IsFall(int month) {
    return month >= TamselDefine::BeginFall && month < TamselDefine::BeginWinter;
}

constexpr bool IsWinter(int month) {
    // Joined by "or" because winter runs over the turn of the year.
    return month >= TamselDefine::BeginWinter || month < TamselDefine::BeginSpring;
}

constexpr TamselSeason GetSeason(int month) {
    using enum TamselSeason;
    return IsSpring(month) ? Spring : IsSummer(month) ? Summer : IsFall(month) ? Fall : Winter;
}

} // namespace Tamsel::TamselTimeZoneUtility
