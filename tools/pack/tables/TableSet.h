#pragma once

#include "engine/reflect/TypeInfo.h"
#include "masterdata/loading/MasterItem.h"
#include "pack/core/Doc.h"

#include <span>

namespace Pack {

/// The rows of every master table, gathered from the files under content/tables.
class TableSet {
public:
    /// A row and the place where it is written.
    struct Row {
        std::shared_ptr<void> value;
        Place place;

        /// Written for the introduction's battle, whose record alone carries it.
        bool isIntroductionOnly = false;
    };

    struct Table {
        std::string name;
        std::string recordKey;
        const std::type_info* group;
        const Engine::TypeInfo* rowType;
        std::vector<Row> rows;

        /// The values of some columns, with spaces between them; enumerations by name.
        std::string KeyOf(const Row& row, std::span<const std::string> columns) const;
    };

    TableSet();

    /// Appends the rows of one file: a map from the names of tables to their rows. Rows only for the introduction's
    /// battle go into its record alone.
    void Add(const Doc& file, bool isIntroductionOnly = false);

    const std::vector<Table>& Tables() const { return _tables; }
    const Table& operator[](std::string_view name) const;

    // The revision of each follows from its rows.
    Tamsel::MasterItem ClientRecord() const;
    Tamsel::MasterItem IntroductionRecord() const;
    Tamsel::MasterItem ServerRecord() const;

private:
    Tamsel::MasterItem RecordOf(bool (*includes)(const std::type_info& group), bool withIntroductionOnly) const;

    std::vector<Table> _tables;
};

} // namespace Pack
