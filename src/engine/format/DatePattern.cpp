/*
 * Writes dates and spans by a pattern, and reads ISO dates back. Both Write functions go through
 * Expand, which splits the pattern into runs of one character. AppendDateField handles the fields
 * that need a calendar, a half of the day or a zone and passes the rest to AppendTimeField, which
 * spans use directly. Read works without patterns: it drives a Scanner through a fixed order of
 * fields and looks for failure once, at the end. It leaves the clock as it was written and gives
 * the offset beside it.
 */
#include "engine/format/DatePattern.h"

#include "engine/format/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Engine::DatePattern {
namespace {

constexpr size_t FractionDigits = 7;
constexpr size_t ShortNameLength = 3;
constexpr int Noon = 12;
constexpr int YearsPerCentury = 100;
constexpr int MinutesPerHour = 60;
constexpr TimeSpan LargestOffset(14, 0, 0);

constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// Drops the sign, so a caller that needs one writes it first. Long numbers are not cut: with two
// digits 7 becomes 07, and 123 stays 123.
void AppendNumber(std::string& text, int64_t number, size_t digits) {
    text += fmt::format("{:0{}}", std::abs(number), digits);
}

void AppendNumberOrName(std::string& text, int number, std::string_view name, size_t count) {
    if (count < ShortNameLength) {
        AppendNumber(text, number, count);
    } else {
        text += count == ShortNameLength ? name.substr(0, ShortNameLength) : name;
    }
}

void AppendFraction(std::string& text, TimeSpan time, size_t count, bool trimmed) {
    std::string digits;
    AppendNumber(digits, time.Ticks() % TimeSpan::TicksPerSecond, FractionDigits);
    digits.resize(std::min(count, FractionDigits));
    if (trimmed) {
        // If all digits are zeros, nothing is found, and npos + 1 wraps to 0, which erases them
        // all.
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    // Without digits the point before them goes too, so a whole second under `ss.FFF` reads `05`
    // and not `05.`.
    if (digits.empty() && text.ends_with('.')) {
        text.pop_back();
    }
    text += digits;
}

// The sign comes from the whole offset, because the hours of minus 30 minutes are 0 and show none.
// One letter gives +9, two give +09, and three or more give +09:00.
void AppendOffset(std::string& text, TimeSpan offset, size_t count) {
    text += offset.Ticks() < 0 ? '-' : '+';
    AppendNumber(text, offset.Hours(), std::min<size_t>(count, 2));
    if (count > 2) {
        text += ':';
        AppendNumber(text, offset.Minutes(), 2);
    }
}

void AppendTimeField(std::string& text, TimeSpan time, char letter, size_t count) {
    switch (letter) {
    case 'H':
    case 'h':
        return AppendNumber(text, time.Hours(), count);
    case 'm':
        return AppendNumber(text, time.Minutes(), count);
    case 's':
        return AppendNumber(text, time.Seconds(), count);
    case 'f':
    case 'F':
        return AppendFraction(text, time, count, letter == 'F');
    // Writes nothing, but keeps a lone letter from being taken for a standard pattern: `d` is a
    // whole date, `%d` just the day.
    case '%':
        return;
    // Any other character, such as a colon or a slash, is copied as often as it stands there.
    default:
        text.append(count, letter);
    }
}

void AppendDateField(std::string& text, const Reading& reading, char letter, size_t count) {
    const DateTime& clock = reading.clock;
    switch (letter) {
    case 'y':
        return AppendNumber(text, count <= 2 ? clock.Year() % YearsPerCentury : clock.Year(), count);
    case 'M':
        return AppendNumberOrName(text, clock.Month(), MonthNames[clock.Month() - 1], count);
    case 'd':
        return AppendNumberOrName(text, clock.Day(), DayNames[static_cast<size_t>(clock.Weekday())], count);
    case 'h':
        // Shifting by one around the remainder makes both 0 and 12 give 12, while 13 gives 1.
        return AppendNumber(text, (clock.Hour() + Noon - 1) % Noon + 1, count);
    case 't':
        text += std::string_view(clock.Hour() < Noon ? "AM" : "PM").substr(0, count);
        return;
    case 'z':
        return AppendOffset(text, reading.offset, count);
    // The length of the run does not matter here, and an unspecified kind writes nothing.
    case 'K':
        if (clock.Kind() == DateTimeKind::Utc) {
            text += 'Z';
        } else if (clock.Kind() == DateTimeKind::Local) {
            AppendOffset(text, reading.offset, ShortNameLength);
        }
        return;
    default:
        AppendTimeField(text, clock.TimeOfDay(), letter, count);
    }
}

/// Copies the quoted parts of a pattern and hands each run of one character to `appendRun`.
template <class AppendRun> std::string Expand(std::string_view pattern, AppendRun appendRun) {
    std::string text;
    while (!pattern.empty()) {
        const char first = pattern.front();
        size_t used = 2;
        if (first == '\\') {
            text += pattern.substr(1, 1);
        } else if (first == '\'' || first == '"') {
            // A quote that is never closed runs to the end of the pattern. `used` is then one more
            // than is left, which the min at the end of the loop cuts back.
            const size_t closing = std::min(pattern.find(first, 1), pattern.size());
            text += pattern.substr(1, closing - 1);
            used = closing + 1;
        } else {
            used = std::min(pattern.find_first_not_of(first), pattern.size());
            appendRun(text, first, used);
        }
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return text;
}

// Only a pattern that is a standard name as a whole is replaced; within a longer one the same
// letter is an ordinary field.
std::string_view ResolveStandard(std::string_view pattern) {
    static constexpr std::pair<std::string_view, std::string_view> Standard[] = {{"", "yyyy/MM/dd H:mm:ss"},
                                                                                 {"G", "yyyy/MM/dd H:mm:ss"},
                                                                                 {"g", "yyyy/MM/dd H:mm"},
                                                                                 {"d", "yyyy/MM/dd"},
                                                                                 {"T", "H:mm:ss"},
                                                                                 {"t", "H:mm"},
                                                                                 {"s", "yyyy-MM-ddTHH:mm:ss"},
                                                                                 {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"}};
    for (const auto& [name, meaning] : Standard) {
        if (name == pattern) {
            return meaning;
        }
    }
    return pattern;
}

/// Takes the fields of a date off the front of a text. After a missing field it stays failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    // Takes at most one character. Finding none is not a failure, so this also tests for optional
    // parts.
    bool Skip(std::string_view anyOf) {
        const bool found = !_rest.empty() && std::ranges::count(anyOf, _rest.front()) > 0;
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Returns what it has read even when there are too few digits; the failure shows only in
    // ReadAll.
    int Number(size_t leastDigits, size_t mostDigits) {
        int number = 0;
        size_t digits = 0;
        for (; digits < mostDigits && AtDigit(); ++digits) {
            number = number * Base + TakeDigit();
        }
        _failed |= digits < leastDigits;
        return number;
    }

    int FieldAfter(std::string_view separators) {
        _failed |= !Skip(separators);
        return Number(1, 2);
    }

    TimeSpan Fraction() {
        _failed |= !AtDigit();
        int64_t ticks = 0;
        // The first digit is worth a tenth of a second, so `.5` gives 5,000,000 ticks. After the
        // seventh digit the unit is 0: further digits are taken but add nothing.
        for (int64_t unit = TimeSpan::TicksPerSecond / Base; AtDigit(); unit /= Base) {
            ticks += unit * TakeDigit();
        }
        return TimeSpan(ticks);
    }

    TimeSpan Offset() {
        const int hours = Number(2, 2);
        // Minutes may follow a colon, follow directly or be missing: `09:30`, `0930` and `09` are
        // all accepted.
        const int minutes = Skip(":") || AtDigit() ? Number(2, 2) : 0;
        const TimeSpan offset(hours, minutes, 0);
        _failed |= minutes >= MinutesPerHour || offset > LargestOffset;
        return offset;
    }

    bool ReadAll() const { return !_failed && _rest.empty(); }

private:
    static constexpr int Base = 10;

    bool AtDigit() const { return !_rest.empty() && Strings::IsDigit(_rest.front()); }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _failed = false;
};

} // namespace

std::string Write(const Reading& reading, std::string_view pattern) {
    return Expand(ResolveStandard(pattern),
                  [&](std::string& text, char letter, size_t count) { AppendDateField(text, reading, letter, count); });
}

std::string Write(TimeSpan span, std::string_view pattern) {
    return Expand(pattern, [&](std::string& text, char letter, size_t count) {
        if (letter == 'd') {
            AppendNumber(text, span.Days(), count);
        } else {
            AppendTimeField(text, span, letter, count);
        }
    });
}

// After a failure the steps go on with whatever numbers they have; nothing is built from these
// before the check at the end.
std::optional<Reading> Read(std::string_view text) {
    Scanner scanner(Strings::Trim(text));
    const int year = scanner.Number(4, 4);
    const int month = scanner.FieldAfter("-/");
    const int day = scanner.FieldAfter("-/");

    const bool hasTime = scanner.Skip("T ");
    const int hour = hasTime ? scanner.Number(1, 2) : 0;
    const int minute = hasTime ? scanner.FieldAfter(":") : 0;
    const int second = hasTime && scanner.Skip(":") ? scanner.Number(1, 2) : 0;
    const TimeSpan fraction = hasTime && scanner.Skip(".") ? scanner.Fraction() : TimeSpan();

    DateTimeKind kind = DateTimeKind::Local;
    TimeSpan offset;
    scanner.Skip(" ");
    // The hyphens of the date are already taken, so a minus here can only begin an offset. In both
    // offset branches the kind stays Local.
    if (scanner.Skip("+")) {
        offset = scanner.Offset();
    } else if (scanner.Skip("-")) {
        offset = -scanner.Offset();
    } else {
        kind = scanner.Skip("Zz") ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    }

    // Exists is asked beforehand because the DateTime constructor throws for an impossible date,
    // while Read answers with an empty optional.
    if (!scanner.ReadAll() || !DateTime::Exists(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }
    return Reading{DateTime(year, month, day, hour, minute, second, kind) + fraction, offset};
}

} // namespace Engine::DatePattern
