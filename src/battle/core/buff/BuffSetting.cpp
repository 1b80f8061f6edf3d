/*
 * Turns master rows into one setting per buff kind, then uses those settings to apply buffs and
 * play out their periodic effects. Ready fills a table indexed by kind and publishes the object
 * through a weak pointer, so it must run before Current or a lookup can answer. Moment handles the
 * instant a buff lands on a unit, with overrides that extend or replace the base steps. ApplyParty
 * and ApplyEnemy walk the table for one timing and await the matching settings in turn;
 * regeneration and poison heal and damage there through the battle facade.
 */
#include "battle/core/buff/BuffSetting.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/BothSidesSupportEffects.h"
#include "battle/presentation/hud/BuffTextEffect.h"
#include "masterdata/enums/CharacterTraits.h"
#include "util/camera/CameraCtrl.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/units/BattleUnit.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "sound/SeManager.h"

namespace Tamsel::Battle {
namespace {

// Weak, so that publishing a setting does not keep it alive; whoever loaded it stays the owner.
PerRun<std::weak_ptr<const BuffSetting>> current;

/// Every member in party order, fallen ones too.
std::vector<std::shared_ptr<Party::PartyMember>> PartyInOrder() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    std::vector<std::shared_ptr<Party::PartyMember>> members;
    if (manager && manager->Party()) {
        for (const auto& member : manager->Party()->GetMembers()) {
            if (member) {
                members.push_back(member);
            }
        }
    }
    return members;
}

/// The enemies of the wave in group order, without the dead.
std::vector<std::shared_ptr<Combat::EnemyMonster>> LivingEnemiesInOrder() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    std::vector<std::shared_ptr<Combat::EnemyMonster>> enemies;
    if (manager && manager->Enemys()) {
        for (const auto& enemy : manager->Enemys()->GetMonsters()) {
            // Death is tested once, while the list is built. The returned pointers keep the
            // enemies alive across the pauses of the routines that walk it.
            if (enemy && enemy->Score() && !enemy->Score()->IsDeath()) {
                enemies.push_back(enemy);
            }
        }
    }
    return enemies;
}

/// Until the facade shows no more damage, checked once a frame.
Routine WaitForDamageDisplays() {
    // At least one frame passes even if the counter is already empty. A facade that has gone ends
    // the wait, so the routine cannot hang when the scene closes.
    co_await NextFrame();
    co_await Until([] {
        const auto facade = BattleSceneFacade::Instance();
        return !facade || facade->DirectionCounter().Empty();
    });
}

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

// The common path for a buff that lands: refuse, or add, sound and text. The result tells the
// overrides whether the buff was really added, and those that build on this method do their extra
// work only on true.
bool SeveralBuffSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const {
    if (!unit) {
        return false;
    }
    // Asked before anything is stored: a refused buff leaves the container as it was and shows the
    // block effect in place of the sound and text.
    if (buff.IsIgnoreBuff(info.Kind)) {
        if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
            effects->Common().MakeBuffBlockEffect(unit, GetIconText(&info));
        }
        return false;
    }
    buff.AddBuff(info, ValueKind());
    PlaySound();
    ShotTextPop(unit, &info);
    return true;
}

// The info may be null, as ShotEffect passes it; icon and name then come from the master row
// alone.
void SeveralBuffSetting::ShotTextPop(const std::shared_ptr<BattleUnit>& unit, const BuffInfo* info) const {
    if (!unit) {
        return;
    }
    const std::string iconText = GetIconText(info);
    const std::string name = GetName(info);
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        effects->Common().MakeBuffEffect(unit, iconText, name, _effColor, Category());
    }
}

// A setting without a routine of its own still costs one frame when its timing comes up.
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
        Math::FloorToInt(static_cast<float>(unit->BasicHeal()) * (buff.GetEfficacyRatio(BuffAffect::Heal) + 1.0f));
    // With a basic heal of 200 and a heal bonus of 0.25 the total is 250; an efficacy of 500 is a
    // ratio of 0.5, so 125 points are stored as 1250.
    regeneration->SetEfficacyInt(Math::FloorToInt(info.EfficacyRatio() * static_cast<float>(totalHeal)));
    // Hands on the duplicate, so the caller's info keeps its ratio and can be applied again to a
    // unit with other statistics.
    return SeveralBuffSetting::Moment(unit, buff, *regeneration);
}

namespace {

/// The battle's common side effect, reset for a new round of showings.
Presentation::BTLEffectManager::BtlCommonEffectCtrl* ResetSideEffect() {
    // Null without an effect manager; ShowSideEffect accepts that and shows nothing, so healing
    // goes on without visuals.
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    if (!effects) {
        return nullptr;
    }
    effects->Common().ResetCommonSideEffect();
    return &effects->Common();
}

/// Made from the maker on first need, on the common side effect.
void ShowSideEffect(Presentation::BTLEffectManager::BtlCommonEffectCtrl* common,
                    const std::shared_ptr<const Presentation::BothSidesSupportEffectCtrlMaker>& maker,
                    std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase>& made,
                    const std::shared_ptr<BattleUnit>& unit) {
    if (!common || !maker) {
        return;
    }
    // The caller owns the slot, so one controller serves a whole loop over units. If making it
    // fails, the slot stays empty and the next unit tries again.
    if (!made) {
        made = common->MakeCommonSideEffect(*maker);
    }
    if (made) {
        static_cast<void>(made->ShotEffectUnit(unit));
    }
}

Routine WhileSideEffectBusy() {
    // Looks the manager up afresh at each check, so the wait also ends when the manager goes away
    // in the meantime.
    co_await Until([] {
        const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
        return !effects || !effects->Common().BusyCommonSideEffect();
    });
}

} // namespace

// Heals the members one after another and pauses after each one healed. Members without
// regeneration are skipped before the pause, so they add no delay.
Routine SeveralBuffRegenerateSetting::ApplyParty() const {
    Presentation::BTLEffectManager::BtlCommonEffectCtrl* common = ResetSideEffect();
    std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> made;
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    for (const auto& member : PartyInOrder()) {
        const auto buffs = member->RefBuffCtrl();
        const int heal = buffs ? buffs->GetEfficacy(Kind()) : 0;
        if (heal == 0 || !facade) {
            continue;
        }
        ShowSideEffect(common, _effect, made, member);
        facade->HealdSinglePlayer(member, heal, true);
        if (_span > 0) {
            co_await Seconds(_span);
        }
    }
    // Lets a frame go by before the first busy check, even when nobody was healed.
    co_await NextFrame();
    co_await WhileSideEffectBusy();
}

Routine SeveralBuffRegenerateSetting::ApplyEnemy() const {
    Presentation::BTLEffectManager::BtlCommonEffectCtrl* common = ResetSideEffect();
    std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> made;
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    for (const auto& enemy : LivingEnemiesInOrder()) {
        const auto buffs = enemy->RefBuffCtrl();
        const int heal = buffs ? buffs->GetEfficacy(Kind()) : 0;
        if (heal == 0 || !facade) {
            continue;
        }
        ShowSideEffect(common, _effect, made, enemy);
        facade->HealdSingleEnemy(enemy, heal);
        if (_span > 0) {
            co_await Seconds(_span);
        }
    }
    co_await NextFrame();
    co_await WhileSideEffectBusy();
}

Routine SeveralBuffPoisonSetting::ApplyParty() const {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    for (const auto& member : PartyInOrder()) {
        const auto buffs = member->RefBuffCtrl();
        // The ratio is asked for with the member's own element, so a poison limited to another
        // element can be left out.
        const float ratio = buffs ? buffs->GetMaximumEfficacyRatio(Kind(), member->Element()) : 0.0f;
        if (ratio == 0 || !facade) {
            continue;
        }
        facade->MakeOneShotPartyEffect(_effect, member);
        // The sign is turned before rounding down: a ratio of 0.0625 on 1000 HP gives -63 here,
        // while ApplyEnemy gets 62.
        facade->DamagedPartyDirect(PoisonDamage(-ratio, member->BaseHP()), Tamsel::Element::None, member);
        if (_span > 0) {
            co_await Seconds(_span);
        }
    }
    // Holds the routine until the damage numbers are gone, so that the next setting of the same
    // timing does not start over them.
    co_await WaitForDamageDisplays();
}

Routine SeveralBuffPoisonSetting::ApplyEnemy() const {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    for (const auto& enemy : LivingEnemiesInOrder()) {
        const auto buffs = enemy->RefBuffCtrl();
        const float ratio = buffs ? buffs->GetMaximumEfficacyRatio(Kind(), enemy->Element()) : 0.0f;
        if (ratio == 0 || !facade) {
            continue;
        }
        facade->MakeOneShotEnemyEffect(_effect, enemy);
        // A new object for each enemy, since the facade receives it as a shared pointer and the
        // damage depends on that enemy's base HP.
        const auto attack = std::make_shared<Combat::BattleAttackInfo>();
        attack->Damage = PoisonDamage(ratio, enemy->BaseHP());
        attack->Element = Tamsel::Element::None;
        attack->SetTrueDamage(true);
        facade->DamagedSingleEnemy(attack, enemy);
        if (_span > 0) {
            co_await Seconds(_span);
        }
    }
    co_await WaitForDamageDisplays();
}

int SeveralBuffPoisonSetting::PoisonDamage(float ratio, int baseHp) {
    // In single precision, as the ratio is: 0.08 of 1000 is 80, not 79.
    return Math::FloorToInt(ratio * static_cast<float>(baseHp));
}

// The unit is taken by value: the coroutine's frame then holds its own reference while the routine
// is suspended.
Routine SeveralBuffIInabilitySetting::ShotEffect(std::shared_ptr<BattleUnit> unit) const {
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    // Unlike the regeneration loops, this keeps the controller in a member, so later calls reuse
    // the one made first.
    ShowSideEffect(effects ? &effects->Common() : nullptr, _effect, _effectCtrl, unit);
    if (const Ref<BattleManager> manager = BattleManager::Instance(); manager && manager->MainCamera()) {
        manager->MainCamera()->Shake();
    }
    ShotTextPop(unit, nullptr);
    co_await NextFrame();
    co_await WhileSideEffectBusy();
}

bool SeveralBuffHateSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const {
    // The taunt has to be in the container before the target is asked for below. Success also
    // proves that the unit is not null.
    if (!SeveralBuffSetting::Moment(unit, buff, info)) {
        return false;
    }
    if (unit->IsPlayerSide()) {
        return true;
    }
    // A taunting enemy may take the aim from the one that the player focused.
    const Ref<BattleManager> manager = BattleManager::Instance();
    const auto score = manager ? manager->Score() : nullptr;
    if (score) {
        const auto focus = score->FocusEnemy();
        const auto target = manager->GetTargetEnemy(focus, false);
        // Moves the focus in two cases: the taunting enemy is now the target, or there was a focus
        // but no target is found, which passes null on and drops it. A focus that resolves to
        // another enemy is left alone.
        if (target.get() == unit.get() || (focus && !target)) {
            score->SyncFocusEnemy(target);
        }
    }
    return true;
}

// Does not go through the base method: nothing is added to the container and the ignore check is
// not made. Sound and text come even if no buff matches, and the result is true regardless.
bool SeveralBuffRemovalSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff, BuffInfo& info) const {
    PlaySound();
    ShotTextPop(unit, &info);
    // The configured category wins; the kind named by the info counts only when the category is
    // None.
    if (_target != BuffCategory::None) {
        buff.RemoveBuff(_target);
    } else if (info.TargetBuff() != BuffKind::None) {
        buff.RemoveBuff(info.TargetBuff());
    }
    return true;
}

bool SeveralBuffSkillTurnSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff,
                                         BuffInfo& info) const {
    // Only a party member has a skill to charge.
    const auto member = unit && unit->IsPlayerSide() ? std::dynamic_pointer_cast<Party::PartyMember>(unit) : nullptr;
    // The member test comes first, so an enemy is turned away before the base method could add the
    // buff to it.
    if (!member || !SeveralBuffSetting::Moment(unit, buff, info)) {
        return false;
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    const auto score = manager && manager->Score() ? manager->Score()->GetScore(member) : nullptr;
    // A skill that is already fully charged gets nothing more, though the buff itself has been
    // added.
    if (score && score->SkillCoolDown->Ratio() < 1) {
        const int length = score->SkillCoolDown->Max();
        // Rounds down, also below zero: with a length of 8, an efficacy of 300 gives 2.4 and adds
        // 2, while -300 gives -2.4 and adds -3.
        int add = Math::FloorToInt(static_cast<float>(length) * info.EfficacyRatio());
        // Keeps a small share from being lost: a length of 8 at efficacy 100 gives 0.8, which
        // rounds to 0 and becomes 1. An efficacy of 0 also adds 1.
        if (add == 0) {
            add = info.Efficacy() < 0 ? -1 : 1;
        }
        score->SkillCoolDown->add(add);
    }
    return true;
}

bool SeveralBuffTurnCountSetting::Moment(const std::shared_ptr<BattleUnit>& unit, BuffCtrl& buff,
                                         BuffInfo& info) const {
    if (!unit || !unit->IsPlayerSide()) {
        return false;
    }
    // Clears earlier turn-count buffs so that they do not pile up. It must come before the base
    // call, or the new buff could be swept out with them.
    buff.RemoveBuff(BuffAffect::TurnCount);
    return SeveralBuffSetting::Moment(unit, buff, info);
}

BuffSetting::BuffSetting(std::vector<DefSets> defaults, std::vector<std::shared_ptr<SeveralBuffSetting>> buffs)
    : _defSettings(std::move(defaults)), _buffs(std::move(buffs)) {}

// Null until some setting has been made ready, and again once its owner has released it; callers
// have to check.
std::shared_ptr<const BuffSetting> BuffSetting::Current() {
    return current->lock();
}

void BuffSetting::Ready() const {
    const auto battle = MasterManager::Current().BattleMasterItems;
    Ready(battle ? battle->BuffMaster : Rows<RefBuffMaster>());
}

// The object must already be owned by a shared pointer, because shared_from_this throws otherwise.
// It becomes the current one even when there are no rows.
void BuffSetting::Ready(const Rows<RefBuffMaster>& rows) const {
    *current = std::static_pointer_cast<const BuffSetting>(shared_from_this());
    // Without rows the table of an earlier call stays in use.
    if (rows.empty()) {
        return;
    }
    // Emptied first, so a kind that has no row this time does not keep its old setting.
    _entitys = {};
    for (const auto& row : rows) {
        // The kind is used as an index below, so one outside the table must not get through.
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
            // Cloned because several kinds can fall back on the same default, and each needs to
            // hold its own row. A setting from _buffs belongs to one kind and is shared as it is.
            setting = Clone(*fallback->Base);
        }
        setting->Ready(row);
        // If two rows name the same kind, the later one takes the place.
        _entitys[static_cast<size_t>(row->Kind)] = std::move(setting);
    }
}

// Null for a kind out of range as well as for one without a setting. The table owns the result, so
// do not keep the pointer past another Ready.
const SeveralBuffSetting* BuffSetting::operator[](BuffKind kind) const {
    return BuffInfo::HeldKind(kind) ? _entitys[static_cast<size_t>(kind)].get() : nullptr;
}

// Runs the settings in order of kind, each to its end before the next starts. Ready must not
// rebuild the table while this is suspended, as the loop still refers to its entries.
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
