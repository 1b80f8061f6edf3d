#pragma once

#include "engine/reflect/Enum.h"
#include "util/extensions/DictionaryExtensions.h"

#include <vector>

namespace Tamsel::CategoryTable {

// Lookups in the managers' settings, which are rows with a Category.

template <class Category> [[noreturn]] void ThrowMissing(Category category) {
    throw std::out_of_range("the sound category " + Engine::EnumToString(category) + " has no setting");
}

/// Throws when two rows share a category.
template <class Row> auto ToMap(const std::vector<Row>& rows) {
    std::map<decltype(Row::Category), Row> map;
    for (const Row& row : rows) {
        DictionaryExtensions::AddUnique(map, row.Category, row);
    }
    return map;
}

/// The first row of the category. Throws when there is none.
template <class Row, class Category> const Row& Find(const std::vector<Row>& rows, Category category) {
    const auto found = std::ranges::find(rows, category, &Row::Category);
    if (found == rows.end()) {
        ThrowMissing(category);
    }
    return *found;
}

template <class Row, class Category> const Row& Find(const std::map<Category, Row>& rows, Category category) {
    const auto found = rows.find(category);
    if (found == rows.end()) {
        ThrowMissing(category);
    }
    return found->second;
}

} // namespace Tamsel::CategoryTable
