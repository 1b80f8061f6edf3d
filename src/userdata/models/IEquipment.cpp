/*
 * Reads the worn state and the stats from the record that a subclass supplies through Entity(),
 * and treats a null record as an empty slot.
 */
#include "userdata/models/IEquipment.h"

#include "userdata/status/StatusUIEquipParamPack.h"

namespace Tamsel {

bool IEquipment::IsEquipped() const {
    const auto record = Entity();
    return record && record->EquipedCharaID > 0;
}

StatusModel IEquipment::Status() const {
    const auto record = Entity();
    return record ? StatusModel(*record) : StatusModel::zero;
}

std::shared_ptr<StatusUIEquipParamPack> IEquipment::StatusParamPack() const {
    if (!_statusParamPack) {
        _statusParamPack = StatusUIEquipParamPack::Create(Entity());
    }
    return _statusParamPack;
}

// A null record leaves the default empty item ID and a null ability. Otherwise the ability shares
// this very record.
SupportEquipment::SupportEquipment(std::shared_ptr<UserEquipItem> equipment) : _entity(std::move(equipment)) {
    if (!_entity) {
        return;
    }
    _itemId = ItemID::Equipment(_entity->EquipID);
    if (_entity->HasAbility()) {
        _ability = std::make_shared<SupportEquipAbilityModel>(_entity->Ability->AbilityId, _entity);
    }
}

} // namespace Tamsel
