#pragma once

#include "masterdata/table/RowSearch.h"

#include <stdexcept>
#include <string>

namespace Tamsel {

/// Gives the row back. A model cannot be built without it, so a missing one is a fault of the tables, and throws.
template <class T> Row<T> RequiredRow(Row<T> row, int id) {
    if (!row) {
        throw std::out_of_range("no " + RowTypeName(typeid(T)) + " row for " + std::to_string(id));
    }
    return row;
}

/// The first row with that id in a column, likewise.
template <class T, class Column> Row<T> RequiredRow(const Rows<T>& rows, Column column, int id) {
    return RequiredRow(FirstRow(rows, column, id), id);
}

} // namespace Tamsel
