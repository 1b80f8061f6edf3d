/*
 * Checks text formatting, parsing, UTF conversion, string helpers and GUID texts by calling the
 * engine's functions and comparing the results with literal values. The tests share no state and
 * can run in any order. Several walk a table of inputs with EXPECT checks, so one failing row does
 * not stop the rows after it.
 */
#include "engine/format/Format.h"

#include "engine/format/Guid.h"
#include "engine/format/Parse.h"
#include "engine/format/Strings.h"
#include "engine/format/Utf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// Pear follows Apple = 1 and so is 2, which the "D" format shows; Fruit{9} has no member and
// prints as its number.
ENUM(Fruit, int32_t, Apple = 1, Pear);

// INT64_MIN has a magnitude that int64_t cannot hold, so plain negation would overflow. 1.005f is
// stored a little below 1.005 and must still give 1.01, so rounding has to start from the short
// decimal digits, not the exact binary value. -0.001 rounds to zero and loses its sign.
TEST(Format, NumbersFollowTheirFormats) {
    const struct {
        FormatArgument value;
        const char* format;
        const char* expected;
    } cases[] = {
        {1234567, "#,0", "1,234,567"},
        {-123456, "#,0", "-123,456"},
        {0, "#,0", "0"},
        {0, "#", ""},
        {7, "D4", "0007"},
        {-7, "D3", "-007"},
        {123, "00", "123"},
        {5, "000", "005"},
        {5, "3", "3"},
        {INT64_MIN, "D19", "-9223372036854775808"},
        {UINT64_MAX, "", "18446744073709551615"},
        {255, "X4", "00FF"},
        {255, "x", "ff"},
        {1234, "N0", "1,234"},
        {1234, "0-00", "12-34"},
        {75.0f, "", "75"},
        {0.1f, "", "0.1"},
        {1 / 3.0f, "", "0.3333333"},
        {10.0, "", "10"},
        {-0.0, "", "0"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1e7f, "", "1E+07"},
        {NAN, "f2", "NaN"},
        {2.5f, "0", "3"},
        {1.005f, "0.00", "1.01"},
        {9.96, "0.#", "10"},
        {0.05, "0.#", "0.1"},
        {0.5, "#.0", ".5"},
        {-0.001, "f2", "0.00"},
        {12, "f2", "12.00"},
        {0.125, "0.0%", "12.5%"},
        {3, "Lv'.'0", "Lv.3"},
        {3, "+0;(0);none", "+3"},
        {-3, "+0;(0);none", "(3)"},
        {0, "+0;(0);none", "none"},
        {true, "", "True"},
        {Fruit::Pear, "", "Pear"},
        {Fruit::Pear, "D", "2"},
        {Fruit{9}, "", "9"},
    };
    // Digits fill the placeholders from the right: 1234 under "0-00" puts 34 after the dash and
    // all the rest, 12, before it.
    for (const auto& [value, format, expected] : cases) {
        EXPECT_EQ(ToString(value, format), expected) << format;
    }
}

TEST(Format, FillsAndAlignsItems) {
    EXPECT_EQ(Format("{1}{0}{1} {{{0}}}", "a", 2), "2a2 {a}");
    // Widths count characters, not bytes: あ takes three bytes in UTF-8 but still gets two spaces
    // to fill three places. The format applies before the padding, so 12 becomes 012 and then
    // gains two spaces.
    EXPECT_EQ(Format("x{0,4}|{1,-3}|{0,5:000}", 12, "あ"), "x  12|あ  |  012");
    EXPECT_EQ(Format("[{0}{1}{2}]", nullptr, std::optional<int>(), std::optional(4)), "[4]");
}

TEST(Format, LeavesBadItemsAsTheyStand) {
    // There is one argument, so {1} names none; the last width is too large for a 32-bit integer.
    for (const char* pattern : {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0,}", "{0,99999999999}"}) {
        EXPECT_EQ(Format(pattern, 5), pattern);
    }
    // These items are well formed, but their formats end in an open quote and a lone backslash;
    // both come out empty instead of standing as written.
    EXPECT_EQ(Format("{0:'}{1:\\}", 5, DateTime()), "");
}

TEST(Parse, TakesWholeTextsOnly) {
    EXPECT_EQ(TryParse<int>(" +42\n"), 42);
    // This is one beyond 2^53 in magnitude, which a double cannot hold, so the parser must not go
    // through one.
    EXPECT_EQ(TryParse<int64_t>("-9007199254740993"), -9007199254740993);
    EXPECT_EQ(TryParse<float>("1.5e2"), 150.0f);
    EXPECT_EQ(TryParse<bool>("TRUE"), true);
    for (const char* text : {"", "1x", "1 2", "1.0", "+-1", "0x10", "2147483648"}) {
        EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
    }
    EXPECT_EQ(TryParse<float>("nan"), std::nullopt);
    EXPECT_THROW(Parse<uint8_t>("256"), std::invalid_argument);
}

TEST(Utf, ConvertsAndCounts) {
    // The four characters take 1, 2, 3 and 4 bytes, ten in all; the last needs two units in
    // UTF-16, hence a length of 5 there.
    const std::string text = "aé語😀";
    EXPECT_EQ(Utf::Decode(text), U"aé語😀");
    EXPECT_EQ(Utf::ToUtf16(text), u"aé語😀");
    EXPECT_EQ(Utf::FromUtf16(u"aé語😀"), text);
    EXPECT_EQ(Utf::Length(text), 4u);
    EXPECT_EQ(Utf::Utf16Length(text), 5u);
    EXPECT_EQ(Utf::Substring(text, 1, 2), "é語");
    // Offset 9 lies within the ten bytes but past the four characters, so it also shows that
    // offsets count characters.
    EXPECT_EQ(Utf::Substring(text, 9), "");
}

TEST(Utf, MalformedBytesReadAsReplacements) {
    for (const char* text : {"\x80", "\xC0\xAF", "\xE8\xAA", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(Utf::IsValid(text));
        EXPECT_FALSE(Utf::IsValid(std::string("plain ") + text + " text"));
        EXPECT_THAT(Utf::Decode(text), testing::Each(Utf::Replacement));
    }
    // The replacement character is valid when it is really in the text, so validity cannot be
    // judged by looking for it in the decoded result.
    EXPECT_TRUE(Utf::IsValid("\uFFFD"));
    EXPECT_TRUE(Utf::IsValid("plain, then 語 and \uFFFD, then plain"));
    EXPECT_EQ(Utf::FromUtf16(std::u16string{0xD800, 'a'}), "\uFFFDa");
}

TEST(Strings, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Strings::Split(",a,,b", ","), testing::ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Strings::Split(",a,,b", ",", Strings::Empty::Drop), testing::ElementsAre("a", "b"));
    const std::pair<std::string_view, std::string_view> trims[] = {
        {"\u3000 a b\r\n", "a b"},
        {"\t\v\fx\u00a0\u3000", "x"},
        // Letters that begin or end as a space does, and are none.
        {"\u00a9 \u30a0", "\u00a9 \u30a0"},
        {" \u3000 ", ""},
    };
    // Trimming must compare whole characters: U+00A9 shares its first byte, C2, with the no-break
    // space, and U+30A0 shares its last, A0.
    for (const auto& [text, trimmed] : trims) {
        EXPECT_EQ(Strings::Trim(text), trimmed) << text;
    }
    // Replaced text is not searched again: the first "aa" becomes "a" and "ab" follows it, where a
    // second pass would leave "ab".
    EXPECT_EQ(Strings::Replace("aaab", "aa", "a"), "aab");
    EXPECT_EQ(Strings::Replace("ab", "", "x"), "ab");
}

TEST(Guid, IsRandomAndSurvivesBothTexts) {
    const Guid guid = Guid::NewGuid();
    EXPECT_NE(guid, Guid::NewGuid());
    // Every part of it is drawn afresh, not only the first.
    const std::string digits = guid.ToDigits();
    const std::string other = Guid::NewGuid().ToDigits();
    // Each part is eight hex digits, so two separate draws agree by chance too rarely to matter.
    for (size_t part = 0; part < digits.size(); part += 8) {
        EXPECT_NE(digits.substr(part, 8), other.substr(part, 8)) << part;
    }
    EXPECT_NE(digits.substr(0, 8), digits.substr(24, 8)) << "its parts are not one drawn again";
    EXPECT_THAT(guid.ToText(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(Guid::FromText(Strings::ToUpper(guid.ToText())), guid);
    EXPECT_EQ(Guid::FromText(guid.ToDigits()), guid);
    EXPECT_EQ(Guid::FromText(std::string(32, 'g')), std::nullopt);
}

} // namespace
} // namespace Engine
