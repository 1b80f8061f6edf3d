#include "masterdata/shop/ShopStaffInfo.h"

#include "engine/core/Random.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {
namespace {

/// Every candidate rolls against its ratio and the last to succeed wins, so rare ones belong at the end of the table.
template <class T> Row<T> Pick(const Rows<T>& candidates) {
    constexpr int Percent = 100;
    Row<T> winner = candidates.empty() ? nullptr : candidates.back();
    for (const Row<T>& candidate : candidates) {
        if (candidate->Ratio == 0 || Engine::Random::Range(0, Percent) < candidate->Ratio) {
            winner = candidate;
        }
    }
    return winner;
}

} // namespace

std::optional<ShopStaffInfo> ShopStaffInfo::MakeStaff(const ShopMasterItem& masters, int shopId) {
    ShopStaffInfo info;
    info._staff = PickStaff(masters, shopId);
    if (!info._staff) {
        return std::nullopt;
    }
    info._lines = RowsWhere(masters.ShopStaffLine, [&](const auto& line) {
        return line.ShopId == shopId && line.StaffId == info._staff->StaffId;
    });
    return info;
}

Row<ShopStaffMaster> ShopStaffInfo::PickStaff(const ShopMasterItem& masters, int shopId) {
    return Pick(RowsWhere(masters.ShopStaffs, &ShopStaffMaster::ShopId, shopId));
}

Row<ShopStaffMessageMaster> ShopStaffInfo::PickMessage() const {
    return Pick(_lines);
}

} // namespace Tamsel
