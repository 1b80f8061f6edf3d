#pragma once

#include "masterdata/MasterGroup.h"
#include "masterdata/loading/MasterGroupType.h"
#include "masterdata/loading/MasterItem.h"

namespace Tamsel::MasterItemEx {

// The ways from a master record to group files and groups. Only saving needs a running game.

/// A group's file: one JSON object of its tables, copied as they stand. A table that the record lacks is an error.
std::string CombineJson(const MasterGroupType& type, const MasterItem& record);
bool CombineJsonAndSaveToLocal(const MasterGroupType& type, const MasterItem& record);

/// The group of such a file, not yet indexed. Throws CodecError.
std::shared_ptr<IMasterItem> ParseGroup(const MasterGroupType& type, std::string_view json);

/// An indexed group straight from the record. A table that is absent, or that logs an error, stays empty.
std::shared_ptr<IMasterItem> CombineMasterData(const MasterGroupType& type, const MasterItem& record);

template <class Group> std::shared_ptr<Group> CombineMasterData(const MasterItem& record) {
    return std::static_pointer_cast<Group>(CombineMasterData(MasterGroupType::Of(typeid(Group)), record));
}

/// Every group that a set keeps, straight from the record.
MasterGroup CombineMasterSet(const MasterItem& record);

} // namespace Tamsel::MasterItemEx
