#pragma once

#include "masterdata/MasterGroup.h"
#include "masterdata/loading/MasterFiles.h"
#include "masterdata/loading/MasterGroupType.h"
#include "masterdata/loading/MasterItem.h"

namespace Engine::Json {
class Parser;
} // namespace Engine::Json

namespace Tamsel::MasterItemEx {

using Engine::Json::Parser;

// The ways from a master record to group files and groups. Only saving needs a running game.

/// A group's file: one JSON object of its tables, copied as they stand. A table that the record lacks is an error.
std::string CombineJson(const MasterGroupType& type, const MasterItem& record);
bool CombineJsonAndSaveToLocal(const MasterGroupType& type, const MasterItem& record);

/// The group of such a file, not yet indexed. Throws CodecError.
std::shared_ptr<IMasterItem> ParseGroup(const MasterGroupType& type, const std::string& json, Parser& parser);

/// ParseGroup for a text followed by `spare` bytes that the parser may read.
std::shared_ptr<IMasterItem> ParseGroup(const MasterGroupType& type, std::string_view json, size_t spare,
                                        Parser& parser);

/// What reading a group file uses, kept by a reading thread from one file to the next.
struct GroupReading {
    Parser& parser;
    Platform::Files::Buffer& text;
    const MasterFiles::Folder& folder;
};

/// The group of the device's file, not yet indexed; null, and logged, for a file that is missing or faulty.
std::shared_ptr<IMasterItem> ReadGroup(const MasterGroupType& type, const GroupReading& reading);

/// An indexed group straight from the record. A table that is absent, or that logs an error, stays empty.
std::shared_ptr<IMasterItem> CombineMasterData(const MasterGroupType& type, const MasterItem& record);

template <class Group> std::shared_ptr<Group> CombineMasterData(const MasterItem& record) {
    return std::static_pointer_cast<Group>(CombineMasterData(MasterGroupType::Of(typeid(Group)), record));
}

/// Every group that a set keeps, straight from the record.
MasterGroup CombineMasterSet(const MasterItem& record);

} // namespace Tamsel::MasterItemEx
