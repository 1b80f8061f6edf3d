/*
 * Runs the two special actions of the party's turn: fever, a stretch of tapping against a timer,
 * and a member's main skill. Both arrive as events, and their receivers queue FlowFever or
 * FlowPCSkill as the main flow. Fever ends in FlowTurnEnd(true), and the attack it built up is
 * shown later by ActFeverAttack; a skill returns to FlowNextTap with the member's taps used up.
 * Puzzle mode, game speed and the enemies' HP display are changed on the way and have to be put
 * back before the next flow starts.
 */
#include "battle/core/flow/BattleSceneFlow.h"

#include "battle/combat/ability/PlayerExSkillManager.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/attack/PlayerHealManager.h"
#include "battle/combat/attack/PlayerSkillStudioCtrl.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/IMultiBattleEvents.h"
#include "battle/core/manabonus/ManaBonusManager.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/resources/BattleMessages.h"
#include "battle/core/scene/BattleScene.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/presentation/fever/FerverDirectionCtrl.h"
#include "battle/presentation/fever/FeverAtkDirectionCtrl.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/BattleUIFerverButton.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "battle/presentation/hud/BattleUITurnNum.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "engine/core/Time.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/enums/MultiEnums.h"
#include "sound/SeManager.h"

namespace Tamsel::Battle {

// Fever and skills

bool BattleSceneFlow::TryStartFever() {
    // Only files a request, so true means that the event is waiting, not that fever has begun.
    // With UILock at Soft or Hard, or without a ready fever, nothing is filed. The request slot
    // holds one event, and a pending one is replaced.
    if (UILock != EUILock::None || !BattleManager::Instance()->Score()->ReadyFever()) {
        return false;
    }
    auto event = std::make_shared<Events::FerverEvent>();
    event->Type = FerverType::Active;
    requestEvent = event;
    return true;
}

void BattleSceneFlow::TryFeverButtonEnable() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    // RotationIndex must be 0, so the button is not offered to later members of the rotation.
    // FlowNextTap and FlowRotation disable it again.
    if (_battleUI && !manager->IsIntroductionButtle && manager->Score()->ReadyFever() &&
        manager->Score()->RotationIndex.Value() == 0) {
        _battleUI->FeverButton()->EnableButton();
    }
}

void BattleSceneFlow::OnFeverEventReceiver(std::shared_ptr<Events::FerverEvent> event) {
    switch (event->Type) {
    case FerverType::Active:
        NextMainFlow(FlowFever());
        break;
    // Negative queues no flow, but like Active it goes on to SerialEvent and the room. A type
    // outside the two throws before either happens.
    case FerverType::Negative:
        break;
    default:
        throw std::out_of_range(fmt::format("A fever event of type {}", EnumName(event->Type)));
    }
    SerialEvent(event, true);
    if (BattleManager::Instance()->IsMultiBattle && _battleMessageActor && *_battleMessageActor) {
        (*_battleMessageActor)->FerverCommandSend(BattleManager::Instance()->MyUserID(), event, false);
    }
}

// Has no waits, so the whole entry state is in place before FlowFever is first suspended. The
// combat ratio and the lock on _tamselMgr outlast the fever: ReadyFirstRotation takes them back at
// the next turn start.
void BattleSceneFlow::EnterFever() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    UILock = EUILock::Hard;
    SetPanelBlind(true);
    if (_battleUI) {
        _battleUI->FeverButton()->DisableButton();
        _battleUI->TurnNum()->SetCount(0);
    }
    if (_feverCtrl) {
        _feverCtrl->Ready();
    }
    // Undone by GameSpeed().Reset() near the end of FlowFever.
    manager->GameSpeed().TemporaryScale(1);
    if (_multiEventCtrl) {
        _multiEventCtrl->SendNotice(MultiBattleNoticeKind::InFever);
    }
    if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
        setting->SetCombatRatio(true);
    }
    if (_tamselMgr) {
        _tamselMgr->SetLock(true);
    }
    manager->Score()->Records.FeverCount.add(1);
}

void BattleSceneFlow::FeverFrame(CountDownTimer<BattleTimerType>& timer) {
    TapEventGenerator();
    if (requestEvent) {
        // The exchange empties the slot before the event is handled, so a request made by a
        // handler is kept for the next frame instead of being wiped.
        _eventWorker.Update(std::exchange(requestEvent, nullptr));
    }
    if (_puzzle) {
        _puzzle->UpdateFeverPuzzle(Time::Delta());
    }
    // The gauge follows the timer, so it drains as the fever runs out.
    BattleManager::Instance()->Score()->Fever.set(timer.RemainRatio());
}

// Sets the stage, runs the timed loop and then restores the stage. The board is cleared before
// each of the two mode changes, so panels of one mode are not carried into the other.
Routine BattleSceneFlow::FlowFever() {
    EnterFever();
    const Ref<BattleManager> manager = BattleManager::Instance();
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const Ref<Presentation::FerverDirectionCtrl> presentation = _feverCtrl;
    // Stands in for the presentation's own condition, so the wait for the start passes at once
    // when there is no presentation.
    Function<bool()> started = [] { return true; };
    if (presentation) {
        co_await Until([presentation] { return !presentation || presentation->IsReady(); });
        started = presentation->PlayStart();
    }
    if (_enemyDisp) {
        _enemyDisp->SetDispHp(false);
    }
    const auto timer = _timerMaster.CreateCountDownTimer(BattleTimerType::Fever);
    // Without battle settings the fever lasts 10 seconds.
    timer->ReSet(setting ? setting->FeverTimeLimit() : 10);
    // Also ends with this routine, should the fever be cut short.
    SubscriptionBag countUpdate;
    if (presentation) {
        countUpdate.Add(timer->OnCountUpdate.Add(Bind(
            presentation.Get(), [presentation](const auto* countdown) { presentation->OnUpdateTimer(countdown); })));
        // Called once by hand, so that the presentation has the full time before the countdown
        // first moves.
        presentation->OnUpdateTimer(timer.get());
    }
    if (_puzzle) {
        co_await _puzzle->DlopOutAll();
    }
    manager->Mode().Set(PuzzleMode::Fever);
    // PlayStart returned a condition, not a finished animation; the board was cleared and the mode
    // switched while it was playing.
    co_await Until(started);
    co_await BeginSubFlow(SubFlow::None);
    co_await While([presentation] { return presentation && presentation->IsPlaying(); });
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyFever();
    }
    manager->PlayBgmFever();
    if (presentation) {
        presentation->PlayTimer(timer->RemainSec());
    }
    // The panels are uncovered only now, directly before the loop, so the introduction takes
    // nothing from the playing time.
    SetPanelBlind(false);
    score->UpdateTimer();
    // The time is taken off after the frame, so with 0.01 seconds left one more FeverFrame still
    // runs and the loop ends behind it.
    while (timer->RemainSec() > 0) {
        FeverFrame(*timer);
        co_await NextFrame();
        timer->Elapsed(Time::Delta());
    }
    // Unsubscribed before PlayEnd, so no countdown update reaches the presentation while its
    // ending plays.
    countUpdate.Dispose();
    SetPanelBlind(true);
    if (presentation) {
        presentation->PlayEnd();
    }
    if (const Ref<SeManager> se = SeManager::Instance()) {
        se->PlayCommon(SoundAssets::SE::SE008);
    }
    if (_puzzle) {
        co_await _puzzle->DlopOutAll();
    }
    score->UpdateTimer();
    manager->GameSpeed().Reset();
    manager->Mode().Set(PuzzleMode::Normal);
    if (_enemyDisp) {
        _enemyDisp->SetDispHp(true);
    }
    co_await BeginSubFlow(SubFlow::None);
    co_await While([presentation] { return presentation && presentation->IsPlaying(); });
    // Goes to the turn's end without FlowRotation, so members who have not had their rotation are
    // passed over. The true is handed on to FlowPCTurn, which then plays the fever attack.
    NextMainFlow(FlowTurnEnd(true));
}

// Total is the damage worked out beforehand by PreCalclateAttack and is passed to the direction;
// the hits themselves are applied by deal.
Routine BattleSceneFlow::ActFeverAttack(int total) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V015);
    SetEnemyHPDisp(false);
    const Ref<Combat::PlayerAttackManager> attack = _playerAtk;
    const Ref<Presentation::EnemysDisplayCtrl> stage = _enemyDisp;
    // Passed to the direction as a callback, so the direction chooses the moment and the duration
    // of the hits. The manager and the stage are captured as copies and do not depend on the
    // members later on. Without an attack manager it yields an empty routine.
    const auto deal = [attack, stage](float sec, float span) -> Routine {
        if (stage) {
            stage->SetDamageDispForSec(sec, span);
        }
        return attack ? attack->ApplyFeverAttack(sec) : Routine();
    };
    if (_feverAtkDirection) {
        _feverAtkDirection->Ready(manager->RotationMember());
        co_await _feverAtkDirection->ProcessFeverAtkDirection(total, deal);
    } else {
        // Without a direction the hits are applied straight away with a duration of 0, and the
        // damage numbers use the default span.
        co_await deal(0, Setting::Battle::Fever::FerverATKDirectionResSetting{}.DamageSpan());
    }
    co_await While([stage] { return stage && stage->Busy(); });
    if (_battleUI) {
        // The party returns to its place only when the stage is no longer busy with the hits.
        _battleUI->Party()->PlayReturn(-1);
        co_await While([ui = _battleUI] { return ui && ui->Party()->IsPlaying(); });
    }
    if (_enemyDisp) {
        _enemyDisp->SetDamageDispNormal();
    }
    // The enemies that stand go on showing their HP.
    SetEnemyHPDisp(true);
}

void BattleSceneFlow::OnSkillEventReceiver(std::shared_ptr<Events::SkillEvent> event) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<MemberScore> memberScore = manager->Score()->MembersScore().Find(event->Index);
    // An index without a score, or an event without a member, is ignored before anything is spent.
    if (!memberScore || !event->MemberBase) {
        return;
    }
    const auto member = (*manager->Party())[event->MemberBase->InPartyIndex];
    const auto skill = member ? Party::PartyMemberEx::TryActivateSkill(member, *memberScore->SkillCoolDown) : nullptr;
    if (!skill) {
        // Not charged or not usable: input stays open.
        return;
    }
    // Reached only with an activated skill, so the room never hears of an attempt that failed
    // here.
    SerialEvent(event, true);
    if (manager->IsMultiBattle && _battleMessageActor && *_battleMessageActor) {
        (*_battleMessageActor)->SkillCommandSend(manager->MyUserID(), event, false);
    }
    // A skill whose id differs from the one in the member's master data gets another voice line.
    const bool ownSkill = member->Master && skill->SkillId() == member->Master->SkillId;
    Presentation::BattleVoice::Play(member->InPartyIndex(),
                                    ownSkill ? VoiceAssets::VOICE::V005 : VoiceAssets::VOICE::V078);
    NextMainFlow(FlowPCSkill(member, skill));
}

// Both pointers are taken by value, which keeps the member and the skill alive across the waits.
Routine BattleSceneFlow::FlowPCSkill(std::shared_ptr<Party::PartyMember> member,
                                     std::shared_ptr<Combat::PCMainSkillData> skill) {
    UILock = EUILock::Hard;
    const std::shared_ptr<BattleScore> score = BattleManager::Instance()->Score();
    if (_enemyDisp) {
        _enemyDisp->SetEnabled(false);
    }
    SetEnemyHPLock(true);
    score->UpdateTimer();
    if (const std::shared_ptr<MemberScore> memberScore = score->GetScore(member)) {
        // The cooldown starts before the action plays, so the skill counts as used even if the
        // flow is cut short.
        memberScore->UseSkill(skill->CoolDown());
    }
    // Adding the negated value brings the count to zero, for example 3 + (-3) = 0. FlowNextTap
    // then finds less than 1 and moves on to the next member.
    score->TurnNum.add(-score->TurnNum.Value());
    score->Records.SkillCount.add(1);
    if (_skillStudio) {
        _skillStudio->Ready(member);
    }
    const std::shared_ptr<Combat::PCMainSkillCtrl> ctrl = skill->MakeSkillCtrl(member);
    // The other players' boards feel the skill too; the member's character id stands for the action.
    if (_multiEventCtrl) {
        _multiEventCtrl->SendAffectRequest(skill->SkillId(), member->CharacterId());
    }
    // Two conditions must hold before the action: the cut-in gives its go-ahead, or is absent, and
    // the controller is ready.
    co_await Until([studio = _skillStudio] { return !studio || studio->GoNext; });
    co_await Until([ctrl] { return ctrl->Ready(); });
    co_await ctrl->Action();
    // The total is read only after the action and before Release. A skill that dealt no damage
    // sends no attack request.
    if (_multiEventCtrl && ctrl->TotalDamage() > 0) {
        _multiEventCtrl->SendAttackRequest(score->EnemysScore().TargetEnemy(), ctrl->TotalDamage(),
                                           AttackAddition::None);
    }
    ctrl->Release();
    co_await BeginSubFlow(SubFlow::None);
    if (_multiEventCtrl) {
        co_await _multiEventCtrl->WaitForRoom();
    }
    score->UpdateTimer();
    // The lock and the enemy display are restored before the optional extra sub flow, which then
    // works on unlocked HP.
    SetEnemyHPLock(false);
    if (_enemyDisp) {
        _enemyDisp->SetEnabled(true);
        _enemyDisp->UpdateDisplay(true);
    }
    if (RequestEnemyHPUpdate) {
        co_await BeginSubFlow(SubFlow::None);
    }
    NextMainFlow(FlowNextTap());
}

} // namespace Tamsel::Battle
