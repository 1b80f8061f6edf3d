/*
 * Builds the six combat stats from player records or master rows and does arithmetic on them stat
 * by stat. Every operation runs through Combine(), whether it is a sum, a difference or a
 * percentage.
 */
#include "userdata/models/StatusModel.h"

#include "masterdata/character/CharacterRows.h"
#include "userdata/records/OwnedRecords.h"

#include <cmath>
#include <functional>

namespace Tamsel {

namespace {

StatusModel OfRecord(const auto& record) {
    StatusModel status;
    status.Hp = record.Hp;
    status.Atk = record.Atk;
    status.Def = record.Def;
    status.Heal = record.Heal;
    status.CriticalRatio = record.CriticalRatio;
    status.CriticalScale = record.CriticalScale;
    return status;
}

StatusModel OfRow(const auto& row) {
    StatusModel status;
    status.Hp = row.Hp;
    status.Atk = row.Attack;
    status.Def = row.Defance;
    status.Heal = row.Heal;
    status.CriticalRatio = row.CriticalRatio;
    status.CriticalScale = row.CriticalScale;
    return status;
}

// `left` is a copy that becomes the result. The operands keep their order, which matters for
// subtraction and for PercentOf(). A stat missing from this list would keep its left value in all
// three operations.
StatusModel Combine(StatusModel left, const StatusModel& right, auto operation) {
    for (const auto stat : {&StatusModel::Hp, &StatusModel::Atk, &StatusModel::Def, &StatusModel::Heal,
                            &StatusModel::CriticalRatio, &StatusModel::CriticalScale}) {
        left.*stat = operation(left.*stat, right.*stat);
    }
    return left;
}

// In single precision on purpose, although 15 % of 100 comes out as 16: shown stats and combat power follow it.
int PercentOf(int base, int percentage) {
    // 0.15f lies slightly above 0.15, so 100 times it lands just over 15 and is rounded up to 16.
    // 25 % is exact: 101 gives 25.25, hence 26, and 100 gives 25.
    return static_cast<int>(std::ceil(static_cast<float>(base) * (static_cast<float>(percentage) / 100.0f)));
}

} // namespace

StatusModel::StatusModel(const UserCharacter& character) : StatusModel(OfRecord(character)) {}
StatusModel::StatusModel(const UserEquipItem& equipment) : StatusModel(OfRecord(equipment)) {}
StatusModel::StatusModel(const PlayerCharacterMaster& master) : StatusModel(OfRow(master)) {}
StatusModel::StatusModel(const StanceStatusMaster& percentages) : StatusModel(OfRow(percentages)) {}

// `base` goes on the left because PercentOf() takes the base first and the percentage second.
StatusModel::StatusModel(const StanceStatusMaster& percentages, const StatusModel& base)
    : StatusModel(Combine(base, OfRow(percentages), PercentOf)) {}

StatusModel StatusModel::operator+(const StatusModel& other) const {
    return Combine(*this, other, std::plus());
}

StatusModel StatusModel::operator-(const StatusModel& other) const {
    return Combine(*this, other, std::minus());
}

} // namespace Tamsel
