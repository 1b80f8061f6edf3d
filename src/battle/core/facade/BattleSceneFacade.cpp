#include "battle/core/facade/BattleSceneFacade.h"

#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"

namespace Tamsel::Battle {

DESCRIBE(BattleSceneFacade) {
    // TODO(battle/puzzle): the board, the gimmick directions and the link projectiles, once their components exist.
    // TODO(battle/combat): the attack, heal and ability managers and the enemy attacks.
    // TODO(battle/presentation): the HUD, the enemy displays, the fever presentation and the skeleton manager.
}

// Energy from the board

std::shared_ptr<Puzzle::TamselParam> BattleSceneFacade::RewordLink(int linkCount, const Ref<Puzzle::PanelBase>& panel) {
    // TODO(battle/puzzle): take a record from PuzzleTamsalEffMgr.MakeEmptyParam and give it the panel's element.
    static_cast<void>(panel);
    CalcLinkedPanel(AtkType::Normal, Element::None, linkCount);
    // TODO(battle/combat): the record's TotalDamage = PlayerAttackManager.TotalDamage of the rotation member.
    return nullptr;
}

void BattleSceneFacade::Explosion(PanelType /*type*/, const Ref<Puzzle::PanelBase>& /*panel*/,
                                  std::optional<PanelAdditionalKind> /*ignoredAdditions*/, const Ref<Node>& /*effect*/,
                                  Tamsel::Element /*element*/) {
    // TODO(battle/core/buff): without flags, the rotation member's ignored panel additions.
    // TODO(battle/puzzle): PuzzleBoard.Explosion; CalcLinkedPanel (Bom) for each element it reports, then the shot.
}

void BattleSceneFacade::RewordExplosion(int linkCount, Tamsel::Element element, Vec3 /*position*/) {
    CalcLinkedPanel(AtkType::Bom, element, linkCount);
}

void BattleSceneFacade::ShotExprosionTamsel(std::shared_ptr<Puzzle::TamselParam> /*record*/, Vec3 /*position*/,
                                            Tamsel::Element /*element*/) {
    // TODO(battle/puzzle): fill the record with the pending total damage and the mana, and ShotTamsel it.
}

void BattleSceneFacade::CalcLinkedPanel(AtkType type, Tamsel::Element element, int linkCount) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager->Mode().IsFever()) {
        // TODO(battle/core/party): StashEnergy for every member, dead ones as alive.
        // TODO(battle/presentation): FerverDirectionCtrl.AddManaCount with the link.
        return;
    }
    const Member member = manager->RotationMember();
    // TODO(battle/core/score): whether the rotation member's score is dead.
    const bool dead = false;
    StashEnergy(element, linkCount, member, dead);
    if (dead) {
        return;
    }
    // TODO(battle/combat): PlayerExSkillManager.CountUpElement with the element and the link.
    // TODO(battle/core/settings): fever points of the link (CalcExplodeFeverPoint for Bom, else CalcFeverPoint).
    // TODO(battle/core/score): the fever points and the link to the score's Fever and Mana.
    static_cast<void>(type);
}

bool BattleSceneFacade::StashEnergy(Tamsel::Element element, int linkCount, const Member& member, bool memberIsDead) {
    if (linkCount <= 0) {
        return false;
    }
    if (element == Element::Heal) {
        // TODO(battle/combat): PlayerHealManager.Add with the member and the link, also for a dead member.
        return false;
    }
    if (memberIsDead || !member) {
        return false;
    }
    // TODO(battle/core/party): the own element doubles the count (ceil of link x 2.0) and adds a colour bonus.
    // TODO(battle/combat): PlayerAttackManager.Add with the member and the count.
    return false;
}

void BattleSceneFacade::ManaCoutup(int /*mana*/, float /*seconds*/) {
    // TODO(battle/puzzle): PuzzleBoard.CountUpMana.
}

void BattleSceneFacade::CheckCountUpManaFinal() {
    // TODO(battle/puzzle): PuzzleBoard.CheckCountUpManaFinal.
}

void BattleSceneFacade::NotifyChangePuzzle() {
    // TODO(battle/puzzle): PuzzleBoard.NotifyChange.
}

// Hits and heals

int BattleSceneFacade::DamagedSingleEnemy(const Attack& attack, const Enemy& target) {
    // TODO(battle/core/score): without a target, EnemysScoreCtrl.TargetEnemy; the attack's final Damage.
    const Enemy hit = CalcDamagedSingleEnemy(attack, target, std::nullopt);
    ApplyDamagedSingleEnemy(attack, hit);
    return 0;
}

BattleSceneFacade::Enemy BattleSceneFacade::CalcDamagedSingleEnemy(const Attack& /*attack*/, const Enemy& target,
                                                                   std::optional<bool> /*critical*/) {
    if (!IsDisplayEnemy(target)) {
        return nullptr;
    }
    // TODO(battle/core/score): CalcDamaged on the enemies' score table.
    return target;
}

void BattleSceneFacade::ApplyDamagedSingleEnemy(const Attack& /*attack*/, const Enemy& /*target*/) {
    // TODO(battle/presentation): show the enemy HP HUD and EnemysDisplayCtrl.AddDamage.
    // TODO(multiplayer): mark BrakeGain on an enemy whose rage status is Break.
}

bool BattleSceneFacade::HealdSingleEnemy(const Enemy& enemy, int /*amount*/) {
    // TODO(battle/core/score): false for an enemy without a score or a dead one; else a negative hit.
    static_cast<void>(enemy);
    return false;
}

void BattleSceneFacade::HealdSinglePlayer(const Member& /*member*/, int /*amount*/, bool /*mayRevive*/) {
    // TODO(battle/combat): an attack of Damage -amount, with Rebirth when it may revive, through DamagedSinglePlayer.
}

void BattleSceneFacade::DamagedSinglePlayer(const Attack& /*attack*/, const Member& /*member*/) {
    // TODO(battle/core/score): CalcDamaged on the members' table; heals go to ApplyHealMember, dead members take
    // nothing, the rest ApplyDamage, the voice by HP ratio and the damage pop (DamagePopRoutine).
}

void BattleSceneFacade::ApplyHealMember(const Attack& /*attack*/, const Member& /*member*/) {
    // TODO(battle/combat): heal a live member; revive a dead one only with Rebirth (V057, Rebirth, pop).
}

void BattleSceneFacade::DamagedPartyDirect(int /*damage*/, Tamsel::Element /*element*/, const Member& /*member*/) {
    // TODO(battle/core/party): a dead member's share goes to the other live members in slot order.
}

Routine BattleSceneFacade::DamagePopRoutine(Attack /*attack*/, Member /*member*/) {
    _directionCounter.Increment();
    // TODO(battle/presentation): pop the number, shake the camera and wait while the pop plays.
    _directionCounter.Decrement();
    co_return;
}

// Hit stops

void BattleSceneFacade::HitStop(float timeScale, float seconds) {
    if (FinalHit) {
        return;
    }
    if (const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance()) {
        flow->Threads()[BattleSceneFlow::BattleSceneThread::HitStop].StartProc(HitStopRoutine(timeScale, seconds));
    }
}

Routine BattleSceneFacade::HitStopRoutine(float timeScale, float seconds) {
    Time::SetScale(timeScale);
    // Counted in scaled time, so the stop lasts the given seconds of real time.
    for (float left = timeScale * seconds; left > 0; left -= Time::Delta()) {
        co_await NextFrame();
    }
    Time::SetScale(BattleManager::Instance()->GameSpeed().DefaultGameSpeed());
}

void BattleSceneFacade::HitStopCritical() {
    // TODO(battle/core/settings): HitStop with CriticalHitStopTimeScale and CriticalHitStopSec.
}

void BattleSceneFacade::HitStopFinal() {
    if (const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance()) {
        flow->Threads()[BattleSceneFlow::BattleSceneThread::HitStop].StartProc(HitStopFinalRoutine());
    }
}

Routine BattleSceneFacade::HitStopFinalRoutine() {
    FinalHit = true;
    _directionCounter.Increment();
    if (const Ref<SeManager> se = SeManager::Instance()) {
        se->PlayCommon(SoundAssets::SE::SE078);
    }
    // TODO(battle/core/settings): the hit-stop settings' TimeScale, "FINISH_SLOW" at DefaultAisacValue, and
    // TODO(battle/presentation): the start and stop slow-downs of BattleAisacController with the wait between them.
    co_await NextFrame();
    Time::SetScale(1);
    FinalHit = false;
    _directionCounter.Decrement();
}

// Taps

bool BattleSceneFacade::EnqueueTapEvent(Vec2 location, TapInfoType type) {
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    return flow && flow->EventTapLocation(location.x, location.y, type);
}

bool BattleSceneFacade::EnqueueMouseTapEvent() {
    // TODO(battle/puzzle): ConvertScreenPositionToPanelLocation of the pointer; the panel there, tapped Up.
    return false;
}

bool BattleSceneFacade::EnqueueLongTap() {
    // TODO(battle/puzzle): the panel under the pointer, then PuzzleBoard.Focused.
    return false;
}

void BattleSceneFacade::EnqueueEnemyFocus(const Enemy& /*enemy*/) {
    // TODO(battle/core/score): the score's SwitchFocusEnemy.
}

void BattleSceneFacade::DisplayCharacterDetail(int /*rotationPosition*/, bool /*show*/) {
    // TODO(battle/presentation): the member detail window, in or out.
}

// Screen helpers

Ref<Presentation::SystemMessageWindow> BattleSceneFacade::ShowMessageWindow(const std::string& /*text*/,
                                                                            float /*seconds*/) {
    // TODO(battle/presentation): BattleUI.UseSystemMsg, played and given back when it ends.
    return nullptr;
}

void BattleSceneFacade::CloseOverwrapWindow() {
    // TODO(battle/presentation): BattleUI.CloseOverwrapWindow.
}

void BattleSceneFacade::MakeOneShotPartyEffect(const Ref<Node>& /*effect*/, const Member& /*member*/) {
    // TODO(battle/presentation): BTLEffectManager.MakeOneShotEffect at the member's pop anchor.
}

void BattleSceneFacade::MakeOneShotEnemyEffect(const Ref<Node>& /*effect*/, const Enemy& /*enemy*/) {
    // TODO(battle/presentation): BTLEffectManager.MakeOneShotEffect at the enemy's anchor.
}

void BattleSceneFacade::SetEnemyHPDisp(bool show) {
    if (const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance()) {
        flow->SetEnemyHPDisp(show);
    }
}

// Anchors and lookups; the HUD and the enemy displays answer them.

Ref<Node> BattleSceneFacade::GetPopAnchor(const Member& /*member*/) const {
    // TODO(battle/presentation): the pop anchor of the member's HUD slot.
    return nullptr;
}

Ref<Node> BattleSceneFacade::GetPopAnchor(const Enemy& /*enemy*/) const {
    // TODO(battle/presentation): the pop anchor of the enemy's display.
    return nullptr;
}

Vec3 BattleSceneFacade::GetLabelPopAnchor(const Member& /*member*/) const {
    // TODO(battle/presentation): the world position of the member's ability label anchor.
    return Vec3(0);
}

Ref<Node> BattleSceneFacade::GetAnchor(const Member& /*member*/) const {
    // TODO(battle/presentation): the anchor of the member's HUD slot.
    return nullptr;
}

Ref<Node> BattleSceneFacade::GetAnchor(const Enemy& /*enemy*/) const {
    // TODO(battle/presentation): the anchor of the enemy's display.
    return nullptr;
}

Ref<Node> BattleSceneFacade::GetUnitAnchor(const std::shared_ptr<BattleUnit>& /*unit*/) const {
    // TODO(battle/core/party): GetAnchor of the unit as member on the player side, else as enemy.
    return nullptr;
}

Ref<Presentation::PopAnchor> BattleSceneFacade::GetAnchorBase(const Member& /*member*/) const {
    // TODO(battle/presentation): the pop-anchor component of the member's anchor.
    return nullptr;
}

Ref<Presentation::PopAnchor> BattleSceneFacade::GetAnchorBase(const Enemy& /*enemy*/) const {
    // TODO(battle/presentation): the pop-anchor component of the enemy's anchor.
    return nullptr;
}

Ref<Presentation::UIMemberIcon> BattleSceneFacade::GetMemberIcon(const Member& /*member*/) const {
    // TODO(battle/presentation): the member's HUD slot widget.
    return nullptr;
}

bool BattleSceneFacade::IsDisplayEnemy(const Enemy& enemy) const {
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    return flow && flow->IsDisplayEnemy(enemy);
}

Ref<Presentation::EnemyDisplay> BattleSceneFacade::GetEnemyDisplay(const Enemy& /*enemy*/) const {
    // TODO(battle/presentation): the enemy's display object.
    return nullptr;
}

Ref<Presentation::UIEnemyHPDisp> BattleSceneFacade::GetEnemyHPDisp(const Enemy& /*enemy*/) const {
    // TODO(battle/presentation): the enemy's HP widget.
    return nullptr;
}

Ref<Puzzle::PanelBase> BattleSceneFacade::GetPanel(int /*column*/, int /*row*/) const {
    // TODO(battle/puzzle): PuzzleLaneCtrl.FindFromId, null for a cell off the board.
    return nullptr;
}

Ref<Puzzle::PuzzleLaneCtrl> BattleSceneFacade::LaneCtrl() const {
    // TODO(battle/puzzle): PuzzleBoard.Lane.
    return nullptr;
}

} // namespace Tamsel::Battle
