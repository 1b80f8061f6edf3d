/*
 * Joins a skill's master row with the captions of its actions into the text that menus show. A
 * skill without a row throws during construction, so the accessors can read _master unchecked.
 */
#include "userdata/models/SkillModel.h"

#include "masterdata/MasterManager.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/models/RequiredRow.h"

namespace Tamsel {

SkillModel::SkillModel(int skillId) {
    const auto tables = MasterManager::Current().SkillItem;
    _master = RequiredRow(tables->SkillMaster, &RefSkillMaster::SkillId, skillId);
    // The captions are run together with no separator; a skill without actions gets an empty
    // caption.
    for (const auto& action : RowsWhere(tables->SkillActMaster, &RefSkillActMaster::SkillId, skillId)) {
        _caption += action->Caption;
    }
}

int SkillModel::SkillId() const {
    return _master->SkillId;
}

const std::string& SkillModel::Name() const {
    return _master->Name;
}

int SkillModel::CD() const {
    return PCSkillMasterItemEx::CoolDown(*_master);
}

} // namespace Tamsel
