#pragma once

#include "Prelude.h"
#include "battle/combat/util/UnitParams.h"
#include "masterdata/enums/PanelEnums.h"

#include <memory>

namespace Tamsel::Battle::Combat {

/// What one use of a skill has done so far.
class InnerSKillRecord {
public:
    int PanelCount = 0;
    int TotalDamage = 0;
    int TotalHeal = 0;

    void Crear() {
        PanelCount = 0;
        TotalDamage = 0;
        TotalHeal = 0;
    }
};

/// The owner of one skill use: the unit's parameters and the record of the use.
class SkillOwnerUnitParam final : public UnitParams {
public:
    SkillOwnerUnitParam() : InnerRecord(std::make_shared<InnerSKillRecord>()) {}
    explicit SkillOwnerUnitParam(std::weak_ptr<BattleUnit> unit)
        : UnitParams(std::move(unit)), InnerRecord(std::make_shared<InnerSKillRecord>()) {}

    const std::shared_ptr<InnerSKillRecord> InnerRecord;

    int PanelCount() const { return InnerRecord->PanelCount; }
    void SetPanelCount(int count) { InnerRecord->PanelCount = count; }

    /// Read by nothing: board actions take the additions to ignore from the owner's buffs.
    PanelAdditionalKind IgnorAddition = PanelAdditionalKind::None;
};

} // namespace Tamsel::Battle::Combat
