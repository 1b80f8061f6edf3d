/*
 * Holds the equipment a character wears, as entries that also count towards the wearer's total.
 * Init has to run first: until then there are no entries, so binding does nothing and the walks
 * find nothing. The walks go through GetEquips, which includes unbound entries.
 */
#include "userdata/status/StatusUIEquiSlotPack.h"

namespace Tamsel {

void StatusUIEquiSlotPack::Init(IncreaseUnitStatus& linkUnion) {
    for (auto& entry : Equips) {
        entry = std::make_shared<IncreaseEquipStatus>();
        // Hands over the same pointer the slot keeps, so a later SetItem changes the total. A
        // second Init would leave the first entries in linkUnion.
        linkUnion.Add(entry);
    }
}

void StatusUIEquiSlotPack::SetSlotLimit(int limit) {
    if (limit == 0) {
        _slotLimit = 0;
    }
}

void StatusUIEquiSlotPack::SetItem(int id, std::shared_ptr<UserEquipItem> equip) {
    if (id >= 0 && id < _slotLimit && Equips[id]) {
        Equips[id]->SetEquip(std::move(equip));
    }
}

void StatusUIEquiSlotPack::Clear() {
    // The list is a copy, but its pointers lead to the slots' own packs.
    for (const auto& pack : GetEquips()) {
        pack->Set(nullptr);
    }
}

void StatusUIEquiSlotPack::Reset() {
    Clear();
    _slotLimit = SlotCount;
}

int StatusUIEquiSlotPack::AbilityNum() const {
    int count = 0;
    for (const auto& pack : GetEquips()) {
        count += pack->AbilityNum();
    }
    return count;
}

void StatusUIEquiSlotPack::DoAbilityID(const IStatusUIParamPack::AbilityVisitor& func) const {
    for (const auto& pack : GetEquips()) {
        pack->DoAbilityID(func);
    }
}

void StatusUIEquiSlotPack::DoEquips(const IStatusUICharacterParamPack::EquipVisitor& func) const {
    for (const auto& pack : GetEquips()) {
        if (pack->ID() > 0) {
            func(pack->ID(), pack->Level());
        }
    }
}

std::vector<std::shared_ptr<StatusUIEquipParamPack>> StatusUIEquiSlotPack::GetEquips() const {
    std::vector<std::shared_ptr<StatusUIEquipParamPack>> packs;
    for (const auto& entry : Equips) {
        if (entry) {
            packs.push_back(entry->Param);
        }
    }
    return packs;
}

} // namespace Tamsel
