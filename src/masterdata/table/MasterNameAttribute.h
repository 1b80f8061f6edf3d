#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {
class DescriberBase;
struct FieldInfo;
} // namespace Engine

namespace Tamsel {

/// Gives a table a name other than that of its field in the group.
struct MasterNameAttribute {
    std::string_view Field;
    std::string_view Name;
};

/// For a group's Refine.
void NameTables(Engine::DescriberBase& group, std::initializer_list<MasterNameAttribute> names);

/// What content calls the table in this field: "WorldMapMaster".
const std::string& TableNameOf(const Engine::FieldInfo& table);

/// What the master record calls it. Only the first letter is lowered: "pCReachLevelMaster".
std::string RecordKeyOf(const Engine::FieldInfo& table);

} // namespace Tamsel
