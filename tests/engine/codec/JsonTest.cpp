/*
 * Checks the JSON codec by writing records, reading texts back into them and comparing the results
 * with fixed texts or with what nlohmann's encoder makes of the same data. Most tests use the
 * default, shared dialect, which writes camel-case names and reads leniently; the plain one keeps
 * declared names and is stricter about them. The sample records come from a shared header, and the
 * few declared here add aliases, nullable members and names of chosen lengths. Later tests cover
 * error messages, the reuse of one parser and use from two threads.
 */
#include "engine/codec/Json.h"

#include "engine/codec/SampleRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using namespace Testing::Samples;
using Json::Dialect;
using Reference = nlohmann::ordered_json;

struct Row {
    int Rank = 0;
    int Secret = 0;
    RECORD(Row, Rank, Secret);

    // Adjusts the description that RECORD makes: Rank can also be read under a second name, and
    // Secret is accepted on reading but left out on writing.
    static void Refine(Describer<Row>& type) {
        type["Rank"].aliases = {"Grade"};
        type["Secret"].inputOnly = true;
    }
};

struct Mail {
    Nullable<std::string> Subject;
    Nullable<std::vector<int>> Pages;
    RECORD(Mail, Subject, Pages);
};

/// Members whose names are as long as the ways of comparing them differ.
struct Widths {
    int X = 0;
    int Abc = 0;
    int Abcd = 0;
    int Abcdefg = 0;
    int Abcdefgh = 0;
    int Abcdefghi = 0;
    int Abcdefghijklmnop = 0;
    int Abcdefghijklmnopq = 0;
    RECORD(Widths, X, Abc, Abcd, Abcdefg, Abcdefgh, Abcdefghi, Abcdefghijklmnop, Abcdefghijklmnopq);
};

// Returns the message of the CodecError that reading throws, or a fixed text if it succeeds, so
// that a missing error shows up as a plain mismatch of strings.
template <class T> std::string ErrorOf(std::string_view text) {
    try {
        Json::Read<T>(text);
    } catch (const CodecError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, CamelCaseLowersTheLeadingCapitals) {
    const std::pair<const char*, const char*> cases[] = {{"Id", "id"},
                                                         {"HP", "hp"},
                                                         {"PCId", "pcId"},
                                                         {"", ""},
                                                         {"URLValue", "urlValue"},
                                                         {"LastHPRatio", "lastHPRatio"},
                                                         {"_Up", "_Up"},
                                                         {"HP1", "hP1"}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(Json::CamelCase(name), expected);
    }
}

TEST(Json, SharedDialectAgreesWithAnotherEncoder) {
    // The id is 2^53 + 1, which a double cannot hold, so it would come out changed if integers
    // passed through floating point. The ordered type keeps members as listed, which makes the
    // comparison cover field order as well. Map keys are camel-cased like names, and the enum
    // value 9, having no name, is written as a number.
    const Reference expected = {{"pcId", 9007199254740993},
                                {"hp", 200},
                                {"lastHPRatio", 0.5},
                                {"open", true},
                                {"best", nullptr},
                                {"items",
                                 {{{"id", 1}, {"name", "剣\"\\\n\x01"}, {"panelType", "DarkGreen"}},
                                  {{"id", 2}, {"name", ""}, {"panelType", 9}}}},
                                {"counts", {{"quest", -300}, {"apple", 2}}},
                                {"notes", {{"-4", "x"}}}};
    EXPECT_EQ(Json::Write(FullBag()), expected.dump());
    EXPECT_EQ(Json::Write(Json::Read<Bag>(expected.dump(2, ' ', true))), expected.dump());
}

TEST(Json, ATextIsWrittenAsValidUtf8WithItsEscapes) {
    // A byte that cannot be part of valid UTF-8, and a sequence cut off by the end, each become
    // U+FFFD. The literals are split where a following letter or digit would otherwise be taken
    // into the hex escape, as "ab" would be after \xFF.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, 42 / 7 ~", R"("plain text, 42 / 7 ~")"},
        {"a\"b\\c\td\x01\x7f", R"("a\"b\\c\td\u0001)"
                               "\x7f\""},
        {"\xFF"
         "ab\xC3",
         "\"\uFFFDab\uFFFD\""},
        {"剣 and 盾\n", "\"剣 and 盾\\n\""},
        {"", R"("")"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Json::Write(text, Dialect::Plain), expected) << text;
    }
}

TEST(Json, SharedDialectReadsGenerously) {
    // The unknown member is skipped with its contents, names of members and enum values match in
    // any case, a number is taken as text, and the absent id keeps its default of 7.
    EXPECT_EQ(Json::Read<Item>(R"({"other": [{}], "PANELTYPE": "darkgreen", "Name": 12})"),
              (Item{7, "12", Colour::DarkGreen}));
    // A leading byte order mark is passed over. Quoted numbers serve as integers and as enum
    // values, where 1 is Blue because the enum starts at -1.
    EXPECT_EQ(Json::Read<Item>("\uFEFF{\"id\": \"5\", \"panelType\": \"1\"}"), (Item{5, {}, Colour::Blue}));
    // A fraction of zero still counts as an integer, and an enum value without a name is kept as
    // it is.
    EXPECT_EQ(Json::Read<Item>(R"({"id": 3.0, "panelType": 40})"), (Item{3, {}, Colour{40}}));
    EXPECT_EQ(Json::Read<uint64_t>("18446744073709551615"), UINT64_MAX);
}

TEST(Json, AbsentDiffersFromEmpty) {
    EXPECT_EQ(Json::Read<Bag>(R"({"items": null})").Items, std::nullopt);
    EXPECT_EQ(Json::Read<Bag>(R"({"items": []})").Items, std::vector<Item>());
    EXPECT_EQ(Json::Read<std::shared_ptr<Item>>("null"), nullptr);
    // An empty text reads as null where the type can be absent. A plain string cannot be, so null
    // leaves it empty.
    EXPECT_EQ(Json::Read<std::optional<std::string>>(""), std::nullopt);
    EXPECT_EQ(Json::Read<std::string>("null"), "");
}

TEST(Json, ANullableTextOrListIsNullUntilItHoldsSomething) {
    EXPECT_EQ(Json::Write(Mail()), R"({"subject":null,"pages":null})");
    Mail given;
    // Assigning an empty value makes the member present, though it holds no more than a null one.
    given.Subject = "";
    given.Pages = std::vector<int>();
    EXPECT_EQ(Json::Write(given), R"({"subject":"","pages":[]})");
    Mail filled;
    filled.Subject += "hi";
    filled.Pages.push_back(3);
    EXPECT_EQ(Json::Write(filled), R"({"subject":"hi","pages":[3]})");
    // Pages came to hold something by push_back and not by assignment, so clearing it makes it
    // null again. Compare the assigned empty list above, which is written as [].
    filled.Pages.clear();
    EXPECT_EQ(Json::Write(filled), R"({"subject":"hi","pages":null})") << "emptied without being given a value";
    // The plain dialect has no null for these members and writes them as empty.
    EXPECT_EQ(Json::Write(Mail(), Dialect::Plain), R"({"Subject":"","Pages":[]})");

    for (const char* text : {R"({"subject":null,"pages":[]})", R"({"subject":"","pages":null})"}) {
        const Mail read = Json::Read<Mail>(text);
        EXPECT_EQ(Json::Write(read), text);
        EXPECT_EQ(Json::Write(Mail(read)), text) << "a copy keeps it";
    }
    Mail overwritten = given;
    Json::Overwrite(R"({"pages":null})", overwritten);
    EXPECT_TRUE(overwritten.Pages.IsNull());
    EXPECT_FALSE(overwritten.Subject.IsNull());
}

TEST(Json, PlainDialectHasDeclaredNamesAndNothingAbsent) {
    // Best is a null pointer here, yet it is written as a default Item. Reading does the same in
    // reverse: a text without it yields a pointer to a default Item.
    EXPECT_EQ(Json::Write(Bag(), Dialect::Plain),
              R"({"PCId":0,"HP":0,"LastHPRatio":0.0,"Open":false,"Best":{"Id":7,"Name":"","PanelType":-1},)"
              R"("Items":[],"Counts":{},"Notes":{}})");
    const Bag bag = Json::Read<Bag>(R"({"hp": 1, "Open": true})", Dialect::Plain);
    // Names must match in case in this dialect, so "hp" is an unknown member and HP stays 0.
    EXPECT_EQ(bag.HP, 0);
    EXPECT_TRUE(bag.Open);
    EXPECT_THAT(bag.Best, testing::Pointee(Item()));
}

TEST(Json, OverwriteChangesOnlyWhatIsThereAndNothingOnError) {
    Item item{1, "kept", Colour::Red};
    Json::Overwrite(R"({"Id": 2})", item, Dialect::Plain);
    Json::Overwrite("", item, Dialect::Plain);
    // Id comes before the member that fails, yet the item keeps Id 2: what was read before an
    // error must not reach the target.
    EXPECT_THROW(Json::Overwrite(R"({"Id": 3, "PanelType": []})", item, Dialect::Plain), CodecError);
    EXPECT_EQ(item, (Item{2, "kept", Colour::Red}));
}

TEST(Json, AliasesAndInputOnlyFieldsAreReadButNotWritten) {
    // The alias is declared as "Grade" and matches "grade", because the shared dialect ignores
    // case for aliases too.
    const Row row = Json::Read<Row>(R"({"grade": 3, "secret": 4})");
    EXPECT_EQ(row.Secret, 4);
    EXPECT_EQ(Json::Write(row), R"({"rank":3})");
}

TEST(Json, AnUntypedFieldKeepsWhatStandsThere) {
    const Tree tree =
        Json::Read<Tree>(R"({"extra": {"B": [1, 2.5, "x", null], "a": true}, "planted": "2020-01-02T03:04:05+09:00"})");
    // Names inside an untyped value are data: "B" keeps its capital and the members keep their
    // order.
    EXPECT_EQ(tree.Extra.ToText(), R"({"B":[1,2.5,"x",null],"a":true})");
    EXPECT_THAT(tree.Extra["B"][2].As<std::string>(), testing::Pointee(std::string("x")));
    // The list has four elements. Indexing past its end gives a null value that can itself be
    // indexed, so a chain of lookups needs no checks in between.
    EXPECT_TRUE(tree.Extra["B"][9]["none"].IsNull());
    EXPECT_EQ(tree.Planted.Offset(), TimeSpan(9, 0, 0));
}

TEST(Json, AMemberWhoseNameDiffersInOneLetterIsNoneOfTheRecords) {
    // These must stand in the order in which Widths declares its members, since the position in
    // this list decides the expected value.
    const std::vector<std::string> names = {
        "X", "Abc", "Abcd", "Abcdefg", "Abcdefgh", "Abcdefghi", "Abcdefghijklmnop", "Abcdefghijklmnopq"};
    const auto valuesOf = [](const Widths& read) {
        return std::vector<int>{read.X,
                                read.Abc,
                                read.Abcd,
                                read.Abcdefg,
                                read.Abcdefgh,
                                read.Abcdefghi,
                                read.Abcdefghijklmnop,
                                read.Abcdefghijklmnopq};
    };
    for (size_t member = 0; member < names.size(); ++member) {
        for (size_t letter = 0; letter < names[member].size(); ++letter) {
            // Every member in its declared place, one of them misspelt in one letter.
            std::string text = "{";
            for (size_t other = 0; other < names.size(); ++other) {
                std::string name = names[other];
                if (other == member) {
                    name[letter] = '_';
                }
                text += fmt::format("{}\"{}\": {}", other == 0 ? "" : ", ", name, other + 1);
            }
            text += "}";
            std::vector<int> expected;
            // Member n holds n + 1, and the misspelt one stays 0. With "Ab_d" for "Abcd" the
            // values are 1, 2, 0, 4, 5, 6, 7, 8, so a failed match must not disturb the members
            // after it.
            for (size_t other = 0; other < names.size(); ++other) {
                expected.push_back(other == member ? 0 : static_cast<int>(other + 1));
            }
            EXPECT_EQ(valuesOf(Json::Read<Widths>(text, Dialect::Plain)), expected) << text;
        }
    }
}

TEST(Json, ErrorsSayWhere) {
    // The path uses the names as the dialect writes them, with list positions counted from 0. The
    // numbers below lie just outside their types: 256 for uint8, and one below the least int32.
    EXPECT_EQ(ErrorOf<Bag>(R"({"items": [{}, {"panelType": "Pink"}]})"),
              R"(items[1].panelType: "Pink" does not fit Colour)");
    EXPECT_EQ(ErrorOf<Bag>(R"({"hp": 256})"), "hp: 256 does not fit uint8");
    EXPECT_EQ(ErrorOf<Bag>(R"({"items": [{"id": -2147483649}]})"), "items[0].id: -2147483649 does not fit int32");
    EXPECT_EQ(ErrorOf<Bag>(R"({"pcId": null})"), "pcId: null does not fit int64");
    EXPECT_EQ(ErrorOf<Bag>(R"({"counts": {"a": 1.5}})"), "counts.a: 1.5 does not fit int16");
    // A bad key has no path of its own, so the error names the map and quotes the key.
    EXPECT_EQ(ErrorOf<Bag>(R"({"notes": {"one": ""}})"), R"(notes: the key "one" does not fit int32)");
    EXPECT_EQ(ErrorOf<Bag>("{\"hp\": 1,\n  ?}"), "malformed JSON at line 2, column 3");
    EXPECT_EQ(ErrorOf<Bag>(" "), "an empty text does not fit Bag");
    // Nesting is limited, so a hostile depth ends in an error and not in an exhausted stack.
    EXPECT_EQ(ErrorOf<JsonValue>(std::string(100'000, '[') + std::string(100'000, ']')),
              "the JSON text nests more than 64 deep");
}

TEST(Json, OneParserReadsTextAfterTextWhereTheyLieOrCopied) {
    const std::string whole = Json::Write(FullBag());
    // A short text at the start of a string whose spare capacity holds what would spoil it, were it read.
    std::string padded = std::string(R"({"hp": 7})") + std::string(Json::Padding + 30, ']');
    // The text is 9 characters long. Shrinking a string keeps its capacity, so the brackets beyond
    // the terminator are still in memory.
    padded.resize(9);
    ASSERT_GE(padded.capacity() - padded.size(), Json::Padding);

    Json::Parser parser;
    const auto read = [&](const auto& text) {
        Bag bag;
        parser.ReadInto(text, TypeOf<Bag>(), &bag, Dialect::Shared);
        return Json::Write(bag);
    };
    EXPECT_EQ(read(std::string_view(whole)), whole);
    EXPECT_EQ(read(padded), Json::Write(Bag{.HP = 7}));
    Bag bag;
    // The parser that has just failed twice must read the next text as if nothing had happened.
    EXPECT_THROW(parser.ReadInto(std::string("{\"hp\": 1,\n  ?}"), TypeOf<Bag>(), &bag, Dialect::Shared), CodecError);
    EXPECT_THROW(parser.ReadInto(std::string(" "), TypeOf<Bag>(), &bag, Dialect::Shared), CodecError);
    EXPECT_EQ(read(whole), whole);
}

TEST(Json, ThreadsShareTheContracts) {
    const auto roundTrip = [] {
        const std::string text = Json::Write(Tree{.Children = {{}}, .Load = FullBag()});
        EXPECT_EQ(Json::Write(Json::Read<Tree>(text)), text);
    };
    // The jthread joins when it is destroyed, so both round trips have ended before the test does.
    // They overlap so that both threads may need the descriptions of the same types at once.
    const std::jthread other(roundTrip);
    roundTrip();
}

} // namespace
} // namespace Engine
