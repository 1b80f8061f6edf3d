/*
 * Supplies the values that a detail panel shows for one owned piece, found by its unique id. The
 * name comes from the item's master row, looked up once in the constructor, while stats, limit
 * break and ability are read from the status pack on each call. A missing row or pack gives an
 * empty name, zero or null, so the panel can still be drawn.
 */
#include "outgame/equipment/change/EquipmentDetailModels.h"

#include "masterdata/MasterManager.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "userdata/status/StatusUIEquipParamPack.h"

namespace Tamsel::Equip {

// The base is constructed before _master, so its ItemID can already be used for the lookup. The
// master tables must be loaded by then, since the row is not looked up again later.
EquipmentDetailModel::EquipmentDetailModel(int64_t uniqueId)
    : PossessionEquipment(uniqueId), _master((*MasterManager::Current().ItemsItem)[PossessionEquipment::ItemID()]) {
    if (!_master) {
        Log::Warning("equipment {} has no item row; its panel shows no name", Id());
    }
}

std::string EquipmentDetailModel::Name() const {
    return _master ? _master->Name : std::string();
}

namespace {

/// Zero when the piece has no pack.
template <class Read> int FromPack(const IEquipment& equipment, Read read) {
    // The local pointer keeps the pack alive while it is read. Without a pack the reader is not
    // called, so Hp, for example, gives 0.
    const std::shared_ptr<StatusUIEquipParamPack> pack = equipment.StatusParamPack();
    return pack ? read(*pack) : 0;
}

} // namespace

int EquipmentDetailModel::Hp() const {
    return FromPack(*this, [](const StatusUIEquipParamPack& pack) { return pack.Hp(); });
}

int EquipmentDetailModel::Atk() const {
    return FromPack(*this, [](const StatusUIEquipParamPack& pack) { return pack.Atk(); });
}

int EquipmentDetailModel::Def() const {
    return FromPack(*this, [](const StatusUIEquipParamPack& pack) { return pack.Def(); });
}

int EquipmentDetailModel::Heal() const {
    return FromPack(*this, [](const StatusUIEquipParamPack& pack) { return pack.Heal(); });
}

int EquipmentDetailModel::CriticalRatio() const {
    return FromPack(*this, [](const StatusUIEquipParamPack& pack) { return pack.CR(); });
}

int EquipmentDetailModel::CriticalScale() const {
    return FromPack(*this, [](const StatusUIEquipParamPack& pack) { return pack.CRD(); });
}

int EquipmentDetailModel::CombatPower() const {
    return FromPack(*this, [](const StatusUIEquipParamPack& pack) { return pack.Combat(); });
}

int EquipmentDetailModel::LimitBreak() const {
    return FromPack(*this, [](const StatusUIEquipParamPack& pack) { return pack.LimitBreak(); });
}

// Reads the pack directly because FromPack returns only an int. A null result, from a missing pack
// or a piece without an ability, makes the panel show its no-ability node.
std::shared_ptr<Battle::Combat::AbilityData> EquipmentDetailModel::Ability() const {
    const std::shared_ptr<StatusUIEquipParamPack> pack = StatusParamPack();
    return pack ? pack->AbilityData() : nullptr;
}

} // namespace Tamsel::Equip
