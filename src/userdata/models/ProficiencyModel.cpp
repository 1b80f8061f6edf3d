/*
 * Places a number of points on one proficiency curve and keeps the level reached, the progress
 * within it and the rows of the curve. Acquired then answers from those rows which effects the
 * level has opened.
 */
#include "userdata/models/ProficiencyModel.h"

#include "masterdata/MasterManager.h"
#include "masterdata/character/ProficiencyMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/models/RequiredRow.h"

#include <algorithm>

namespace Tamsel {

ProficiencyModel::ProficiencyModel(int id, int points) {
    // Without a curve there are no rows and all numbers stay 0, so Limit() is true and nothing is
    // acquired.
    if (id < 1) {
        return;
    }
    _id = static_cast<int16_t>(id);
    _masters =
        RowsWhere(MasterManager::Current().ProficiencyMasterItems->ProficiencyMaster, &ProficiencyMaster::Id, id);
    // The binary search below needs ascending Exp. Among rows with equal Exp the later one in the
    // table is the one reached.
    std::ranges::stable_sort(_masters, {}, &ProficiencyMaster::Exp);
    Row<ProficiencyMaster> reached = RequiredRow(_masters, &ProficiencyMaster::Id, id);
    // The first row that costs more than the points. With Exp 0, 100 and 250, 130 points reach the
    // row at 100, giving 30 of 150; 300 points reach the last row, giving 50 and a _max of 0.
    const auto next = std::ranges::upper_bound(_masters, points, {}, &ProficiencyMaster::Exp);
    if (next != _masters.begin()) {
        reached = *std::prev(next);
    }
    _current = points - reached->Exp;
    _max = next == _masters.end() ? 0 : (*next)->Exp - reached->Exp;
    _level = reached->Level;
}

bool ProficiencyModel::Acquired(int effectId) const {
    return std::ranges::any_of(_masters,
                               [&](const auto& row) { return row->Level <= _level && row->EffectId == effectId; });
}

bool ProficiencyModel::Acquired(ProficiencyCategory category, int value1,
                                const std::optional<std::string>& value2) const {
    const auto fits = [&](const ProficiencyEffectMaster& row) {
        return row.ProficiencyCategory == category && (value1 == AnyValue || row.Value1 == value1) &&
               (!value2 || row.Value2 == *value2);
    };
    // Just the first fitting effect is tested, even if a later one that fits has been acquired.
    const auto effect = FirstRow(MasterManager::Current().ProficiencyMasterItems->ProficiencyEffectMaster, fits);
    return effect && Acquired(effect->EffectId);
}

} // namespace Tamsel
