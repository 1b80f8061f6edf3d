/*
 * Checks dates, offsets and time spans: reading, formatting and arithmetic. The fixture sets a
 * simulated wall clock nine hours ahead of UTC, late on a leap day, so that the current time and
 * the local zone are the same on any machine and the local date already falls in March.
 */
#include "engine/core/WallClock.h"
#include "engine/format/Format.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() { WallClock::Simulate(DateTime(2024, 2, 29, 20, 5, 0).Ticks(), 9 * 60); }
};

TEST_F(DateTimeTest, FollowsTheWallClockAndItsZone) {
    EXPECT_EQ(DateTime::UtcNow().ToText(), "2024-02-29T20:05:00Z");
    EXPECT_EQ(DateTime::Now().ToText(), "2024-03-01T05:05:00+09:00");
    EXPECT_EQ(DateTime::Now().Weekday(), DayOfWeek::Friday);
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), 1709237100);
    EXPECT_EQ(DateTimeOffset::Now(), DateTimeOffset::FromUnixSeconds(1709237100));
}

TEST_F(DateTimeTest, ReadsIsoTextsAndKeepsWhatEachTypeCan) {
    // DateTime keeps the instant but not a foreign offset: 15:00 at -03:30 is 18:30 UTC and so
    // 03:30 the next day at +09:00. Z stays UTC, and a text without a zone gets none, while
    // DateTimeOffset gives it the local one. Conversions past either end of the calendar stop
    // there, and digits beyond the seventh are cut.
    const struct {
        const char* text;
        const char* plain;
        const char* withOffset;
    } cases[] = {
        {"2019-04-01T15:00:00Z", "2019-04-01T15:00:00Z", "2019-04-01T15:00:00+00:00"},
        {"2019-04-01T15:00:00.250-03:30", "2019-04-02T03:30:00.25+09:00", "2019-04-01T15:00:00.25-03:30"},
        {"2019/4/1 5:00", "2019-04-01T05:00:00", "2019-04-01T05:00:00+09:00"},
        {"9999-12-31T23:59:59.999999999+00:00", "9999-12-31T23:59:59.9999999+09:00",
         "9999-12-31T23:59:59.9999999+00:00"},
        {"0001-01-01T00:00:00+09:00", "0001-01-01T00:00:00+09:00", "0001-01-01T00:00:00+09:00"},
    };
    for (const auto& [text, plain, withOffset] : cases) {
        EXPECT_EQ(DateTime::FromText(text).value().ToText(), plain);
        EXPECT_EQ(DateTimeOffset::FromText(text).value().ToText(), withOffset);
    }
    for (const char* text :
         {"", "2019", "2019-02-29", "2019-13-01", "2019-04-01T24:00", "2019-04-01T01:00+15:00", "2019-04-01x"}) {
        EXPECT_FALSE(DateTime::FromText(text)) << text;
    }
}

TEST_F(DateTimeTest, PatternsUseTheValuesOwnZone) {
    // The offset differs from the simulated zone, so a conversion to local time would show in the
    // texts.
    const DateTimeOffset end(2019, 4, 7, 0, 5, 9, TimeSpan(-5, 0, 0));
    EXPECT_EQ(Format("{0:yyyy/MM/dd H:mm} まで", end), "2019/04/07 0:05 まで");
    EXPECT_EQ(end.ToString("ddd d MMM yy 'at' h:mm tt zzz"), "Sun 7 Apr 19 at 12:05 AM -05:00");
    EXPECT_EQ(end.ToString("M月d日"), "4月7日");
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheEnds) {
    // February has no 31st, so the day is cut to the last one of the month.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::Now().AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime().AddSeconds(-1), DateTime::MinValue());
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);

    // The span crosses the leap day: three days from 28 February to 2 March, plus 1:02:03.
    const TimeSpan left = DateTime(2024, 3, 2, 1, 2, 3) - DateTime(2024, 2, 28);
    EXPECT_EQ(left.ToString(), "3.01:02:03");
    // The parts of a negative span are negative too.
    EXPECT_EQ((-left).Hours(), -1);
    EXPECT_EQ(Format("{0:mm\\:ss}", left), "02:03");
}

} // namespace
} // namespace Engine
