/*
 * Turns board events, hits, taps and effect requests into calls on the managers, score and screen
 * parts that carry them out. Energy runs from a link or explosion through CalcLinkedPanel to
 * StashEnergy, then to the fever gauge and the mana. A hit on an enemy is calculated and handed to
 * the enemy display, while a hit on a member is applied to the score here. Heals use the same
 * paths with negative damage. Damage pops and the final hit stop share _directionCounter, so each
 * increment needs its decrement, and FinalHit keeps ordinary hit stops out of the final one.
 */
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/facade/HurtVoice.h"

#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/BattleUIPopAnchor.h"
#include "battle/presentation/effects/PartyDamagedPopEffect.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/presentation/fever/FerverDirectionCtrl.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "masterdata/enums/CharacterTraits.h"
#include "util/camera/CameraCtrl.h"

#include "battle/combat/ability/PlayerExSkillManager.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/attack/PlayerHealManager.h"
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/BattleUIPopSysWnd.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "battle/presentation/stage/BattleSpaineManager.h"
#include "battle/presentation/voices/BattleAisacController.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "battle/puzzle/board/ExplosionType.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "battle/puzzle/direction/PanelGimmickDirectionMgr.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/PuzzlePointSettings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/MultiEnums.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"

namespace Tamsel::Battle {

DESCRIBE(BattleSceneFacade) {
    FIELDS(_puzzle, _gimmickDirMgr, _tamselMgr);
    // Those of these parts that are used below are tested first, so a method still runs with one
    // missing: without _playerAtk, a link still adds fever points and mana.
    OPTIONAL_FIELDS(_playerAtk, _playerHeal, _enemyAtk, _battleUI, _abilityMgr, _enemyDisp, _spineMgr, _feverCtrl);
}

// Energy from the board

std::shared_ptr<Puzzle::TamselParam> BattleSceneFacade::RewordLink(int linkCount, const Ref<Puzzle::PanelBase>& panel) {
    // Without _tamselMgr the link is still rewarded, but the result is null, so callers have to
    // test it.
    std::shared_ptr<Puzzle::TamselParam> record = _tamselMgr ? _tamselMgr->MakeEmptyParam() : nullptr;
    // Rewarding comes before reading the total, so the damage written to the record already counts
    // the energy of this link. A null panel is scored as Element::None.
    CalcLinkedPanel(AtkType::Normal, panel ? panel->Element() : Element::None, linkCount);
    if (record && _playerAtk) {
        record->TotalDamage = _playerAtk->TotalDamage(BattleManager::Instance()->RotationMember());
    }
    return record;
}

void BattleSceneFacade::Explosion(Puzzle::ExplosionType type, const Ref<Puzzle::PanelBase>& panel,
                                  std::optional<PanelAdditionalKind> ignoredAdditions, const Ref<Node>& effect,
                                  Tamsel::Element element) {
    PanelAdditionalKind ignored = ignoredAdditions.value_or(PanelAdditionalKind::None);
    // Only a caller that passes no value gets the kinds ignored through the turn member's buffs. A
    // missing manager, member or buff control falls back to None.
    if (!ignoredAdditions) {
        const Ref<BattleManager> manager = BattleManager::Instance();
        const auto member = manager ? manager->RotationMember() : nullptr;
        const auto buffs = member ? member->RefBuffCtrl() : nullptr;
        ignored = buffs ? buffs->GetIgnorePanelAddition() : PanelAdditionalKind::None;
    }
    auto record = _tamselMgr ? _tamselMgr->MakeEmptyParam() : nullptr;
    // Without a board or a panel nothing explodes, nobody is rewarded and the record is dropped
    // unused.
    if (!_puzzle || !panel) {
        return;
    }
    // The board reports what it caught through the callback, element by element. Reports of 3
    // panels of one element and 2 of another make two CalcLinkedPanel calls, which outside fever
    // add 5 mana for a standing member.
    _puzzle->Explosion(
        type, panel, element, effect,
        [this](Tamsel::Element caught, int count) { CalcLinkedPanel(AtkType::Bom, caught, count); }, ignored);
    // Comes after the explosion because the totals are read inside this call; read earlier, they
    // would lack the energy the callbacks have just added.
    ShotExprosionTamsel(std::move(record), panel->Owner().Position(), element);
}

void BattleSceneFacade::RewordExplosion(int linkCount, Tamsel::Element element, Vec3 /*position*/) {
    // Counts as a bomb, so fever grows by the explosion formula. No panel is removed and no
    // projectile is shot from here.
    CalcLinkedPanel(AtkType::Bom, element, linkCount);
}

void BattleSceneFacade::ShotExprosionTamsel(std::shared_ptr<Puzzle::TamselParam> record, Vec3 position,
                                            Tamsel::Element element) {
    if (!_tamselMgr) {
        return;
    }
    if (!record) {
        record = _tamselMgr->MakeEmptyParam();
    }
    // Both totals are taken at the moment of the shot and overwrite what the record held, so a
    // record made before an explosion still carries the sums from after it. Without _playerAtk the
    // damage stays as it was.
    if (_playerAtk) {
        record->TotalDamage = _playerAtk->TotalDamage(BattleManager::Instance()->RotationMember());
    }
    record->TotalMana = BattleManager::Instance()->Score()->Mana.Value();
    _tamselMgr->ShotTamsel(position, element, std::move(record));
}

// Shares out the energy of one link or of one element caught by a blast. Outside fever the turn
// member alone gains, and the ability count, fever gauge and mana follow only if that member
// stands. The manager and its score have to exist, as neither is tested.
void BattleSceneFacade::CalcLinkedPanel(AtkType type, Tamsel::Element element, int linkCount) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    if (manager->Mode().IsFever()) {
        // Everyone gains, the fallen too; neither the gauge nor the mana grows.
        manager->Party()->DoMember(0, [&](const Member& member) { StashEnergy(element, linkCount, member, false); });
        // Told once per call with the plain panel count, however many members gained above.
        if (_feverCtrl) {
            _feverCtrl->AddManaCount(linkCount);
        }
        return;
    }
    const Member member = manager->RotationMember();
    const auto memberScore = member ? score->GetScore(member) : nullptr;
    // A missing member or score counts as dead, so the code below the early return can rely on a
    // living member.
    const bool dead = !memberScore || memberScore->IsDeath();
    // Called for a fallen member too, because StashEnergy accepts heal panels before it looks at
    // death. Returning before this line would lose those heals.
    StashEnergy(element, linkCount, member, dead);
    if (dead) {
        return;
    }
    if (_abilityMgr) {
        _abilityMgr->CountUpElement(element, linkCount);
    }
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (const auto fever = setting ? setting->Fever() : nullptr) {
        // Bombs and links use different formulas for the same count. Without a fever setting the
        // gauge stays still, but the mana below is added all the same.
        score->Fever.add(type == AtkType::Bom ? fever->CalcExplodeFeverPoint(linkCount)
                                              : fever->CalcFeverPoint(linkCount));
    }
    // Takes the plain count, not the doubled one: 3 panels of the member's own element stash 6 for
    // the attack but give 3 mana.
    score->Mana.add(linkCount);
}

// The order of the tests sets the rules: an empty count gives nothing, heal energy is taken
// whether the member stands or not, and attack energy needs a living member. Heal energy never
// earns the own-element bonus, so that branch answers false.
bool BattleSceneFacade::StashEnergy(Tamsel::Element element, int linkCount, const Member& member, bool memberIsDead) {
    if (linkCount <= 0) {
        return false;
    }
    if (element == Element::Heal) {
        if (_playerHeal) {
            _playerHeal->Add(member, linkCount);
        }
        return false;
    }
    if (memberIsDead || !member) {
        return false;
    }
    const bool own = member->Element() == element;
    int count = linkCount;
    if (own) {
        // Doubling a whole number is exact, so 3 becomes 6 and rounding has no effect. With a
        // fractional factor it would round up: 3 times 1.5 is 4.5, which would become 5.
        count = static_cast<int>(std::ceil(static_cast<double>(linkCount) * 2.0));
        // Adds one for the whole call, not one for each panel. In fever this happens for each
        // member whose element matches.
        BattleManager::Instance()->Score()->Records.ColorBonusCount.add(1);
    }
    if (_playerAtk) {
        _playerAtk->Add(member, count);
    }
    return own;
}

void BattleSceneFacade::ManaCoutup(int mana, float seconds) {
    if (_puzzle) {
        _puzzle->CountUpMana(mana, seconds);
    }
}

void BattleSceneFacade::CheckCountUpManaFinal() {
    if (_puzzle) {
        _puzzle->CheckCountUpManaFinal();
    }
}

void BattleSceneFacade::NotifyChangePuzzle() {
    if (_puzzle) {
        _puzzle->NotifyChange();
    }
}

// Hits and heals

int BattleSceneFacade::DamagedSingleEnemy(const Attack& attack, const Enemy& target) {
    // A null target means the enemy in focus at this moment. The attack itself must not be null,
    // since its damage is read at the end even when no enemy was hit.
    const Enemy aimed = target ? target : BattleManager::Instance()->Score()->EnemysScore().TargetEnemy();
    if (const Enemy hit = CalcDamagedSingleEnemy(attack, aimed, std::nullopt)) {
        ApplyDamagedSingleEnemy(attack, hit);
    }
    return attack->Damage;
}

BattleSceneFacade::Enemy BattleSceneFacade::CalcDamagedSingleEnemy(const Attack& attack, const Enemy& target,
                                                                   std::optional<bool> critical) {
    if (!IsDisplayEnemy(target)) {
        // An enemy that is not on display can't be hit; the null result makes DamagedSingleEnemy
        // skip the apply step.
        return nullptr;
    }
    // An unset critical value counts as false.
    return BattleManager::Instance()->Score()->EnemysScore().CalcDamaged(*attack, target, critical.value_or(false));
}

void BattleSceneFacade::ApplyDamagedSingleEnemy(const Attack& attack, const Enemy& target) {
    // Runs before the tests, so the HP display is switched on even when the attack or target is
    // then turned down.
    SetEnemyHPDisp(true);
    if (!attack || !IsDisplayEnemy(target)) {
        return;
    }
    if (const Ref<BattleManager> manager = BattleManager::Instance(); manager->IsMultiBattle) {
        const std::shared_ptr<EnemyScore> score = manager->Score()->GetScore(target);
        if (score && score->RageStatus == MultiBattleStatus::Break) {
            // Has to be set before AddDamage below, which receives this same attack.
            attack->SetBlakeGain(true);
        }
    }
    // The enemy's HP falls only as its display shows the hit.
    if (_enemyDisp) {
        _enemyDisp->AddDamage(target, *attack);
    }
}

bool BattleSceneFacade::HealdSingleEnemy(const Enemy& enemy, int amount) {
    const auto score = enemy ? BattleManager::Instance()->Score()->GetScore(enemy) : nullptr;
    if (!score || score->IsDeath()) {
        return false;
    }
    auto attack = std::make_shared<Combat::BattleAttackInfo>();
    // A heal is an attack with negative damage: an amount of 50 travels as -50.
    attack->Damage = -amount;
    DamagedSingleEnemy(attack, enemy);
    // True means that the heal was sent for a living enemy. An enemy that is not on display is
    // still passed over further down.
    return true;
}

void BattleSceneFacade::HealdSinglePlayer(const Member& member, int amount, bool mayRevive) {
    auto attack = std::make_shared<Combat::BattleAttackInfo>();
    attack->Damage = -amount;
    // The Rebirth mark lets the heal work on a fallen member; without it ApplyHealMember leaves
    // the fallen as they are.
    attack->Addition = mayRevive ? AttackAddition::Rebirth : AttackAddition::None;
    DamagedSinglePlayer(attack, member);
}

// Handles hits and heals alike, told apart by the sign of the damage once CalcDamaged has accepted
// the attack. Zero is not a heal and takes the hit path, with voice and pop.
void BattleSceneFacade::DamagedSinglePlayer(const Attack& attack, const Member& member) {
    const std::shared_ptr<BattleScore> score = BattleManager::Instance()->Score();
    if (!member || !score->MembersScore().CalcDamaged(*attack, member, false)) {
        return;
    }
    // Heals branch off before the death test below, which would otherwise stop a revival.
    if (attack->Damage < 0) {
        ApplyHealMember(attack, member);
        return;
    }
    const auto memberScore = score->GetScore(member);
    if (!memberScore || memberScore->IsDeath()) {
        return;
    }
    // Must come before the voice, which is chosen from the death state and HP ratio that the hit
    // leaves behind.
    score->MembersScore().ApplyDamage(member, attack->Damage);
    Presentation::BattleVoice::PlayPanVoice(member->InPartyIndex(),
                                            HurtVoice(memberScore->IsDeath(), memberScore->HP->Ratio()));
    StartRoutine(DamagePopRoutine(attack, member));
}

void BattleSceneFacade::ApplyHealMember(const Attack& attack, const Member& member) {
    const auto memberScore = BattleManager::Instance()->Score()->GetScore(member);
    if (!memberScore) {
        return;
    }
    if (!memberScore->IsDeath()) {
        if (_playerHeal) {
            _playerHeal->Heal(member, attack, false);
        }
        return;
    }
    if (attack->Has(AttackAddition::Rebirth)) {
        Presentation::BattleVoice::Play(member->InPartyIndex(), VoiceAssets::VOICE::V057);
        // Turns the sign back: a revival for 300 arrives as -300 and is passed on as 300.
        memberScore->Rebirth(-attack->Damage);
        if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
            effects->Common().PopSingleDamage(member, *attack);
        }
    }
}

// Sends damage to one member, or splits it when that member has fallen and others still stand.
// With everyone fallen the list stays empty, which avoids a division by zero, and the death test
// in DamagedSinglePlayer then stops a positive hit.
void BattleSceneFacade::DamagedPartyDirect(int damage, Tamsel::Element element, const Member& member) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const Member target = member ? member : manager->RotationMember();
    if (!target) {
        return;
    }
    // Builds a separate attack for each member hit, because DamagePopRoutine keeps its attack
    // after this call has returned. Damage without an element is marked as true damage.
    const auto hitOf = [element](int amount) {
        auto attack = std::make_shared<Combat::BattleAttackInfo>();
        attack->Damage = amount;
        attack->Element = element;
        attack->SetTrueDamage(element == Element::None);
        return attack;
    };
    const auto targetScore = score->GetScore(target);
    // Gathered in full before anyone is hit, so a member who falls along the way does not change
    // the share of the rest.
    std::vector<Member> others;
    manager->Party()->DoMember(0, [&](const Member& other) {
        const auto otherScore = score->GetScore(other);
        if (other != target && otherScore && !otherScore->IsDeath()) {
            others.push_back(other);
        }
    });
    if (targetScore && targetScore->IsDeath() && !others.empty()) {
        // A fallen member's share goes to the others still standing.
        const int share = damage / static_cast<int>(others.size());
        for (const Member& other : others) {
            DamagedSinglePlayer(hitOf(share), other);
        }
        return;
    }
    DamagedSinglePlayer(hitOf(damage), target);
}

// Takes both pointers by value, so attack and member stay alive while the routine waits. The
// direction count stays raised until the pop has finished; with no pop, the wait ends at once.
Routine BattleSceneFacade::DamagePopRoutine(Attack attack, Member member) {
    _directionCounter.Increment();
    Ref<Presentation::PartyDamagedPopEffect> pop;
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
        effects && attack) {
        pop = effects->Common().PopSingleDamage(member, *attack);
    }
    if (const Ref<BattleManager> manager = BattleManager::Instance(); manager && manager->MainCamera()) {
        manager->MainCamera()->Shake();
    }
    co_await Until([pop] { return !pop || !pop->IsPlaying(); });
    _directionCounter.Decrement();
}

// Hit stops

void BattleSceneFacade::HitStop(float timeScale, float seconds) {
    // Both kinds of stop start on the same HitStop thread. Without this test a smaller stop could
    // change the time scale in the middle of the final one.
    if (FinalHit) {
        return;
    }
    if (const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance()) {
        flow->Threads()[BattleSceneFlow::BattleSceneThread::HitStop].StartProc(HitStopRoutine(timeScale, seconds));
    }
}

// With a scale of 0.1 and 0.5 seconds, left starts at 0.05 and falls at a tenth of real speed, so
// it runs out after about half a second. A scale of 0 makes left 0, so the loop is skipped and the
// speed is put back at once.
Routine BattleSceneFacade::HitStopRoutine(float timeScale, float seconds) {
    Time::SetScale(timeScale);
    // Counted in scaled time, so the stop lasts the given seconds of real time.
    for (float left = timeScale * seconds; left > 0; left -= Time::Delta()) {
        co_await NextFrame();
    }
    // Goes back to the battle's chosen speed, which need not be 1.
    Time::SetScale(BattleManager::Instance()->GameSpeed().DefaultGameSpeed());
}

void BattleSceneFacade::HitStopCritical() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (const auto combat = setting ? setting->Combat() : nullptr) {
        HitStop(combat->Critical().CriticalHitStopTimeScale(), combat->Critical().CriticalHitStopSec());
    }
}

void BattleSceneFacade::HitStopFinal() {
    if (const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance()) {
        flow->Threads()[BattleSceneFlow::BattleSceneThread::HitStop].StartProc(HitStopFinalRoutine());
    }
}

// Plays the finish in three steps: slow down, hold, then restore. FinalHit and the direction count
// stay raised through all of them, so ordinary hit stops are refused and readers of
// DirectionCounter see a presentation running.
Routine BattleSceneFacade::HitStopFinalRoutine() {
    FinalHit = true;
    _directionCounter.Increment();
    if (const Ref<SeManager> se = SeManager::Instance()) {
        se->PlayCommon(SoundAssets::SE::SE078);
    }
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const HitStopSetting stop = setting ? setting->HitStop() : HitStopSetting{};
    const Ref<BgmManager> bgm = BgmManager::Instance();
    Time::SetScale(stop.TimeScale);
    if (bgm) {
        bgm->SetAisacControl(BgmCategory::BATTLE, "FINISH_SLOW", stop.DefaultAisacValue);
    }
    {
        // The callback holds a copy of this flag, and the wait below still sees it being set, so
        // copies have to share one state.
        const Flag slowed;
        Presentation::BattleAisacController::Slow(stop.Start, [slowed] { slowed.Set(); });
        co_await While([slowed] { return !slowed; });
    }
    // WholeTime covers all three steps. With 3 seconds in all, 0.5 for the start and 1 for the
    // end, the hold is 1.5; if the two slows already fill the time, there is no hold. The wait is
    // unscaled because time itself is slowed here.
    if (stop.WholeTime > stop.Start.Duration + stop.Stop.Duration) {
        co_await UnscaledSeconds(stop.WholeTime - stop.Start.Duration - stop.Stop.Duration);
    }
    {
        const Flag restored;
        Presentation::BattleAisacController::Slow(stop.Stop, [restored] { restored.Set(); });
        co_await While([restored] { return !restored; });
    }
    if (bgm) {
        bgm->SetAisacControl(BgmCategory::BATTLE, "FINISH_SLOW", stop.DefaultAisacValue);
    }
    Time::SetScale(1);
    // Cleared only after the time scale is back, so the next ordinary hit stop starts from normal
    // time.
    FinalHit = false;
    _directionCounter.Decrement();
}

// Taps

bool BattleSceneFacade::EnqueueTapEvent(Vec2 location, TapInfoType type) {
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    return flow && flow->EventTapLocation(location.x, location.y, type);
}

Ref<Puzzle::PanelBase> BattleSceneFacade::PanelUnderPointer() const {
    Vec2 location;
    if (!_puzzle || !_puzzle->ConvertScreenPositionToPanelLocation(Input::PointerPosition(), location)) {
        return nullptr;
    }
    return _puzzle->Lane().Find(location);
}

bool BattleSceneFacade::EnqueueMouseTapEvent() {
    const Ref<Puzzle::PanelBase> panel = PanelUnderPointer();
    // Sends the location of the panel found, not the raw pointer position, and sends nothing when
    // the pointer is over no panel.
    return panel && EnqueueTapEvent(panel->Location(), TapInfoType::Up);
}

bool BattleSceneFacade::EnqueueLongTap() {
    const Ref<Puzzle::PanelBase> panel = PanelUnderPointer();
    // _puzzle needs no test of its own here, since PanelUnderPointer finds a panel only when the
    // board exists.
    return panel && _puzzle->Focused(panel);
}

void BattleSceneFacade::EnqueueEnemyFocus(const Enemy& enemy) {
    BattleManager::Instance()->Score()->SwitchFocusEnemy(enemy);
}

void BattleSceneFacade::DisplayCharacterDetail(int rotationPosition, bool show) {
    if (!_battleUI) {
        return;
    }
    const Ref<Presentation::BattleUIMemberDetailWnd> detail = _battleUI->MemberDetail();
    if (!detail) {
        return;
    }
    // Hiding returns before any lookup, so rotationPosition matters only when show is true.
    if (!show) {
        detail->PlayOut();
        return;
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Goes from turn position to member id through the score, then from id to member through the
    // party.
    const auto member = (*manager->Party())[manager->Score()->GetRotationId(rotationPosition)];
    detail->PlayIn(true);
    detail->Standby(member);
}

// Screen helpers

Ref<Presentation::BattleUIPopSysWnd> BattleSceneFacade::ShowMessageWindow(const std::string& text, float seconds) {
    if (!_battleUI) {
        return nullptr;
    }
    const Ref<Presentation::BattleUIPopSysWnd> window = _battleUI->UseSystemMsg();
    if (!window) {
        return nullptr;
    }
    window->SetMsg(text);
    window->SetShowTime(seconds);
    window->Play(0);
    // UseSystemMsg took the window, and this gives it back when the animation ends. The callback
    // runs later, so it tests _battleUI again.
    window->OnAnimationEnd().Set(Bind(this, [this] {
        if (_battleUI) {
            _battleUI->UnuseSystemMsg();
        }
    }));
    return window;
}

void BattleSceneFacade::CloseOverwrapWindow() {
    if (_battleUI) {
        _battleUI->CloseOverwrapWindow();
    }
}

void BattleSceneFacade::MakeOneShotPartyEffect(const Ref<Node>& effect, const Member& member) {
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        effects->MakeOneShotEffect(effect, member);
    }
}

void BattleSceneFacade::MakeOneShotEnemyEffect(const Ref<Node>& effect, const Enemy& enemy) {
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        effects->MakeOneShotEffect(effect, enemy);
    }
}

void BattleSceneFacade::SetEnemyHPDisp(bool show) {
    if (const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance()) {
        flow->SetEnemyHPDisp(show);
    }
}

// Anchors and lookups; the HUD and the enemy displays answer them.

Ref<Node> BattleSceneFacade::GetPopAnchor(const Member& member) const {
    return _battleUI && _battleUI->Party() ? _battleUI->Party()->GetPopAnchor(member) : nullptr;
}

Ref<Node> BattleSceneFacade::GetPopAnchor(const Enemy& enemy) const {
    return _enemyDisp ? _enemyDisp->GetPopAnchor(enemy) : nullptr;
}

Vec3 BattleSceneFacade::GetLabelPopAnchor(const Member& member) const {
    const Ref<Node> anchor = _battleUI && _battleUI->Party() ? _battleUI->Party()->GetLabelPopAnchor(member) : nullptr;
    // Without an anchor the answer is the origin, which a caller can't tell from a real anchor
    // standing there.
    return anchor ? anchor->Position() : Vec3(0);
}

Ref<Node> BattleSceneFacade::GetAnchor(const Member& member) const {
    return _battleUI && _battleUI->Party() ? _battleUI->Party()->GetAnchor(member.get()) : nullptr;
}

Ref<Node> BattleSceneFacade::GetAnchor(const Enemy& enemy) const {
    return _enemyDisp ? _enemyDisp->GetAnchor(enemy) : nullptr;
}

// Picks the GetAnchor overload by the unit's side. A unit of an unexpected class makes the cast
// give null, so the overload is called with a null pointer.
Ref<Node> BattleSceneFacade::GetUnitAnchor(const std::shared_ptr<BattleUnit>& unit) const {
    if (!unit) {
        return nullptr;
    }
    if (unit->IsPlayerSide()) {
        return GetAnchor(std::dynamic_pointer_cast<Party::PartyMember>(unit));
    }
    return GetAnchor(std::dynamic_pointer_cast<Combat::EnemyMonster>(unit));
}

Ref<Presentation::BattleUIPopAnchorBase> BattleSceneFacade::GetAnchorBase(const Member& member) const {
    // Builds on GetPopAnchor, so a missing HUD or party display gives null here as well.
    const Ref<Node> anchor = GetPopAnchor(member);
    return anchor ? anchor->GetComponent<Presentation::BattleUIPopAnchorBase>() : nullptr;
}

Ref<Presentation::BattleUIPopAnchorBase> BattleSceneFacade::GetAnchorBase(const Enemy& enemy) const {
    const Ref<Node> anchor = GetPopAnchor(enemy);
    return anchor ? anchor->GetComponent<Presentation::BattleUIPopAnchorBase>() : nullptr;
}

Ref<Presentation::BattleUIPartyMenber> BattleSceneFacade::GetMemberIcon(const Member& member) const {
    return _battleUI && _battleUI->Party() ? _battleUI->Party()->Item(member) : nullptr;
}

bool BattleSceneFacade::IsDisplayEnemy(const Enemy& enemy) const {
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    // Without a turn flow no enemy counts as displayed, and the two enemy hit methods that ask
    // here then drop the hit.
    return flow && flow->IsDisplayEnemy(enemy);
}

Ref<Presentation::EnemyDisplay> BattleSceneFacade::GetEnemyDisplay(const Enemy& enemy) const {
    return _enemyDisp ? _enemyDisp->Item(enemy) : nullptr;
}

Ref<Presentation::UIEnemyHP> BattleSceneFacade::GetEnemyHPDisp(const Enemy& enemy) const {
    return _battleUI ? _battleUI->EnemyUI()->Item(enemy) : nullptr;
}

Ref<Puzzle::PanelBase> BattleSceneFacade::GetPanel(int column, int row) const {
    return _puzzle ? _puzzle->Lane().FindFromId(column, row) : nullptr;
}

Puzzle::PuzzleLaneCtrl* BattleSceneFacade::LaneCtrl() const {
    // Points into the board and owns nothing, so it must not be kept longer than the board lives.
    return _puzzle ? &_puzzle->Lane() : nullptr;
}

} // namespace Tamsel::Battle
