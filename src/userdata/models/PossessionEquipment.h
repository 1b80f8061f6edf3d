#pragma once

#include "masterdata/item/EquipmentRows.h"
#include "userdata/models/IEquipment.h"

namespace Tamsel {

/// A piece of the player's equipment, joined with its master row.
class PossessionEquipment : public IEquipment {
public:
    /// Throws unless the player owns it.
    explicit PossessionEquipment(int64_t uniqueId);

    std::shared_ptr<UserEquipItem> Entity() const override { return _entity; }
    std::shared_ptr<PossessionCharacter> Owner() const override;

    int64_t UniqueId() const { return _entity->UniqueID; }
    int Id() const { return _entity->EquipID; }
    Tamsel::Rarity Rarity() const { return Master().Rar; }
    CharacterRole Role() const { return Master().Role; }
    int Level() const { return _entity->Level; }
    bool IsLocked() const { return _entity->Lock; }
    void SetAbility(std::shared_ptr<IEquipAbility> ability) { _ability = std::move(ability); }

    /// Its combat power.
    int TotalStatus() const;

    /// Whether it is made for the character's main role, or for the role of its stance.
    bool CanEquip(const PossessionCharacter& character) const;

    // These change the client's copy alone.
    void SetOwner(int characterId);
    void RemoveOwner() { SetOwner(0); }

    /// Reads the record again. One that has been sold keeps its last values.
    void Refresh();

private:
    const EquipItemMaster& Master() const;
    void ReadRecord(int64_t uniqueId);

    std::shared_ptr<UserEquipItem> _entity;
    Row<EquipItemMaster> _master;
};

} // namespace Tamsel
