#pragma once

#include "userdata/status/StatusUIEquipParamPack.h"

#include <array>

namespace Tamsel {

/// The equipment slots of a character's pack.
class StatusUIEquiSlotPack {
public:
    static constexpr int SlotCount = 1;

    /// Makes the entries, which from now on count towards `linkUnion`.
    void Init(IncreaseUnitStatus& linkUnion);

    /// How many slots may be bound. Setting can only lower it to 0.
    int SlotLimit() const { return _slotLimit; }
    void SetSlotLimit(int limit);

    /// Does nothing for a slot beyond the limit.
    void SetItem(int id, std::shared_ptr<UserEquipItem> equip);

    /// Unbinds every slot.
    void Clear();

    /// Clear, with the limit as it was at first.
    void Reset();

    int AbilityNum() const;
    void DoAbilityID(const IStatusUIParamPack::AbilityVisitor& func) const;
    void DoEquips(const IStatusUICharacterParamPack::EquipVisitor& func) const;

    /// Bound or not; none before Init.
    std::vector<std::shared_ptr<StatusUIEquipParamPack>> GetEquips() const;

private:
    int _slotLimit = SlotCount;
    std::array<std::shared_ptr<IncreaseEquipStatus>, SlotCount> Equips;
};

} // namespace Tamsel
