/*
 * Reports key errors for MasterTbl: a missing key is only logged and the lookup returns null,
 * while a repeated key throws.
 */
#include "masterdata/table/MasterTbl.h"

#include "engine/core/Log.h"
#include "masterdata/table/RowSearch.h"

#include <stdexcept>

namespace Tamsel {

namespace MasterTblDetail {

// Reached from operator[] alone; Exist and Neer miss silently.
void WarnOfMissingKey(const std::type_info& rowType, int key) {
    Engine::Log::Warning("マスターデータ[{}] 内に ID = {} が見つかりません!", RowTypeName(rowType), key);
}

void ThrowExistingKey(const std::type_info& rowType, int key) {
    throw std::invalid_argument(fmt::format("MasterTbl<{}> key = {} is Exist!", RowTypeName(rowType), key));
}

} // namespace MasterTblDetail

} // namespace Tamsel
