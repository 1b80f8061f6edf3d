/*
 * Works out a piece of equipment's stats at a chosen level without the player owning it. Init
 * finds the master rows, the tier's band of levels and the ability, and must return true before
 * the results mean anything. SetLevel then interpolates between the two bounding rows into
 * Emulater.Status, which the getters read.
 */
#include "outgame/characters/status/StatusUIEquipEmulater.h"

#include "masterdata/MasterManager.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/managers/MasterDataManager.h"

#include <cmath>

namespace Tamsel::Status {
namespace {

/// A status row whose range is 1 is the lowest level of its tier; any other is its cap.
constexpr uint8_t LowerBound = 1;

/// The later tier wins; of one tier the row met first.
template <class T> void KeepHighest(Row<T>& kept, const Row<T>& row) {
    if (!kept || row->LimitBreak > kept->LimitBreak) {
        kept = row;
    }
}

} // namespace

void StatusUIEquipEmulater::LevelState::Init(Row<EquipItemStatusMaster> bstatus, Row<EquipItemStatusMaster> ustatus,
                                             int minLevel, int maxLevel) {
    Buttom = std::move(bstatus);
    Upper = std::move(ustatus);
    MinLevel = minLevel;
    MaxLevel = maxLevel;
    // -1 means that no level has been set since; Level() reports it as it is.
    LevelSetted = -1;
}

void StatusUIEquipEmulater::LevelState::Clear() {
    Buttom = nullptr;
    Upper = nullptr;
    Status = EquipItemStatusMaster{};
    MinLevel = 1;
    MaxLevel = 1;
    LevelSetted = -1;
}

void StatusUIEquipEmulater::LevelState::SetLevel(int level) {
    // Without both bounds the former stats and LevelSetted stay untouched.
    if (!Buttom || !Upper || MaxLevel < 1) {
        return;
    }
    // The emulater's Init turns away a band whose two ends are equal, so the span it leaves here
    // is not zero.
    const double span = static_cast<double>(MaxLevel - MinLevel);
    const double x = std::clamp(static_cast<double>(level - MinLevel) / span, 0.0, 1.0);
    const auto between = [x](int16_t low, int16_t high) {
        // Halfway through a band, 100 to 205 gives floor(52.5) + 100 = 152, and 100 to 95 gives
        // floor(-2.5) + 100 = 97.
        return static_cast<int16_t>(static_cast<int>(std::floor(x * (high - low))) + low);
    };
    Status.Attack = between(Buttom->Attack, Upper->Attack);
    Status.Hp = between(Buttom->Hp, Upper->Hp);
    Status.Heal = between(Buttom->Heal, Upper->Heal);
    Status.Defance = between(Buttom->Defance, Upper->Defance);
    Status.CriticalRatio = between(Buttom->CriticalRatio, Upper->CriticalRatio);
    Status.CriticalScale = between(Buttom->CriticalScale, Upper->CriticalScale);
    // Keeps the level as asked for, even where the stats were clamped to an end of the band.
    LevelSetted = level;
}

bool StatusUIEquipEmulater::Init(int equipId, int limtBreak) {
    const auto items = MasterManager::Current().ItemsItem;
    ItemID = ItemID::Equipment(equipId);
    ItemMaster = MasterDataManager::Instance().ItemMaster()[ItemID];
    if (!ItemMaster || !items) {
        return false;
    }
    EquipMaster = items->GetEquipItem(equipId);
    if (!EquipMaster) {
        return false;
    }
    _limitBreak = limtBreak;
    _limitLevel = static_cast<uint8_t>(items->GetLimitLevel(limtBreak));
    // Tiers 0 and 1 start at level 1; from tier 2 on, a band starts at the cap of the tier before.
    const int lowest = static_cast<uint8_t>(limtBreak) >= 2 ? items->GetLimitLevel(limtBreak - 1) : 1;
    if (lowest == _limitLevel) {
        return false;
    }
    Emulater.Clear();
    Row<EquipItemStatusMaster> lower;
    Row<EquipItemStatusMaster> upper;
    for (const auto& row : items->EquipStatus()) {
        // Rows of later tiers are passed over, so each bound comes from the highest tier already
        // reached.
        if (row->EquipItemId != equipId || row->LimitBreak > limtBreak) {
            continue;
        }
        KeepHighest(row->ValueRange == LowerBound ? lower : upper, row);
    }
    // Interpolating needs both ends from one tier; a lone or mismatched bound ends the preview.
    if (!lower || !upper || lower->LimitBreak != upper->LimitBreak) {
        return false;
    }
    Emulater.Init(lower, upper, lowest, _limitLevel);
    Ability = nullptr;
    for (const auto& row : items->EquipAbilitys()) {
        // An ability gained at an earlier tier carries on until a later row replaces it.
        if (row->EquipItemId == equipId && row->LimitBreak <= limtBreak) {
            KeepHighest(Ability, row);
        }
    }
    return true;
}

void StatusUIEquipEmulater::DoAbilityID(const AbilityVisitor& func) const {
    if (Ability) {
        func(Ability->AbilityId, static_cast<uint8_t>(Ability->Level), false);
    }
}

} // namespace Tamsel::Status
