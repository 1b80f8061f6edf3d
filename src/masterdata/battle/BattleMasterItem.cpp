/*
 * Finds rows of the battle tables by id, kind or key, reading the tables anew on each call.
 */
#include "masterdata/battle/BattleMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

Row<RefTargetParamMaster> BattleMasterItem::GetTargetParam(int targetId) const {
    return FirstRow(TargetParamMaster, &RefTargetParamMaster::TargetId, targetId);
}

Row<RefBuffMaster> BattleMasterItem::GetBuff(BuffKind kind) const {
    return FirstRow(BuffMaster, &RefBuffMaster::Kind, kind);
}

// No matching row gives nullopt, which a caller can tell apart from a row whose text is empty.
std::optional<std::string> BattleMasterItem::GetText(BattleFontTextKind kind, int key) const {
    // The row holds its family as a bare int16_t, hence the conversion before comparing.
    const auto text = FirstRow(BattleFontTextMaster,
                               [&](const auto& row) { return BattleFontTextKind{row.Kind} == kind && row.Key == key; });
    return text ? std::optional(text->Name) : std::nullopt;
}

DESCRIBE_RECORD(BattleMasterItem);

} // namespace Tamsel
