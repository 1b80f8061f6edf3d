#pragma once

#include "engine/core/WallClock.h"
#include "engine/format/DateTime.h"

namespace KestroFW {

/// Whole seconds since 1970 in universal time, by the device's clock.
namespace DateTimeUtil {

inline constexpr Engine::DateTime UnixEpoch(Engine::WallClock::UnixEpochTicks, Engine::DateTimeKind::Utc);

inline int64_t ToUnixTime(Engine::DateTime time) {
    return (time.ToUniversalTime() - UnixEpoch).Ticks() / Engine::WallClock::TicksPerSecond;
}

/// In local time.
inline Engine::DateTime FromUnixTime(int64_t seconds) {
    return Engine::DateTime::FromUnixSeconds(seconds).ToLocalTime();
}

inline int64_t GetTimeStamp() {
    return Engine::WallClock::UnixSeconds();
}

} // namespace DateTimeUtil

namespace DateTimeExtensions = DateTimeUtil;

} // namespace KestroFW
