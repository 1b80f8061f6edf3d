/*
 * Stores a table's content name as an alias of its field and reads it back, falling back on the
 * field's own name.
 */
#include "masterdata/table/MasterNameAttribute.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {

void NameTables(Engine::DescriberBase& group, std::initializer_list<MasterNameAttribute> names) {
    for (const MasterNameAttribute& name : names) {
        // Replaces the whole list, so this name is the front one that TableNameOf returns.
        group[name.Field].aliases = {std::string(name.Name)};
    }
}

const std::string& TableNameOf(const Engine::FieldInfo& table) {
    return table.aliases.empty() ? table.name : table.aliases.front();
}

std::string RecordKeyOf(const Engine::FieldInfo& table) {
    return StringExtensions::ConvertFirstTextLowerCase(TableNameOf(table));
}

} // namespace Tamsel
