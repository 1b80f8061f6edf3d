#pragma once

#include "masterdata/item/ItemRows.h"
#include "masterdata/table/Rows.h"
#include "userdata/models/PossessionEquipment.h"

namespace Tamsel::Battle::Combat {
class AbilityData;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Equip {

/// What one of the change screen's two panels shows: a piece of equipment, or nothing.
class IEquipmentDetailModel {
public:
    /// The limit-break steps that a panel counts to.
    static constexpr int MaxLimitBreakSteps = 8;

    virtual ~IEquipmentDetailModel() = default;

    virtual bool IsSet() const = 0;
    virtual std::optional<Tamsel::ItemID> ItemID() const = 0;
    virtual int64_t UniqueId() const = 0;
    virtual std::string Name() const = 0;
    virtual int Level() const = 0;
    virtual int Hp() const = 0;
    virtual int Atk() const = 0;
    virtual int Def() const = 0;
    virtual int Heal() const = 0;
    virtual int CriticalRatio() const = 0;
    virtual int CriticalScale() const = 0;
    virtual int CombatPower() const = 0;
    /// The panel shows one less: a piece that was never broken shows 0.
    virtual int LimitBreak() const = 0;
    virtual int MaxLimitBreak() const = 0;
    /// Null without one.
    virtual std::shared_ptr<Battle::Combat::AbilityData> Ability() const = 0;
};

/// A piece of the player's equipment as a panel shows it.
class EquipmentDetailModel : public PossessionEquipment, public IEquipmentDetailModel {
public:
    /// Throws unless the player owns it.
    explicit EquipmentDetailModel(int64_t uniqueId);

    bool IsSet() const override { return true; }
    std::optional<Tamsel::ItemID> ItemID() const override { return PossessionEquipment::ItemID(); }
    int64_t UniqueId() const override { return PossessionEquipment::UniqueId(); }
    std::string Name() const override;
    int Level() const override { return PossessionEquipment::Level(); }
    int Hp() const override;
    int Atk() const override;
    int Def() const override;
    int Heal() const override;
    int CriticalRatio() const override;
    int CriticalScale() const override;
    int CombatPower() const override;
    int LimitBreak() const override;
    int MaxLimitBreak() const override { return MaxLimitBreakSteps; }
    std::shared_ptr<Battle::Combat::AbilityData> Ability() const override;

private:
    Row<RefItemMaster> _master;
};

/// The empty panel.
class UnequipmentDetailModel : public IEquipmentDetailModel {
public:
    bool IsSet() const override { return false; }
    std::optional<Tamsel::ItemID> ItemID() const override { return std::nullopt; }
    int64_t UniqueId() const override { return 0; }
    std::string Name() const override { return {}; }
    int Level() const override { return 1; }
    int Hp() const override { return 0; }
    int Atk() const override { return 0; }
    int Def() const override { return 0; }
    int Heal() const override { return 0; }
    int CriticalRatio() const override { return 0; }
    int CriticalScale() const override { return 0; }
    int CombatPower() const override { return 0; }
    int LimitBreak() const override { return 0; }
    int MaxLimitBreak() const override { return MaxLimitBreakSteps; }
    std::shared_ptr<Battle::Combat::AbilityData> Ability() const override { return nullptr; }
};

} // namespace Tamsel::Equip
