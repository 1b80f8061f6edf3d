#pragma once

#include "ui/lists/ReusableListCell.h"

namespace Tamsel {
class EquipIcon;
class IEquipmentItem;
} // namespace Tamsel

namespace Tamsel::Inventory {

/// A list's cell for one piece of the player's equipment, with its selection mark. It shows the entries of the
/// inventory and of the equipment change alike.
class EquipmentItemCell : public ReusableListCellBase {
    DESCRIBED(EquipmentItemCell, ReusableListCellBase);

public:
    void Show(const std::any& item) override;
    /// Shows the entry's pack and selection again.
    void Refresh();

private:
    Ref<EquipIcon> _equipIcon;
    std::shared_ptr<IEquipmentItem> _item;
};

} // namespace Tamsel::Inventory
