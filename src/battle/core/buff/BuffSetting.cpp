#include "battle/core/buff/BuffSetting.h"

#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/units/BattleUnit.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "sound/SeManager.h"

namespace Tamsel::Battle {
namespace {

PerRun<std::weak_ptr<const BuffSetting>> current;

} // namespace

DESCRIBE(SeveralBuffSetting) {
    FIELDS(_kind, _effColor);
}

DESCRIBE(SeveralBuffRegenerateSetting) {
    FIELDS(_span);
    OPTIONAL_FIELDS(_effect);
}

DESCRIBE(SeveralBuffPoisonSetting) {
    FIELDS(_span);
    OPTIONAL_FIELDS(_effect);
}

DESCRIBE(SeveralBuffIInabilitySetting) {
    OPTIONAL_FIELDS(_effect);
}

DESCRIBE(SeveralBuffHateSetting) {}

DESCRIBE(SeveralBuffRemovalSetting) {
    FIELDS(_target);
}

DESCRIBE(SeveralBuffSkillTurnSetting) {}

DESCRIBE(SeveralBuffTurnCountSetting) {}

DESCRIBE(SeveralBuffElementSetting) {}

DESCRIBE(BuffSetting) {
    FIELDS(_defSettings, _buffs);
}

std::string SeveralBuffSetting::GetIconText(const IBuffInfo* info) const {
    return BuffMaster ? BuffMaster->MakeIconName(info) : std::string();
}

std::string SeveralBuffSetting::GetName(const IBuffInfo* info) const {
    return BuffMaster ? BuffMaster->MakeName(info) : std::string();
}

void SeveralBuffSetting::PlaySound() const {
    if (BuffMaster && !BuffMaster->SE.empty()) {
        SeManager::Instance()->PlayCommon(BuffMaster->SE);
    }
}

bool SeveralBuffSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const {
    if (!unit) {
        return false;
    }
    if (buff.IsIgnoreBuff(info.Kind)) {
        // TODO(battle/presentation): BTLEffectManager's Common.MakeBuffBlockEffect on the unit with IconText().
        return false;
    }
    buff.AddBuff(info, ValueKind());
    PlaySound();
    ShotTextPop(unit, &info);
    return true;
}

void SeveralBuffSetting::ShotTextPop(const std::shared_ptr<BattleUnit>& unit, const BuffInfo* info) const {
    if (!unit) {
        return;
    }
    const std::string iconText = GetIconText(info);
    const std::string name = GetName(info);
    // TODO(battle/presentation): BTLEffectManager's Common.MakeBuffEffect(unit, iconText, name, _effColor, Category()).
    Log::Debug("buff {} on a unit: {} {}", static_cast<int>(Kind()), iconText, name);
}

Routine SeveralBuffSetting::ApplyParty() const {
    co_await NextFrame();
}

Routine SeveralBuffSetting::ApplyEnemy() const {
    co_await NextFrame();
}

bool SeveralBuffRegenerateSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff,
                                          BuffInfo& info) const {
    if (!unit) {
        return false;
    }
    // The heal is fixed from the healer's statistics as it lands: ten times the heal points, per mille.
    const auto regeneration = info.Duplicate();
    // The unit's total heal, read through the buffs being applied to, which are the unit's own.
    const int totalHeal =
        Math::FloorToInt(static_cast<double>(unit->BasicHeal()) * (buff.GetEfficacyRatio(BuffAffect::Heal) + 1.0f));
    regeneration->SetEfficacyInt(Math::FloorToInt(static_cast<double>(info.EfficacyRatio()) * totalHeal));
    return SeveralBuffSetting::Moment(unit, buff, *regeneration);
}

Routine SeveralBuffRegenerateSetting::ApplyParty() const {
    // TODO(battle/presentation): BTLEffectManager's Common.ResetCommonSideEffect.
    // TODO(battle/core): for each member of BattleManager's PartyData in party order, dead ones too: heal by its
    // buff's GetEfficacy(Kind()) when not 0, through BattleSceneFacade::HealdSinglePlayer, showing the common side
    // effect made from _effect, then wait _span seconds when above 0.
    co_await NextFrame();
    // TODO(battle/presentation): wait while BTLEffectManager's Common.BusyCommonSideEffect.
}

Routine SeveralBuffRegenerateSetting::ApplyEnemy() const {
    // TODO(battle/presentation): BTLEffectManager's Common.ResetCommonSideEffect.
    // TODO(battle/combat): for each living enemy of the group in order: heal by its buff's GetEfficacy(Kind()) when
    // not 0, through BattleSceneFacade::HealdSingleEnemy, then wait _span seconds when above 0.
    co_await NextFrame();
}

Routine SeveralBuffPoisonSetting::ApplyParty() const {
    // TODO(battle/core): for each member of BattleManager's PartyData in party order, dead ones too: with
    // r = its buff's GetMaximumEfficacyRatio(Kind(), its element), when r is not 0 show _effect on it, deal
    // floor(-r x BaseHP) through BattleSceneFacade::DamagedPartyDirect with element None, and wait _span seconds.
    co_await NextFrame();
    co_await Until([] {
        const auto facade = BattleSceneFacade::Instance();
        return !facade || facade->DirectionCounter().Empty();
    });
}

Routine SeveralBuffPoisonSetting::ApplyEnemy() const {
    // TODO(battle/combat): for each living enemy in group order: with r = its buff's GetMaximumEfficacyRatio(Kind(),
    // its element), when r is not 0 show _effect on it and hand an attack without owner of floor(r x BaseHP), element
    // None and true damage to BattleSceneFacade::DamagedSingleEnemy, then wait _span seconds.
    co_await NextFrame();
}

Routine SeveralBuffIInabilitySetting::ShotEffect(std::shared_ptr<BattleUnit> unit) const {
    // TODO(battle/presentation): make _effectCtrl from _effect as a common side effect on first use, show it on the
    // unit and shake the main camera.
    ShotTextPop(unit, nullptr);
    co_await NextFrame();
    // TODO(battle/presentation): wait while BTLEffectManager's Common.BusyCommonSideEffect.
}

bool SeveralBuffHateSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const {
    if (!SeveralBuffSetting::Moment(unit, buff, info)) {
        return false;
    }
    if (unit->IsPlayerSide()) {
        return true;
    }
    // TODO(battle/core): with the score's synchronised focus enemy, BattleManager::GetTargetEnemy(focus); when that is
    // this unit, or there is a focus and no target, the focus becomes the target.
    return true;
}

bool SeveralBuffRemovalSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const {
    PlaySound();
    ShotTextPop(unit, &info);
    if (_target != BuffCategory::None) {
        buff.RemoveBuff(_target);
    } else if (info.TargetBuff() != BuffKind::None) {
        buff.RemoveBuff(info.TargetBuff());
    }
    return true;
}

bool SeveralBuffSkillTurnSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff,
                                         BuffInfo& info) const {
    if (!unit || !unit->IsPlayerSide()) {
        return false;
    }
    if (!SeveralBuffSetting::Moment(unit, buff, info)) {
        return false;
    }
    // TODO(battle/core): when the member's SkillCoolDown is not yet full, add floor(its maximum x info's
    // EfficacyRatio), -1 or +1 in place of 0 as the efficacy's sign says.
    return true;
}

bool SeveralBuffTurnCountSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff,
                                         BuffInfo& info) const {
    if (!unit || !unit->IsPlayerSide()) {
        return false;
    }
    buff.RemoveBuff(BuffAffect::TurnCount);
    return SeveralBuffSetting::Moment(unit, buff, info);
}

BuffSetting::BuffSetting(std::vector<DefSets> defaults, std::vector<std::shared_ptr<SeveralBuffSetting>> buffs)
    : _defSettings(std::move(defaults)), _buffs(std::move(buffs)) {}

std::shared_ptr<const BuffSetting> BuffSetting::Current() {
    return current->lock();
}

void BuffSetting::Ready() const {
    const auto battle = MasterManager::Current().BattleMasterItems;
    Ready(battle ? battle->BuffMaster : Rows<RefBuffMaster>());
}

void BuffSetting::Ready(const Rows<RefBuffMaster>& rows) const {
    *current = std::static_pointer_cast<const BuffSetting>(shared_from_this());
    if (rows.empty()) {
        return;
    }
    _entitys = {};
    for (const auto& row : rows) {
        if (!BuffInfo::HeldKind(row->Kind)) {
            Log::Warning("the buff row of kind {} is passed over: no unit can hold it", static_cast<int>(row->Kind));
            continue;
        }
        std::shared_ptr<SeveralBuffSetting> setting;
        const auto own =
            std::ranges::find_if(_buffs, [&](const auto& buff) { return buff && buff->Kind() == row->Kind; });
        if (own != _buffs.end()) {
            setting = *own;
        } else {
            const auto fallback = std::ranges::find_if(
                _defSettings, [&](const DefSets& def) { return def.Category == row->Category && def.Base; });
            if (fallback == _defSettings.end()) {
                Log::Warning("the buff of kind {} has no setting of its own nor of its category",
                             static_cast<int>(row->Kind));
                continue;
            }
            setting = Clone(*fallback->Base);
        }
        setting->Ready(row);
        _entitys[static_cast<size_t>(row->Kind)] = std::move(setting);
    }
}

const SeveralBuffSetting* BuffSetting::operator[](BuffKind kind) const {
    return BuffInfo::HeldKind(kind) ? _entitys[static_cast<size_t>(kind)].get() : nullptr;
}

Routine BuffSetting::ApplyParty(BuffTiming timing) const {
    for (const auto& setting : _entitys) {
        if (setting && setting->Timing() == timing) {
            co_await setting->ApplyParty();
        }
    }
}

Routine BuffSetting::ApplyEnemy(BuffTiming timing) const {
    for (const auto& setting : _entitys) {
        if (setting && setting->Timing() == timing) {
            co_await setting->ApplyEnemy();
        }
    }
}

} // namespace Tamsel::Battle
