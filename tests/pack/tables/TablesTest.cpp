/*
 * Reads small YAML documents into a TableSet and checks the rows that come out, the refusals that
 * mistakes bring and the record each row reaches. Documents are added one after another, CheckRows
 * then looks at the references between rows, and ClientRecord and IntroductionRecord give the
 * tables as JSON text. RefusalOf does the first two steps for one document and turns a thrown
 * Refusal into text.
 */
#include "pack/tables/TableRules.h"

#include <gmock/gmock.h>

namespace Pack {
namespace {

// Parse, Add and CheckRows all run inside the try, so a mistake may come to light in any of them.
// A document without one gives an empty string, which fails every case below.
std::string RefusalOf(std::string_view yaml) {
    try {
        TableSet tables;
        tables.Add(Doc::Parse(yaml, "t"));
        CheckRows(tables);
        return {};
    } catch (const Refusal& refusal) {
        return refusal.place.ToText() + ": " + refusal.what();
    }
}

TEST(PackTablesTest, RowsShareRepeatAndWorkOutTheirColumns) {
    TableSet tables;
    tables.Add(Doc::Parse(R"(
ProficiencyMaster:
  repeat: [{id: 4}, {id: 5}]
  Id: $id
  columns: [Level, Exp]
  rows: [[9], {repeat: 2, Level: $n, Exp: "=$id * (10 + $i) - 7/2"}])"));
    // Taken before the second Add, so that the comparison below shows that new rows change it.
    const int64_t revision = tables.ClientRecord().Revision;
    tables.Add(Doc::Parse("{ProficiencyMaster: {Id: 6}, ShopMaster: {ShopId: 1}}"));

    const TableSet::Table& table = tables["ProficiencyMaster"];
    std::vector<std::string> rows;
    for (const TableSet::Row& row : table.rows) {
        rows.push_back(table.KeyOf(row, std::vector<std::string>{"Id", "Level", "Exp"}));
    }
    // $i counts from 0 and $n from 1: for id 4 the repeated rows give 4 * 10 less 7/2, stored as
    // 37, and 4 * 11 less 7/2, stored as 41. Columns left out are 0, as in row 6.
    EXPECT_THAT(rows, testing::ElementsAre("4 9 0", "4 1 37", "4 2 41", "5 9 0", "5 1 47", "5 2 52", "6 0 0"));
    EXPECT_THAT(tables.ClientRecord().MasterByType.at("shopMaster"), testing::HasSubstr("\"to\":\"2099-"));
    EXPECT_NE(tables.ClientRecord().Revision, revision);
    EXPECT_FALSE(tables.ClientRecord().MasterByType.contains("gachaPrizeSetMaster"));
}

TEST(PackTablesTest, MistakesAreRefusedWithTheirLine) {
    // The place is that of the faulty row: of two rows with MonsterId 3 the second, at t:3, is
    // refused, and the first is named beside it.
    const std::pair<const char*, const char*> cases[] = {
        {"Monsters: []", "t:1: there is no table Monsters"},
        {"MonsterMaster:\n- {Nmae: x}", "t:2: RefMonsterMaster has no column Nmae"},
        {"MonsterMaster: {Size: 256}", "t:1: '256' does not fit uint8"},
        {"EnemyMaster: {Element: Yellow}", "t:1: 'Yellow' does not fit Element"},
        {"EnemyMaster: {Hp: =(2+}", "t:1: '=(2+' cannot be worked out"},
        {"EnemyMaster: {Hp: =2/0}", "t:1: '=2/0' cannot be worked out"},
        {"MonsterMaster:\n- {MonsterId: 3}\n- {MonsterId: 3}", "t:3: MonsterMaster has a row 3 already, at t:2"},
        {"EnemyMaster:\n- {EnemyId: 1}\n- {MonsterId: 3}", "t:3: EnemyMaster MonsterId: MonsterMaster has no row 3"},
        {"QuestMaster: {GroupId: 1, StageId: 2}", "t:1: QuestMaster GroupId StageId: StageMaster has no row 1 2"},
        {"ShopMaster: {PaymentItemCategory: Gem, PaymentItemId: 5}", "there is no item Gem 5"},
    };
    for (const auto& [yaml, refusal] : cases) {
        // Only the end is compared, as the last case leaves its place out.
        EXPECT_THAT(RefusalOf(yaml), testing::EndsWith(refusal));
    }
}

TEST(PackTablesTest, RowsForTheIntroductionReachItsRecordAlone) {
    TableSet tables;
    tables.Add(Doc::Parse("{QuestBGMaster: {BGId: 1, Name: Meadow}, MonsterMaster: {MonsterId: 1}}"));
    // The true passed with this document marks its rows as the introduction's. The background and
    // the monster they name are ordinary rows from the first document.
    tables.Add(Doc::Parse(R"(
QuestMaster: {GroupId: 0, StageId: 0, QuestId: 0, BG: 1, Name: Opening}
WaveMaster: {WaveId: 0, WaveCount: 1, SerialNumber: 1, EnemyId: 90}
EnemyMaster: {EnemyId: 90, ModeId: 1, MonsterId: 1})"),
               true);
    EXPECT_NO_THROW(CheckRows(tables)) << "a row for the introduction may name any other";

    const auto client = tables.ClientRecord().MasterByType;
    const auto introduction = tables.IntroductionRecord().MasterByType;
    EXPECT_THAT(introduction.at("questMaster"), testing::HasSubstr("Opening"));
    EXPECT_THAT(introduction.at("enemyMaster"), testing::HasSubstr("\"enemyId\":90"));
    EXPECT_THAT(introduction.at("questBGMaster"), testing::HasSubstr("Meadow"));
    EXPECT_EQ(client.at("questMaster"), "[]");
    EXPECT_EQ(client.at("enemyMaster"), "[]");
    EXPECT_THAT(client.at("questBGMaster"), testing::HasSubstr("Meadow"));

    // The other records do not carry what the introduction alone has.
    tables.Add(Doc::Parse("WaveMaster: {WaveId: 5, WaveCount: 1, SerialNumber: 1, EnemyId: 90}"));
    EXPECT_THROW(CheckRows(tables), Refusal);
}

} // namespace
} // namespace Pack
