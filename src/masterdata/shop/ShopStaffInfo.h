#pragma once

#include "masterdata/shop/ShopRows.h"
#include "masterdata/table/Rows.h"

#include <optional>

namespace Tamsel {

struct ShopMasterItem;

/// The attendant drawn for one visit to a shop, with everything that they may say.
class ShopStaffInfo {
public:
    /// None for a shop without attendants.
    static std::optional<ShopStaffInfo> MakeStaff(const ShopMasterItem& masters, int shopId);
    static Row<ShopStaffMaster> PickStaff(const ShopMasterItem& masters, int shopId);

    int CharaId() const { return _staff->CharaId; }
    uint8_t DressId() const { return _staff->DressId; }

    /// Drawn anew each time; null for an attendant without lines.
    Row<ShopStaffMessageMaster> Message() const { return PickMessage(); }
    Row<ShopStaffMessageMaster> PickMessage() const;

private:
    Row<ShopStaffMaster> _staff;
    Rows<ShopStaffMessageMaster> _lines;
};

} // namespace Tamsel
