/*
 * Joins a stance's master rows with what the player holds of it to give its unlock state, level
 * and stat bonus. The constructor reads the master rows once. The rest goes through the virtual
 * Entity(): a null entity means locked, and its CurrentLevel picks the status row. Results are
 * cached on first use, so Refresh() has to follow a change of the player's data, or the old level
 * and bonus stay.
 */
#include "userdata/models/StanceModel.h"

#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/dto/CharacterPartDtos.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ElementEx.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/RequiredRow.h"

namespace Tamsel {

namespace {

Row<StanceStatusMaster> StatusRow(int stanceId, int level) {
    const auto isIt = [&](const auto& row) { return row.StanceId == stanceId && row.StanceLevel == level; };
    return RequiredRow(FirstRow(MasterManager::Current().PCItem->StanceStatusMaster, isIt), stanceId);
}

} // namespace

StatusModel StanceStatusFactory::Create(int stanceId, int limitBreak) {
    return Create(*StatusRow(stanceId, limitBreak));
}

StatusModel StanceStatusFactory::Create(const StanceStatusMaster& master) {
    return StatusModel(master);
}

IStance::IStance(int characterId, int stanceId) {
    const auto tables = MasterManager::Current().PCItem;
    const auto isIt = [&](const auto& row) { return row.Id == characterId && row.StanceId == stanceId; };
    _master = RequiredRow(FirstRow(tables->StanceMaster, isIt), stanceId);
    const auto levels = RowsWhere(tables->StanceStatusMaster, &StanceStatusMaster::StanceId, stanceId);
    RequiredRow(levels, &StanceStatusMaster::StanceId, stanceId);
    for (const Row<StanceStatusMaster>& level : levels) {
        // Taking the maximum means the rows may come in any order: levels 2, 3 and 1 still give 3.
        _maxLimitBreakCount = std::max(_maxLimitBreakCount, _statuses.emplace_back(level).LimitBreak);
    }
}

std::string IStance::GetName() const {
    return EnumToString(SubRole());
}

bool IStance::IsSet() const {
    return IsUnlock() && Entity()->IsSet;
}

// A locked stance answers 1, so PercentStatus() and GetAdditionStatus() read its level 1 row
// instead of looking for a level 0.
int IStance::LimitBreakCount() const {
    return IsUnlock() ? Entity()->CurrentLevel : 1;
}

// Depends on the master row alone, which is why Refresh() leaves this cache in place.
std::shared_ptr<StanceAbilityModel> IStance::Ability() const {
    if (!_ability) {
        _ability = std::make_shared<StanceAbilityModel>(AbilityId());
    }
    return _ability;
}

StatusModel IStance::PercentStatus() const {
    if (!_percentStatus) {
        _percentStatus = StanceStatusFactory::Create(StanceId(), LimitBreakCount());
    }
    return *_percentStatus;
}

StatusModel IStance::GetAdditionStatus(const StatusModel& base) const {
    return StatusModel(*StatusRow(StanceId(), LimitBreakCount()), base);
}

std::shared_ptr<PossessionCharacter> StanceModel::Character() const {
    return PossessorCharacter::Instance().Find(CharacterId());
}

std::shared_ptr<StanceData> StanceModel::Entity() const {
    // The owner is looked up only while nothing is cached. A miss is not remembered, so a stance
    // that is still locked is searched for again on each call.
    if (const auto owner = _entity ? nullptr : Character()) {
        const auto& held = owner->StanceDatas();
        const auto found =
            std::ranges::find_if(held, [&](const auto& data) { return data && data->StanceId == StanceId(); });
        _entity = found == held.end() ? nullptr : *found;
    }
    return _entity;
}

std::optional<StatusModel> StanceModel::AddStatus() const {
    // Stays empty, and is tried again on the next call, while the player does not have the
    // character.
    if (const auto owner = _addStatus ? nullptr : Character()) {
        _addStatus = GetAdditionStatus(owner->NakedStatus());
    }
    return _addStatus;
}

void StanceModel::Refresh() {
    IStance::Refresh();
    _addStatus.reset();
    _entity = nullptr;
}

StanceInfoModel::StanceInfoModel(const IStance& stance)
    : IsDisplayLock(!stance.IsUnlock()), IsDisplayLimitBreak(stance.IsUnlock()),
      LimitBreakCount(stance.LimitBreakCount()), MaxLimitBreakCount(stance.MaxLimitBreakCount()),
      SubRole(stance.SubRole()) {
    // SubRole is declared after SubRoleName and so is initialized later. In the initializer list
    // this would read it too early.
    SubRoleName = EnumEx::GetName(SubRole);
}

} // namespace Tamsel
