/*
 * Joins an ability's id with its rows in the ability tables and keeps those rows, so that later
 * reads need no further lookup. An ability model finds its own row first, then builds the work
 * model from that row's element, and adds the panel condition only for the kind that has one. The
 * levelled variant also works out the highest level from the enhancement costs.
 */
#include "userdata/models/AbilityModel.h"

#include "engine/format/Format.h"
#include "engine/format/Strings.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/ability/AbilityRows.h"
#include "masterdata/enums/CharacterTraits.h"
#include "userdata/models/RequiredRow.h"

namespace Tamsel {

namespace {

std::shared_ptr<const AbilityMasterItem> Tables() {
    return MasterManager::Current().AbilityItem;
}

} // namespace

AbilityActModel::AbilityActModel(int actionId) : _master(RequiredRow(Tables()->Action[actionId], actionId)) {}

const std::string& AbilityActModel::Caption() const {
    return _master->Caption;
}

// Ids 12, 0, 7, 0 stay as four slots in `_actionIds` but give two actions and a caption of two
// lines, so an index into the one does not fit the other.
AbilityWorkModel::AbilityWorkModel(int abilityId, Element element) {
    const auto work = RequiredRow(Tables()->AbilityWorkMaster, &RefAbilityWorkMaster::AbilityId, abilityId);
    _actionIds = {work->ActionId1, work->ActionId2, work->ActionId3, work->ActionId4};
    std::vector<std::string> lines;
    for (const int actionId : _actionIds) {
        if (actionId != 0) {
            // The action's caption is a pattern that takes the ability's element.
            lines.push_back(Format(_actions.emplace_back(actionId).Caption(), element));
        }
    }
    _caption = Strings::Join(lines, "\n");
}

AbilityCondTotalElmModel::AbilityCondTotalElmModel(int abilityId)
    : _master(RequiredRow(Tables()->AbilityCondTotalElmMaster, &RefAbilityCondTotalElmMaster::AbilityId, abilityId)) {}

uint8_t AbilityCondTotalElmModel::NeedsPanelCount() const {
    return _master->Need;
}

Element AbilityCondTotalElmModel::Element() const {
    return _master->Element;
}

// `_master` is declared before `_work`, so the row is there when its element is read; swapping the
// two members would break this.
AbilityModel::AbilityModel(int abilityId)
    : _master(RequiredRow(Tables()->Ability[abilityId], abilityId)), _work(abilityId, _master->Element) {
    if (Kind() == AbbilityCondKind::ElementTotal) {
        _condTotal.emplace(abilityId);
    }
}

int AbilityModel::AbilityId() const {
    return _master->AbilityId;
}

const std::string& AbilityModel::Name() const {
    return _master->Name;
}

AbbilityCondKind AbilityModel::Kind() const {
    return _master->Kind;
}

Element AbilityModel::Element() const {
    return _master->Element;
}

int AbilityModel::Worth() const {
    return _master->Worth;
}

int16_t AbilityModel::EnhanceId() const {
    return _master->EnhanceId;
}

HasLevelAbilityModel::HasLevelAbilityModel(int abilityId) : AbilityModel(abilityId) {
    // Holding the pointer keeps the tables alive through the loop. Cost rows at levels 2, 3 and 4
    // for this enhance id give a maximum of 4, and no such row leaves 0.
    const auto tables = Tables();
    for (const auto& cost : tables->AbilityEnhanceItemMaster) {
        if (cost->EnhanceId == EnhanceId()) {
            _maxLevel = std::max<int>(_maxLevel, cost->Level);
        }
    }
}

} // namespace Tamsel
