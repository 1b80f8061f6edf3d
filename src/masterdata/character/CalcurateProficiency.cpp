/*
 * Converts proficiency points to a level with a fraction and back, by interpolating in a straight
 * line between two rows of the proficiency table. Both directions get those rows from one shared
 * search and differ in the test they hand to it and in what they return when nothing is found.
 */
#include "masterdata/character/CalcurateProficiency.h"

#include "masterdata/MasterManager.h"
#include "masterdata/character/ProficiencyMasterItem.h"
#include "masterdata/table/RowSearch.h"

#include <cmath>

namespace Tamsel::CalcurateProficiency {

namespace {

/// A level that has been reached and the one after it. Either may be null.
struct Span {
    Row<ProficiencyMaster> reached;
    Row<ProficiencyMaster> next;
};

// Among the rows that pass the test the highest Exp wins, and the later row on a tie. Both ends
// stay null when there are no tables or no row passes.
Span FindSpan(auto isReached) {
    Span span;
    const auto tables = MasterManager::Current().ProficiencyMasterItems;
    if (!tables) {
        return span;
    }
    for (const Row<ProficiencyMaster>& row : tables->ProficiencyMaster) {
        if (isReached(*row) && (!span.reached || row->Exp >= span.reached->Exp)) {
            span.reached = row;
        }
    }
    if (span.reached) {
        span.next = FirstRow(tables->ProficiencyMaster, &ProficiencyMaster::Level, span.reached->Level + 1);
    }
    return span;
}

} // namespace

float Value2Level(int value) {
    const auto [reached, next] = FindSpan([&](const ProficiencyMaster& row) { return row.Exp <= value; });
    if (value <= 0 || !reached) {
        return 1;
    }
    const auto level = static_cast<float>(reached->Level);
    // With no higher row there is nothing to interpolate towards, and equal Exp would divide by
    // zero.
    if (!next || next->Exp == reached->Exp) {
        return level;
    }
    // With level 2 at 100 points and level 3 at 300, 150 points give 2 + 50 / 200 = 2.25.
    return level + static_cast<float>(value - reached->Exp) / static_cast<float>(next->Exp - reached->Exp);
}

int Level2Value(float level) {
    const auto [reached, next] = FindSpan([&](const ProficiencyMaster& row) { return row.Level <= level; });
    if (level <= 0 || !reached) {
        return 0;
    }
    if (!next) {
        return reached->Exp;
    }
    // The same rows turn 2.25 back into 100 + 200 * 0.25 = 150.
    const float earned = static_cast<float>(next->Exp - reached->Exp) * (level - std::floor(level));
    return static_cast<int>(std::nearbyint(static_cast<float>(reached->Exp) + earned));
}

} // namespace Tamsel::CalcurateProficiency
