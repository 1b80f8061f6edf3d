#pragma once

#include "masterdata/battle/RefBuffMaster.h"
#include "masterdata/table/IMasterItem.h"

#include <optional>

namespace Tamsel {

/// The families of short battle texts. Elements come in large letters for tags and small ones for buff icons.
ENUM(BattleFontTextKind, int16_t, UpDown, ElementL = 10, ElementS, ShotTag = 20, PanelName);

/// The tables that every battle needs: targeting rules, kinds of buff and short texts.
struct BattleMasterItem : IMasterItem {
    Rows<RefTargetParamMaster> TargetParamMaster;
    Rows<RefBuffMaster> BuffMaster;
    Rows<Tamsel::BattleFontTextMaster> BattleFontTextMaster;

    Row<RefTargetParamMaster> GetTargetParam(int targetId) const;
    Row<RefBuffMaster> GetBuff(BuffKind kind) const;
    std::optional<std::string> GetText(BattleFontTextKind kind, int key) const;

    LARGE_RECORD(BattleMasterItem, TargetParamMaster, BuffMaster, BattleFontTextMaster);
};

} // namespace Tamsel
