#pragma once

#include "outgame/characters/status/StatusParamList.h"
#include "outgame/party/sort/CharaPickupToggle.h"

#include <functional>
#include <optional>

namespace Tamsel {

class StatusUICharaParamPack;

namespace PickUpOrderEx {

/// The name that a filter shows: "N" to "UR" for the rarities, the kanji of the elements; none for the groups.
std::optional<std::string> GetName(PickUpOrder order);

} // namespace PickUpOrderEx

/// Orders character packs by one key, with the acquisition breaking ties in the same direction.
class CharaSorter : public ISorter<StatusUICharaParamPack> {
public:
    SortOrder Order() const override { return _order; }
    void SetOrder(SortOrder order) override { _order = order; }
    bool Ascending() const override { return _ascending; }
    void SetAscending(bool ascending) override { _ascending = ascending; }
    PackList<StatusUICharaParamPack> Sort(PackList<StatusUICharaParamPack> packs) const override;

private:
    using Key = std::function<int64_t(const StatusUICharaParamPack&)>;
    const Key& KeyOf(SortOrder order) const;

    SortOrder _order = SortOrder::Acquisition;
    bool _ascending = false;
    /// One key function for each order, made when first used.
    mutable std::map<SortOrder, Key> _keys;
};

/// Keeps the character packs of the chosen rarities and elements. A group with every bit chosen, or none, keeps all.
class CharaPicker : public IPicker<StatusUICharaParamPack, PickUpOrder> {
public:
    PickUpOrder Order() const override { return _order; }
    void SetOrder(PickUpOrder order) override;
    PackList<StatusUICharaParamPack> PickUp(PackList<StatusUICharaParamPack> packs) const override;

    bool Match(const StatusUICharaParamPack& pack) const;
    bool MatchRare(int rarity) const;
    bool MatchElement(int element) const;
    bool PickAll() const { return Rarity == 0 && Element == 0 && Ability == 0; }
    bool PickAbility() const { return Ability != 0; }
    /// 0 when the value holds every bit of `allBits`, and otherwise the bits of `allBits` that it holds.
    static int Check(int value, int allBits);

    int Rarity = 0;
    int Element = 0;
    /// Set by nothing: no list narrows by ability.
    int Ability = 0;

private:
    PickUpOrder _order = PickUpOrder::None;
};

} // namespace Tamsel
