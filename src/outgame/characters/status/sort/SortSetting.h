#pragma once

#include "engine/reflect/Record.h"
#include "userdata/models/SortEnums.h"

namespace Tamsel::Status {

/// The kind of list, which has a stored setting of its own.
ENUM(SortType, int32_t, CharaList, CharaChange, EquipList, EquipChange);

/// The direction of a sort. Annotated with the arrow that shows it.
ENUM(LiftOrder, int32_t, Ascending, Descending);
EnumAnnotations AnnotationsOf(LiftOrder);

/// How a list was last sorted and narrowed. The list that owns it gives the pick-up bits their meaning.
struct SortSetting {
    Tamsel::SortOrder SortOrder = Tamsel::SortOrder::Acquisition;
    Status::LiftOrder LiftOrder = Status::LiftOrder::Ascending;
    /// The filters that are on, a bit each.
    int PickupOrder = 0;

    bool IsAscending() const { return LiftOrder == LiftOrder::Ascending; }

    RECORD(SortSetting, SortOrder, LiftOrder, PickupOrder);
};

/// Keeps each kind of list's setting in a small file of its own.
namespace SortSettingManager {

/// A list that has never been sorted is sorted by acquisition, newest first.
SortSetting Load(SortType type);

/// A failure is logged and leaves the setting unsaved.
void Save(SortType type, const SortSetting& setting);

/// The file's name: "Sort_" and the kind.
std::string FileName(SortType type);

} // namespace SortSettingManager

namespace SortOrderEx {

std::string GetName(SortOrder order);

} // namespace SortOrderEx

} // namespace Tamsel::Status
