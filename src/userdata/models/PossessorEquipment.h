#pragma once

#include "userdata/models/PossessionEquipment.h"

namespace Tamsel {

/// The models of all the player's equipment.
class PossessorEquipment {
public:
    using List = std::vector<std::shared_ptr<PossessionEquipment>>;

    /// Built on first use. Keep its models, never the reference.
    static PossessorEquipment& Instance();
    static void Dispose();

    PossessorEquipment() { Reset(); }

    const List& Equipments() const { return _equipments; }
    void SetEquipments(List equipments) { _equipments = std::move(equipments); }

    /// Null for what the player does not own.
    std::shared_ptr<PossessionEquipment> Find(int64_t uniqueId) const;

    /// What the character wears. Never null.
    std::shared_ptr<IEquipment> GetOrEmpty(int characterId) const;

    /// New models, after equipment has come or gone.
    void Reset();

    /// The same models, after their records have changed.
    void Refresh();

private:
    List _equipments;
};

} // namespace Tamsel
