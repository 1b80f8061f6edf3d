/*
 * Sorts character packs by a chosen key and filters them by rarity and element. CharaSorter
 * fetches its key function through KeyOf, which builds it on first use and keeps it. CharaPicker
 * splits one PickUpOrder value into a rarity mask and an element mask in SetOrder, and PickUp then
 * tests each pack against both.
 */
#include "outgame/party/sort/CharaSorting.h"

#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel {

namespace PickUpOrderEx {

std::optional<std::string> GetName(PickUpOrder order) {
    switch (order) {
    case PickUpOrder::N:
        return "N";
    case PickUpOrder::R:
        return "R";
    case PickUpOrder::SR:
        return "SR";
    case PickUpOrder::SSR:
        return "SSR";
    case PickUpOrder::UR:
        return "UR";
    case PickUpOrder::Red:
        return "赤";
    case PickUpOrder::Blue:
        return "青";
    case PickUpOrder::Green:
        return "緑";
    case PickUpOrder::Yerrow:
        return "黃";
    // None, the two group values and any mix of bits have no name of their own; CharaPickupToggle
    // shows an empty text for them.
    default:
        return std::nullopt;
    }
}

} // namespace PickUpOrderEx

namespace {

constexpr int RarityBits = static_cast<int>(PickUpOrder::RareAll);
constexpr int ElementShift = 5;
constexpr int ElementBits = static_cast<int>(PickUpOrder::ElementAll) >> ElementShift;

} // namespace

const CharaSorter::Key& CharaSorter::KeyOf(SortOrder order) const {
    // The returned reference points into the map and stays valid when other keys are added, as
    // std::map does not move its elements. Sort is const yet may add an entry here, so concurrent
    // calls on one sorter need a lock.
    if (const auto found = _keys.find(order); found != _keys.end()) {
        return found->second;
    }
    Key key;
    switch (order) {
    case SortOrder::Rarity:
        key = [](const StatusUICharaParamPack& p) { return static_cast<int64_t>(p.Rar()); };
        break;
    case SortOrder::Level:
        key = [](const StatusUICharaParamPack& p) { return static_cast<int64_t>(p.Level()); };
        break;
    case SortOrder::Combat:
        key = [](const StatusUICharaParamPack& p) { return static_cast<int64_t>(p.Combat()); };
        break;
    case SortOrder::Hp:
        key = [](const StatusUICharaParamPack& p) { return static_cast<int64_t>(p.Hp()); };
        break;
    case SortOrder::Attack:
        key = [](const StatusUICharaParamPack& p) { return static_cast<int64_t>(p.Atk()); };
        break;
    case SortOrder::Defence:
        key = [](const StatusUICharaParamPack& p) { return static_cast<int64_t>(p.Def()); };
        break;
    case SortOrder::Heal:
        key = [](const StatusUICharaParamPack& p) { return static_cast<int64_t>(p.Heal()); };
        break;
    case SortOrder::CriticalRatio:
        key = [](const StatusUICharaParamPack& p) { return static_cast<int64_t>(p.CR()); };
        break;
    case SortOrder::CriticalScale:
        key = [](const StatusUICharaParamPack& p) { return static_cast<int64_t>(p.CRD()); };
        break;
    // The acquisition, and any stored value that names no key.
    default:
        key = [](const StatusUICharaParamPack& p) { return p.HaveID(); };
        break;
    }
    return _keys.emplace(order, std::move(key)).first->second;
}

PackList<StatusUICharaParamPack> CharaSorter::Sort(PackList<StatusUICharaParamPack> packs) const {
    return SortedByKey(std::move(packs), KeyOf(_order), _ascending);
}

int CharaPicker::Check(int value, int allBits) {
    // Both no bits and all bits give 0, which the Match methods read as no filter. With allBits
    // 31, 31 gives 0 and 4 gives 4.
    return (value & allBits) == allBits ? 0 : value & allBits;
}

void CharaPicker::SetOrder(PickUpOrder order) {
    _order = order;
    const int bits = static_cast<int>(order);
    // For SR and Red the value is 4 + 32 = 36: Rarity is 36 & 31 = 4, and Element is (36 >> 5) &
    // 15 = 1. The shift brings Red down to bit 0, so element number 0 matches it.
    Rarity = Check(bits, RarityBits);
    Element = Check(bits >> ElementShift, ElementBits);
}

bool CharaPicker::MatchRare(int rarity) const {
    // Rarity 2 tests bit 1 << 2 = 4, which is SR. The range test keeps the shift defined for odd
    // values; those pass only when there is no filter.
    return Rarity == 0 || (rarity >= 0 && rarity < 31 && (Rarity & (1 << rarity)) != 0);
}

bool CharaPicker::MatchElement(int element) const {
    return Element == 0 || (element >= 0 && element < 31 && (Element & (1 << element)) != 0);
}

bool CharaPicker::Match(const StatusUICharaParamPack& pack) const {
    return MatchRare(static_cast<int>(pack.Rar())) && MatchElement(static_cast<int>(pack.Element()));
}

PackList<StatusUICharaParamPack> CharaPicker::PickUp(PackList<StatusUICharaParamPack> packs) const {
    // Null packs are dropped even when nothing is filtered; the rest keep their order.
    std::erase_if(packs, [this](const auto& pack) { return !pack || !Match(*pack); });
    return packs;
}

} // namespace Tamsel
