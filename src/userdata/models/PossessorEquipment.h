#pragma once

#include "userdata/models/PossessionEquipment.h"

#include <optional>
#include <unordered_map>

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
    void SetEquipments(List equipments);

    /// Null for what the player does not own.
    std::shared_ptr<PossessionEquipment> Find(int64_t uniqueId) const;

    /// What the character wears. Never null.
    std::shared_ptr<IEquipment> GetOrEmpty(int characterId) const;

    /// After a wearer has changed in the client's copy.
    void ForgetWearers() const { _byWearer.reset(); }

    /// The same for the collection, if it has been built; after the characters have been.
    static void ForgetWearersIfBuilt();

    /// New models, after equipment has come or gone.
    void Reset();

    /// The same models, after their records have changed.
    void Refresh();

private:
    List _equipments;

    /// The first model that each character wears, in the order of the list; made when it is first asked for, so that
    /// a list of characters finds what they wear in time in step with its length.
    mutable std::optional<std::unordered_map<int, std::shared_ptr<PossessionEquipment>>> _byWearer;
};

} // namespace Tamsel
