#pragma once

#include "outgame/characters/status/StatusParamList.h"
#include "outgame/characters/status/sort/SortUI.h"
#include "userdata/status/StatusUIEquipParamPack.h"

#include <optional>

namespace Tamsel {
class UIColorHSV;
} // namespace Tamsel

namespace Tamsel::Equip {

/// The rarities that an equipment list keeps, a bit each: bit i stands for rarity i.
ENUM(PickUpOrder, int32_t, None = 0, N = 1, R = 2, SR = 4, SSR = 8, UR = 16, RareAll = 31);

namespace PickUpOrderEx {

/// "N" to "UR" for a single rarity; none for the groups.
std::optional<std::string> GetName(PickUpOrder order);

} // namespace PickUpOrderEx

/// Orders equipment packs by one key, with the unique id breaking ties in the same direction.
class EquipSorter : public ISorter<StatusUIEquipParamPack> {
public:
    SortOrder Order() const override { return _order; }
    void SetOrder(SortOrder order) override { _order = order; }
    bool Ascending() const override { return _ascending; }
    void SetAscending(bool ascending) override { _ascending = ascending; }
    PackList<StatusUIEquipParamPack> Sort(PackList<StatusUIEquipParamPack> packs) const override;

    /// The acquisition, and any value that names no key, sort by the unique id.
    static int64_t KeyOf(SortOrder order, const StatusUIEquipParamPack& pack);

private:
    SortOrder _order = SortOrder::Acquisition;
    bool _ascending = false;
};

/// Keeps the equipment packs of the chosen rarities. All of them chosen, or none, keeps every pack.
class EquipPicker : public IPicker<StatusUIEquipParamPack, PickUpOrder> {
public:
    PickUpOrder Order() const override { return _order; }
    void SetOrder(PickUpOrder order) override;
    PackList<StatusUIEquipParamPack> PickUp(PackList<StatusUIEquipParamPack> packs) const override;

    bool Match(const StatusUIEquipParamPack& pack) const { return MatchRar(static_cast<int>(pack.Rar())); }
    bool MatchRar(int rarity) const { return MatchBit(Rarity, rarity); }
    bool MatchAbility(int category) const { return MatchBit(Ability, category); }
    bool PickAbility() const { return Ability != 0; }
    /// 0 when the value holds every bit of `mask`, and otherwise the bits of `mask` that it holds.
    static int Check(int value, int mask) { return (value & mask) == mask ? 0 : value & mask; }

    /// 0 keeps every rarity.
    int Rarity = 0;
    /// Set by nothing: no equipment list narrows by ability.
    int Ability = 0;

private:
    static bool MatchBit(int mask, int value) {
        return mask == 0 || (value >= 0 && value < 31 && (mask & (1 << value)));
    }

    PickUpOrder _order = PickUpOrder::None;
};

/// A rarity filter of the older sort panel in an equipment list. It darkens while it is on.
class EquipPickupToggle : public Status::PickupToggle {
    DESCRIBED(EquipPickupToggle, Status::PickupToggle);

public:
    int PickupOrder() const override { return static_cast<int>(_pickupOrder); }
    std::string ToggleName() const override { return EnumToString(_pickupOrder) + "Toggle"; }
    std::string PickupOrderName() const override { return PickUpOrderEx::GetName(_pickupOrder).value_or(""); }

protected:
    void OnUpdateUI() override;

private:
    Equip::PickUpOrder _pickupOrder = Equip::PickUpOrder::N;
    /// Found on the same node when first needed.
    Ref<UIColorHSV> _hsv;
};

} // namespace Tamsel::Equip
