/*
 * Turns a row class into a readable name and throws std::invalid_argument for the duplicate keys
 * that IndexRows finds; the int overload writes its key as text and passes it to the string
 * overload.
 */
#include "masterdata/table/RowSearch.h"

#include "engine/core/Ref.h"
#include "engine/format/Strings.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Tamsel {

std::string RowTypeName(const std::type_info& type) {
    return Engine::Strings::Replace(Engine::TypeName(type), "Tamsel::", "");
}

void ThrowDuplicateKey(const std::type_info& rowType, int key) {
    ThrowDuplicateKey(rowType, std::to_string(key));
}

void ThrowDuplicateKey(const std::type_info& rowType, const std::string& key) {
    throw std::invalid_argument(fmt::format("two rows of {} have the key {}", RowTypeName(rowType), key));
}

} // namespace Tamsel
