#pragma once

#include "userdata/models/LevelledAbilities.h"
#include "userdata/models/StatusModel.h"

namespace Tamsel {

class PossessionCharacter;
class StatusUIEquipParamPack;

/// What a character wears: the player's equipment, another player's, or nothing.
class IEquipment {
public:
    virtual ~IEquipment() = default;

    /// Null for an empty slot.
    virtual std::shared_ptr<UserEquipItem> Entity() const = 0;

    bool IsEquipped() const;
    const Tamsel::ItemID& ItemID() const { return _itemId; }

    /// Null when it has none.
    const std::shared_ptr<IEquipAbility>& Ability() const { return _ability; }
    StatusModel Status() const;
    std::shared_ptr<StatusUIEquipParamPack> StatusParamPack() const;

    /// The player's character that wears it, or null.
    virtual std::shared_ptr<PossessionCharacter> Owner() const { return nullptr; }

protected:
    Tamsel::ItemID _itemId = Tamsel::ItemID::Empty;
    std::shared_ptr<IEquipAbility> _ability;
    mutable std::shared_ptr<StatusUIEquipParamPack> _statusParamPack;
};

/// An empty slot.
class EmptyEquipment : public IEquipment {
public:
    std::shared_ptr<UserEquipItem> Entity() const override { return nullptr; }
};

/// What another player's character wears.
class SupportEquipment : public IEquipment {
public:
    explicit SupportEquipment(std::shared_ptr<UserEquipItem> equipment);

    std::shared_ptr<UserEquipItem> Entity() const override { return _entity; }

private:
    std::shared_ptr<UserEquipItem> _entity;
};

} // namespace Tamsel
