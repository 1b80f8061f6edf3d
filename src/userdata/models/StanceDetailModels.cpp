/*
 * Gives the stance window one interface over stances that a character has and those it has yet to
 * unlock. The factory picks the model from the stance's state. Both read through the shared stance
 * and build its info on first request, but the unlocked one can be refreshed, while the locked one
 * works out its unlock text once.
 */
#include "userdata/models/StanceDetailModels.h"

#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/ProficiencyMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/models/PossessorCharacter.h"

namespace Tamsel::CharacterDetail {
namespace {

constexpr char AlreadyUnlocked[] = "すでに解放済みです";
constexpr char UnlockAtProficiency[] = "熟練度{0}で解放";

/// The proficiency at which a stance type opens: the first stance effect of that type, and the first level of any
/// curve that gives that effect.
std::string UnlockConditionOf(const IStance& stance) {
    const auto tables = MasterManager::Current().ProficiencyMasterItems;
    const auto isStanceEffect = [&](const ProficiencyEffectMaster& row) {
        return row.ProficiencyCategory == ProficiencyCategory::CharStance && row.Value1 == stance.TypeId();
    };
    // Missing tables, a missing effect and a missing level all end in the same warning and an
    // empty text.
    const auto effect = tables ? FirstRow(tables->ProficiencyEffectMaster, isStanceEffect) : nullptr;
    const auto level =
        effect ? FirstRow(tables->ProficiencyMaster, &ProficiencyMaster::EffectId, effect->EffectId) : nullptr;
    if (!level) {
        Log::Warning("no proficiency level unlocks stance {} of character {}", stance.StanceId(), stance.CharacterId());
        return {};
    }
    // The number shown is the points needed, Exp, not the number of the level.
    return Format(UnlockAtProficiency, level->Exp);
}

} // namespace

StatusModel UnlockedStanceDetailModel::Status() const {
    const auto& statuses = _entity->Statuses();
    // Matched by value, not by position: a count of 2 takes the entry whose LimitBreak is 2,
    // wherever it stands. If none matches, the bonuses are zero.
    const auto found = std::ranges::find(statuses, _entity->LimitBreakCount(), &StanceStatusModel::LimitBreak);
    return found == statuses.end() ? StatusModel::zero : found->Status;
}

std::shared_ptr<const AbilityModel> UnlockedStanceDetailModel::Ability() const {
    return _entity->Ability();
}

// The reference holds until Refresh, which destroys the info.
const StanceInfoModel& UnlockedStanceDetailModel::StanceInfo() const {
    if (!_stanceInfo) {
        _stanceInfo.emplace(*_entity);
    }
    return *_stanceInfo;
}

const std::string& UnlockedStanceDetailModel::UnlockConditionText() const {
    // Returned by reference and the same for every unlocked stance, so one static string serves
    // them all.
    static const std::string text = AlreadyUnlocked;
    return text;
}

void UnlockedStanceDetailModel::Refresh() {
    _entity->Refresh();
    // Otherwise StanceInfo would go on returning what was built before the stance was read again.
    _stanceInfo.reset();
}

std::shared_ptr<PossessionCharacter> UnlockedStanceDetailModel::Character() const {
    return PossessorCharacter::Instance().Find(CharacterId());
}

// The text is worked out from the member, since the parameter has been moved from by then. This
// relies on _entity being declared before _unlockConditionText.
LockedStanceDetailModel::LockedStanceDetailModel(std::shared_ptr<IStance> entity)
    : _entity(std::move(entity)), _unlockConditionText(UnlockConditionOf(*_entity)) {}

StatusModel LockedStanceDetailModel::Status() const {
    const auto& statuses = _entity->Statuses();
    // The front entry stands for the first level; a stance without entries shows zero bonuses.
    return statuses.empty() ? StatusModel::zero : statuses.front().Status;
}

std::shared_ptr<const AbilityModel> LockedStanceDetailModel::Ability() const {
    return _entity->Ability();
}

// Refresh does nothing for a locked model, so this info is kept for the model's whole life.
const StanceInfoModel& LockedStanceDetailModel::StanceInfo() const {
    if (!_stanceInfo) {
        _stanceInfo.emplace(*_entity);
    }
    return *_stanceInfo;
}

// The stance must not be null. The choice is made once: a locked model goes on reporting locked
// after its stance opens, so Create has to be called again then.
std::shared_ptr<IStanceDetail> StanceDetailModelFactory::Create(std::shared_ptr<IStance> stance) {
    if (stance->IsUnlock()) {
        return std::make_shared<UnlockedStanceDetailModel>(std::move(stance));
    }
    return std::make_shared<LockedStanceDetailModel>(std::move(stance));
}

} // namespace Tamsel::CharacterDetail
