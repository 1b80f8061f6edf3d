/*
 * Turns the content's documents into typed rows and writes those rows out as the JSON of master
 * records. The constructor sets up an empty table for each field of the master groups, Add fills
 * them, and the record methods only read them, so a record holds just what was added before it was
 * asked for. Each entry goes through a recursion that gathers cells, column names and variables
 * from the entries around it. Where no `rows` are nested, it ends in a row built through the
 * reflected row type.
 */
#include "pack/tables/TableSet.h"

#include "engine/codec/Json.h"
#include "engine/format/Strings.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/loading/MasterGroupType.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/skill/EnemySkillMasterItem.h"
#include "masterdata/table/MasterNameAttribute.h"
#include "pack/nodes/Variables.h"
#include "pack/tables/Formula.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace Tamsel;

// Unless a row says otherwise, whatever has a period is open.
constexpr const char* LongAgo = "2020-01-01T00:00:00+00:00";
constexpr const char* FarAhead = "2099-12-31T00:00:00+00:00";

// Names and aliases match in any case, and the first column that fits wins. `where` only lends the
// refusal its place.
const FieldInfo& ColumnOf(const TypeInfo& rowType, const std::string& name, const Doc& where) {
    const auto isName = [&](const std::string& candidate) { return Strings::EqualsIgnoreCase(candidate, name); };
    for (const FieldInfo& column : rowType.fields) {
        if (isName(column.name) || std::ranges::any_of(column.aliases, isName)) {
            return column;
        }
    }
    where.Refuse("{} has no column {}", rowType.name, name);
}

// `value` must point to an object of the very type that `type` describes, because the pointer
// itself carries no type.
void ReadCell(const Doc& cell, const TypeInfo& type, void* value) {
    if (type.kind == TypeKind::String) {
        *static_cast<std::string*>(value) = cell.Text();
    } else if (type.kind == TypeKind::Bool) {
        *static_cast<bool*>(value) = cell.Bool();
    } else if (type.kind == TypeKind::Textual) {
        if (!type.fromText(value, cell.Text())) {
            cell.Refuse("'{}' is no date", cell.Text());
        }
    } else {
        // An enumeration takes the name of a member or a number; everything else goes through
        // EvaluateInteger.
        const bool isName = type.enumeration && !cell.IsNumber();
        const auto number = isName ? type.enumeration->ValueOf(cell.Text(), true) : EvaluateInteger(cell);
        // A number outside the column's range is refused here, before SetInteger stores it.
        if (!number || !type.Holds(*number)) {
            cell.Refuse("'{}' does not fit {}", cell.Text(), type.name);
        }
        type.SetInteger(value, *number);
    }
}

std::shared_ptr<void> ReadRow(const Doc& cells, const TypeInfo& rowType) {
    const std::shared_ptr<void> row = rowType.make();
    // The defaults go in before the cells, so a written cell replaces its default. A textual
    // column named `ToDate` starts in 2099, one named `FromDate` in 2020.
    for (const FieldInfo& column : rowType.fields) {
        if (column.type().kind == TypeKind::Textual) {
            column.type().fromText(column.In(row.get()), column.name.starts_with("To") ? FarAhead : LongAgo);
        }
    }
    for (const auto& [name, cell] : cells.Entries()) {
        const FieldInfo& column = ColumnOf(rowType, name, cell);
        // A null cell keeps the default, but its name must still be that of a column.
        if (cell) {
            ReadCell(cell, column.type(), column.In(row.get()));
        }
    }
    return row;
}

/// What the entries around an entry have said.
struct Surroundings {
    // Cells and variables start as empty maps for the entries to merge into, while no columns are
    // known until an entry names some.
    Doc cells = Doc::Map();
    Doc columns;
    Doc variables = Doc::Map();
};

Doc NameCells(const Doc& values, const Doc& columns) {
    // Fewer values are fine: with the columns Id, Name and Cost, `[7, Fire]` sets Id and Name and
    // leaves Cost to the surrounding entries or its default.
    if (values.Items().size() > columns.Items().size()) {
        values.Refuse("this row has more values than `columns` has names");
    }
    Doc cells = Doc::Map().At(values.Where());
    for (size_t index = 0; index < values.Items().size(); ++index) {
        cells.Set(columns.Items()[index].Text(), values.Items()[index]);
    }
    return cells;
}

/// The variables of each round of a `repeat`.
std::vector<Doc> RoundsOf(const Doc& repeat) {
    constexpr int64_t MostRounds = 10'000;
    // A list gives a round per item, anything else is the number of rounds: `3` gives i = 0, 1, 2
    // and n = 1, 2, 3. Zero makes no rows. The limit counts a single `repeat`, so nested ones
    // multiply.
    const int64_t count = repeat.IsList() ? std::ssize(repeat.Items()) : EvaluateInteger(repeat);
    if (count < 0 || count > MostRounds) {
        repeat.Refuse("a row can be repeated up to {} times", MostRounds);
    }
    std::vector<Doc> rounds;
    for (int64_t index = 0; index < count; ++index) {
        // The reference is good for this round only, since the next emplace_back may move the
        // elements.
        Doc& variables = rounds.emplace_back(Doc::Map({{"i", index}, {"n", index + 1}}));
        if (repeat.IsList()) {
            const Doc& item = repeat.Items()[index];
            // The keys of a map become variables themselves; any other item is reached as `item`.
            variables = variables.MergedWith(item.IsMap() ? item : Doc::Map({{"item", item}}));
        }
    }
    return rounds;
}

// `around` is taken by value, so what an entry adds reaches the entries nested in it but not its
// siblings.
void AddEntry(TableSet::Table& table, Doc entry, Surroundings around, bool isIntroductionOnly) {
    if (entry.IsList()) {
        entry = NameCells(entry, around.columns);
    }
    // Taken out before the recursion, so that the inner call goes on to the rest of the entry. The
    // value may itself use variables of outer rounds. A `repeat` of 2 around a row with a `repeat`
    // of 3 makes 6 rows.
    if (const Doc repeat = entry.Take("repeat")) {
        for (const Doc& variables : RoundsOf(Substitute(repeat, around.variables))) {
            AddEntry(table, entry, {around.cells, around.columns, around.variables.MergedWith(variables)},
                     isIntroductionOnly);
        }
        return;
    }
    if (const Doc columns = entry.Take("columns")) {
        around.columns = columns;
    }
    // Taken out before the substitution, because nested rows may use variables that only their own
    // `repeat` defines, and because `rows` is no cell.
    const Doc rows = entry.Take("rows");
    around.cells = around.cells.MergedWith(Substitute(entry, around.variables));
    if (!rows) {
        table.rows.push_back({ReadRow(around.cells, *table.rowType), entry.Where(), isIntroductionOnly});
    }
    for (const Doc& row : rows.Items()) {
        AddEntry(table, row, around, isIntroductionOnly);
    }
}

std::string JsonOf(const TableSet::Table& table, bool withIntroductionOnly) {
    std::vector<std::string> rows;
    for (const TableSet::Row& row : table.rows) {
        if (row.isIntroductionOnly && !withIntroductionOnly) {
            continue;
        }
        rows.push_back(Json::Write(*table.rowType, row.value.get(), Json::Dialect::Shared));
    }
    return "[" + Strings::Join(rows, ",") + "]";
}

} // namespace

std::string TableSet::Table::KeyOf(const Row& row, std::span<const std::string> columns) const {
    std::vector<std::string> values;
    for (const std::string& columnName : columns) {
        const FieldInfo& column = ColumnOf(*rowType, columnName, {});
        const TypeInfo& type = column.type();
        const void* value = column.In(row.value.get());
        if (type.kind == TypeKind::String) {
            values.push_back(*static_cast<const std::string*>(value));
        } else {
            const std::string_view member = type.enumeration ? type.enumeration->NameOf(type.GetInteger(value)) : "";
            // Plain integers and enumeration values without a member are written as digits, so the
            // string Fire and the integer 3 give the key `Fire 3`.
            values.push_back(member.empty() ? std::to_string(type.GetInteger(value)) : std::string(member));
        }
    }
    return Strings::Join(values, " ");
}

TableSet::TableSet() {
    std::vector<MasterGroupType> groups = MasterGroupType::All();
    groups.push_back(MasterGroupType::Of(typeid(ServerMasterItem)));
    for (const MasterGroupType& group : groups) {
        for (const FieldInfo& table : group.tables.fields) {
            const TypeInfo& rowType = table.type().element().element();
            _tables.push_back({TableNameOf(table), RecordKeyOf(table), group.tables.cppType, &rowType, {}});
        }
    }
}

void TableSet::Add(const Doc& file, bool isIntroductionOnly) {
    for (const auto& [name, entries] : file.Entries()) {
        // Unlike the name of a column, that of a table must match in case.
        const auto table = std::ranges::find(_tables, name, &Table::name);
        if (table == _tables.end()) {
            entries.Refuse("there is no table {}", name);
        }
        // A single row may be written as a map without a list around it. Each entry starts with
        // empty surroundings, so nothing carries over from the one before.
        for (const Doc& entry : entries.IsMap() ? std::vector<Doc>(1, entries) : entries.Items()) {
            AddEntry(*table, entry, {}, isIntroductionOnly);
        }
    }
}

const TableSet::Table& TableSet::operator[](std::string_view name) const {
    const auto table = std::ranges::find(_tables, name, &Table::name);
    if (table == _tables.end()) {
        throw std::logic_error(fmt::format("there is no table {}", name));
    }
    return *table;
}

MasterItem TableSet::ClientRecord() const {
    return RecordOf([](const std::type_info& group) { return group != typeid(ServerMasterItem); }, false);
}

MasterItem TableSet::IntroductionRecord() const {
    return RecordOf(
        [](const std::type_info& group) {
            // The ordinary rows of these groups are included too, next to those written for the
            // introduction.
            return group == typeid(PCMasterItem) || group == typeid(QuestMasterItem) ||
                   group == typeid(EnemyMasterItem) || group == typeid(EnemySkillMasterItem) ||
                   group == typeid(PanelMasterItem) || group == typeid(BattleMasterItem);
        },
        true);
}

MasterItem TableSet::ServerRecord() const {
    return RecordOf([](const std::type_info& group) { return group == typeid(ServerMasterItem); }, false);
}

// `includes` is a plain function pointer, so a lambda passed here cannot capture anything.
MasterItem TableSet::RecordOf(bool (*includes)(const std::type_info& group), bool withIntroductionOnly) const {
    MasterItem record;
    for (const Table& table : _tables) {
        if (includes(*table.group)) {
            record.MasterByType[table.recordKey] = JsonOf(table, withIntroductionOnly);
        }
    }
    // Above 0, and short enough for the version dialog.
    constexpr size_t RevisionCount = 999'999'999;
    // The record is encoded before its revision is set, so the number depends on the tables alone.
    // A remainder of 0 gives 1, and 999'999'998 gives 999'999'999.
    record.Revision = static_cast<int64_t>(std::hash<std::string>()(record.Encode()) % RevisionCount + 1);
    return record;
}

} // namespace Pack
