#pragma once

#include "masterdata/character/ProficiencyRows.h"
#include "masterdata/table/Rows.h"

#include <optional>

namespace Tamsel {

/// Where a character's proficiency points put it on its curve, and what that has unlocked.
class ProficiencyModel {
public:
    static constexpr int AnyValue = -1;

    /// An id below 1 stands for no curve.
    ProficiencyModel(int id, int points);

    /// By ascending Exp.
    const Rows<ProficiencyMaster>& Masters() const { return _masters; }
    int16_t Id() const { return _id; }

    /// The points earned within this level, and the points that the level spans.
    int Current() const { return _current; }
    int Max() const { return _max; }
    int Level() const { return _level; }

    /// There is no further level.
    bool Limit() const { return _max == 0; }

    bool Acquired(int effectId) const;

    /// Of the first effect in the table that fits.
    bool Acquired(ProficiencyCategory category, int value1 = AnyValue,
                  const std::optional<std::string>& value2 = {}) const;

private:
    Rows<ProficiencyMaster> _masters;
    int16_t _id = 0;
    int _current = 0;
    int _max = 0;
    int _level = 0;
};

} // namespace Tamsel
