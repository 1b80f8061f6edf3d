/*
 * Turns integers and floating-point numbers into text by a format. WriteInteger and WriteReal
 * bring a number into the Decimal form, and WriteDecimal then chooses between the general form and
 * a picture; the letters D, F, N and P are themselves turned into pictures. A picture is walked
 * twice: Measure counts its places, so that the number can be scaled and rounded first, and
 * WriteSection then puts the digits between the literals. Hexadecimal, integers without a format
 * and numbers that are not finite leave before that path.
 */
#include "engine/format/NumberFormat.h"

#include "engine/format/Parse.h"
#include "engine/format/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Engine::NumberFormat {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// The largest uint64_t has 20 digits, so the general form does not round an integer unless a count
// asks for it.
constexpr int IntegerDigits = 20;
constexpr int DefaultDecimals = 2;
constexpr int GroupSize = 3;
// The lowest point the general form writes without an exponent: 0.0001 has point -3 and stays
// plain, 0.00001 has -4 and becomes "1E-05".
constexpr int SmallestPlainPoint = -3;

/// A number as decimal digits, so that rounding sees what a reader would see: 0.digits × 10^point.
struct Decimal {
    bool negative = false;
    std::string digits;
    // May lie outside the digits on either side: 1234.5 is "12345" with point 4, 0.05 is "5" with
    // point -1, and 10 may be "1" with point 2. DigitAt supplies the zeros in between.
    int point = 0;

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
    // Asked after rounding, so that -0.001 to two decimals is "0.00" without a minus.
    std::string Sign() const { return negative && !IsZero() ? "-" : ""; }
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void RoundTo(int decimals) {
        // How many digits stay. It is negative when the number lies wholly below the last decimal,
        // and nothing is left then.
        const int kept = point + decimals;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(std::clamp<ptrdiff_t>(kept, 0, std::ssize(digits)));
        if (!roundsUp) {
            return;
        }
        // Nines at the end carry over and are dropped, since missing digits read as zero. 9.96 to
        // one decimal keeps "99", which empties, and becomes "1" with point 2, that is 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    std::string Whole(int leastDigits) const {
        // Zero has no whole digits of its own, so "#" prints nothing for it and "0" prints one
        // digit from the padding.
        const int count = IsZero() ? 0 : point;
        std::string text(std::max(leastDigits - std::max(count, 0), 0), '0');
        for (int index = 0; index < count; ++index) {
            text += DigitAt(index);
        }
        return text;
    }

    std::string Fraction(int leastDigits, int mostDigits) const {
        std::string text;
        for (int index = 0; index < mostDigits; ++index) {
            text += DigitAt(point + index);
        }
        // Drops zeros at the end, but not below the least count: 1.5 under "0.0##" leaves "5",
        // under "0.00" it leaves "50".
        text.resize(std::max<size_t>(text.find_last_not_of('0') + 1, leastDigits));
        return text;
    }
};

/// What a picture asks for.
struct Picture {
    int wholePlaces = 0;
    int leastWhole = 0;
    int leastDecimals = 0;
    int mostDecimals = 0;
    int scale = 0;
    bool grouped = false;
};

/// Calls `visit(character, isLiteral)` for what a picture holds once quotes and backslashes are resolved.
template <class Visit> void Walk(std::string_view picture, Visit visit) {
    // The quote that is open, or 0. Only the same character closes it, so the other kind and a
    // backslash are literal inside.
    char quote = 0;
    for (size_t index = 0; index < picture.size(); ++index) {
        const char character = picture[index];
        if (quote ? character == quote : character == '\'' || character == '"') {
            quote = quote ? 0 : character;
        } else if (!quote && character == '\\' && index + 1 < picture.size()) {
            visit(picture[++index], true);
        } else {
            visit(character, quote != 0 || !Strings::Contains("0#.,%", {&character, 1}));
        }
    }
}

Picture Measure(std::string_view text) {
    Picture picture;
    bool afterPoint = false;
    Walk(text, [&](char character, bool isLiteral) {
        if (isLiteral) {
            return;
        }
        if (character == '.') {
            afterPoint = true;
        } else if (character == '%') {
            picture.scale += 2;
        } else if (character == ',') {
            // Groups only when it follows a whole place and precedes the point, as in "#,0".
            picture.grouped |= !afterPoint && picture.wholePlaces > 0;
        } else if (afterPoint) {
            ++picture.mostDecimals;
            // Reaches up to the last '0', so a '#' before it counts as required too.
            picture.leastDecimals = character == '0' ? picture.mostDecimals : picture.leastDecimals;
        } else {
            ++picture.wholePlaces;
            // From the first '0' on, each whole place is required: "#,##0" needs one digit, "0##"
            // three.
            picture.leastWhole += character == '0' || picture.leastWhole > 0 ? 1 : 0;
        }
    });
    return picture;
}

std::string WriteSection(Decimal number, std::string_view section) {
    const Picture picture = Measure(section);
    // Scaling has to precede rounding: 0.256 under "0%" becomes 25.6 and then "26%", where
    // rounding first would lose the digits.
    number.point += picture.scale;
    number.RoundTo(picture.mostDecimals);
    const std::string whole = number.Whole(picture.leastWhole);
    const std::string fraction = number.Fraction(picture.leastDecimals, picture.mostDecimals);

    std::string text = number.Sign();
    ptrdiff_t wholeLeft = std::ssize(whole);
    const auto appendWholeDownTo = [&](int placesLeft) {
        while (wholeLeft > placesLeft) {
            // The count of digits left drops after the digit is taken, so the separator test sees
            // what still follows: 1234567 gets its first comma with 6 left.
            text += whole[whole.size() - wholeLeft--];
            text += picture.grouped && wholeLeft > 0 && wholeLeft % GroupSize == 0 ? "," : "";
        }
    };
    int placesLeft = picture.wholePlaces;
    size_t decimalsWritten = 0;
    Walk(section, [&](char character, bool isLiteral) {
        if (isLiteral || character == '%') {
            text += character;
        } else if (character == '.') {
            appendWholeDownTo(0);
            text += fraction.empty() || decimalsWritten > 0 ? "" : ".";
        } else if (character != ',' && placesLeft > 0) {
            // The first place takes all digits beyond the number of places, so 1234 under "0-0"
            // gives "123-4". With fewer digits than places, the leading ones write nothing.
            appendWholeDownTo(--placesLeft);
        } else if (character != ',' && decimalsWritten < fraction.size()) {
            text += fraction[decimalsWritten++];
        }
    });
    return text;
}

std::string WritePicture(Decimal number, std::string_view picture) {
    const std::vector<std::string> sections = Strings::Split(picture, ";");
    const size_t wanted = number.IsZero() ? 2 : number.negative ? 1 : 0;
    // A section that is absent or empty falls back to the first, which keeps the minus sign.
    if (wanted == 0 || wanted >= sections.size() || sections[wanted].empty()) {
        return WriteSection(number, sections.front());
    }
    // The chosen section brings its own sign: -5 under "0;-0" takes its minus from the literal.
    number.negative = false;
    return WriteSection(number, sections[wanted]);
}

std::string WriteGeneral(Decimal number, int precision) {
    number.RoundTo(precision - number.point);
    std::string exponent;
    // Tested after rounding, which can move the point: 99.6 to two digits becomes 100 with point
    // 3, and so "1E+02".
    if (!number.IsZero() && (number.point > precision || number.point < SmallestPlainPoint)) {
        exponent = fmt::format("E{:+03}", number.point - 1);
        number.point = 1;
    }
    const std::string fraction = number.Fraction(0, std::max(precision - number.point, 0));
    return number.Sign() + number.Whole(1) + (fraction.empty() ? "" : ".") + fraction + exponent;
}

/// A letter and its count.
struct Standard {
    char letter = 0;
    std::optional<int> count;

    explicit Standard(std::string_view format) {
        constexpr size_t LongestFormat = 3;
        // An empty format is general. A longer one, or one with anything but digits after its
        // first character, leaves the letter at 0 and is taken as a picture.
        if (format.empty()) {
            letter = 'G';
        } else if (format.size() <= LongestFormat && std::ranges::all_of(format.substr(1), Strings::IsDigit)) {
            letter = Strings::ToUpper(format.front());
            count = TryParse<int>(format.substr(1));
        }
    }
};

std::string WriteDecimal(const Decimal& number, std::string_view format, int precision) {
    const Standard standard(format);
    const std::string decimals(standard.count.value_or(DefaultDecimals), '0');
    switch (standard.letter) {
    case 'G':
    case 'R':
        return WriteGeneral(number, standard.count.value_or(0) > 0 ? *standard.count : precision);
    case 'D':
        return WriteSection(number, std::string(std::max(standard.count.value_or(1), 1), '0'));
    case 'F':
        return WriteSection(number, "0." + decimals);
    case 'N':
        return WriteSection(number, "#,0." + decimals);
    case 'P':
        return WriteSection(number, "#,0." + decimals + "%");
    default:
        return WritePicture(number, format);
    }
}

std::string WriteInteger(uint64_t bits, bool negative, std::string_view format) {
    // Prints the two's complement bits at 64-bit width, so -1 gives sixteen f's; the case of the
    // letter sets that of the digits.
    if (const Standard standard(format); standard.letter == 'X') {
        const std::string digits = fmt::format("{:0{}x}", bits, standard.count.value_or(1));
        return format.front() == 'X' ? Strings::ToUpper(digits) : digits;
    }
    // Negating the unsigned bits gives the magnitude even for the smallest int64_t, whose positive
    // value that type cannot hold.
    const std::string digits = std::to_string(negative ? -bits : bits);
    if (format.empty()) {
        return negative ? "-" + digits : digits;
    }
    return WriteDecimal({negative, digits, static_cast<int>(digits.size())}, format, IntegerDigits);
}

std::string WriteReal(double number, std::string_view format, int precision) {
    if (!std::isfinite(number)) {
        return std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";
    }
    // One digit before the point and the rest after it make up the precision: 1234.5 as float is
    // "1.234500e+03", hence digits "1234500" and point 3 + 1.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(number), precision - 1);
    const size_t mark = scientific.find('e');
    const std::string digits = scientific.front() + scientific.substr(2, mark - 2);
    return WriteDecimal({number < 0, digits, Parse<int>(scientific.substr(mark + 1)) + 1}, format, precision);
}

} // namespace

std::string Write(int64_t number, std::string_view format) {
    return WriteInteger(static_cast<uint64_t>(number), number < 0, format);
}

std::string Write(uint64_t number, std::string_view format) {
    return WriteInteger(number, false, format);
}

std::string Write(float number, std::string_view format) {
    // Widening to double is exact, and stopping at 7 digits hides the tail it would show: 0.1f
    // prints as 0.1.
    return WriteReal(number, format, FloatDigits);
}

std::string Write(double number, std::string_view format) {
    return WriteReal(number, format, DoubleDigits);
}

} // namespace Engine::NumberFormat
