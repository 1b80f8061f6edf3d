/*
 * Raises std::out_of_range for the throwing lookups of TblDict and Tbl. The pair overload reports
 * a missing first key; when only the second id is missing, Tbl::At ends in the single id overload.
 */
#include "masterdata/table/Tbl.h"

#include "masterdata/table/RowSearch.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Tamsel {

namespace TblDetail {

void ThrowMissing(const std::type_info& elementType, int id) {
    throw std::out_of_range(
        fmt::format("マスターデータ[{}] の Id[{}]が存在しません。！", RowTypeName(elementType), id));
}

void ThrowMissing(const std::type_info& elementType, int firstKey, int id) {
    throw std::out_of_range(fmt::format("マスターデータ[{}]の AbilityId[{}], Id[{}]が存在しません。！",
                                        RowTypeName(elementType), firstKey, id));
}

} // namespace TblDetail

} // namespace Tamsel
