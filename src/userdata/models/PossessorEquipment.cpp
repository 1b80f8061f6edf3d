#include "userdata/models/PossessorEquipment.h"

#include "userdata/UserData.h"

#include <algorithm>

namespace Tamsel {

namespace {

PerRun<std::optional<PossessorEquipment>> instance;

} // namespace

PossessorEquipment& PossessorEquipment::Instance() {
    return *instance ? **instance : instance->emplace();
}

void PossessorEquipment::Dispose() {
    instance->reset();
}

std::shared_ptr<PossessionEquipment> PossessorEquipment::Find(int64_t uniqueId) const {
    const auto found = std::ranges::find(_equipments, uniqueId, &PossessionEquipment::UniqueId);
    return found == _equipments.end() ? nullptr : *found;
}

std::shared_ptr<IEquipment> PossessorEquipment::GetOrEmpty(int characterId) const {
    for (const auto& equipment : _equipments) {
        if (equipment->Entity()->EquipedCharaID == characterId && equipment->Owner()) {
            return equipment;
        }
    }
    return std::make_shared<EmptyEquipment>();
}

void PossessorEquipment::Reset() {
    _equipments.clear();
    if (const std::shared_ptr<UserData> player = UserData::Current()) {
        for (const int64_t uniqueId : player->HasEquips().GetKeys()) {
            _equipments.push_back(std::make_shared<PossessionEquipment>(uniqueId));
        }
    }
}

void PossessorEquipment::Refresh() {
    std::ranges::for_each(_equipments, &PossessionEquipment::Refresh);
}

} // namespace Tamsel
