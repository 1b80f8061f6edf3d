#pragma once

#include "masterdata/MasterGroup.h"
#include "masterdata/loading/MasterItem.h"

namespace Testing {

// Master tables for tests. Rows are written as in content/tables, but may name rows that are not there.

Tamsel::MasterItem MasterRecordOf(std::string_view yaml);

/// Every group, with these rows alone. Needs no running engine.
Tamsel::MasterGroup MastersOf(std::string_view yaml);

/// Makes these rows the running game's loaded set.
void UseMasters(std::string_view yaml);

/// Makes the sample's tables the running game's loaded set, and hands their texts to the text store if there is one.
void UsePackedMasters();

} // namespace Testing
