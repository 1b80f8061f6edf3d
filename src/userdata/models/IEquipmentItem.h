#pragma once

#include "userdata/models/SortEnums.h"

#include <memory>
#include <span>

namespace Tamsel {

class StatusUIEquipParamPack;

/// An entry of an equipment list.
class IEquipmentItem {
public:
    virtual ~IEquipmentItem() = default;

    virtual std::shared_ptr<StatusUIEquipParamPack> Status() const = 0;
    virtual bool Selected() const = 0;
    virtual void SetSelected(bool selected) = 0;
    /// Turns the mark over, and says how it now stands.
    virtual bool Select() = 0;
};

namespace IEquipmentItemEx {

/// It must have one of the rarities among the filters, if there are any, and likewise one of the roles.
bool IsMatched(const IEquipmentItem& item, std::span<const EquipmentFilterType> filters);

} // namespace IEquipmentItemEx

} // namespace Tamsel
