/*
 * Carries the party through its half of the round: turn start, tap input, the change from member
 * to member and the closing attack. FlowInputRound waits for an action; after a tap, FlowNextTap
 * returns to it while TurnNum lasts and otherwise goes to FlowRotation. When the rotation is
 * complete, FlowTurnEnd and FlowPCTurn settle the collected attacks and give the turn to the
 * enemies. Taps are not applied where they are read: TapEventGenerator and EventTapLocation file
 * requests, and OnTapEventReceiver works them into the board. UILock is None only while input is
 * open.
 */
#include "battle/core/flow/BattleSceneFlow.h"

#include "battle/combat/ability/PlayerExSkillManager.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/attack/PlayerHealManager.h"
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/IMultiBattleEvents.h"
#include "battle/core/flow/TurnBuffs.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/resources/BattleMessages.h"
#include "battle/core/scene/BattleScene.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/fever/FerverDirectionCtrl.h"
#include "battle/presentation/fever/FeverAtkDirectionCtrl.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/BattleUIFerverButton.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "battle/presentation/hud/BattleUITurnNum.h"
#include "battle/presentation/stage/BackGroundPlayer.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/core/Time.h"
#include "masterdata/enums/BuffEnums.h"

namespace Tamsel::Battle {

using TurnBuffs::ApplyPartyBuffs;
using TurnBuffs::InabilityOf;
using TurnBuffs::ShotInability;

using Tamsel::Events::DomainEventPtr;
using Tamsel::Events::TapEvent;

// The turn's start and the party's turn

void BattleSceneFlow::ResetForTurn() {
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        effects->ReleaseTemporaryPool();
    }
    _cameraBishamon.Reflesh();
    // A turn has no assets to free: shipped ones stay loaded for the run, and a bundle's go when the bundle is
    // unloaded.
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance(); facade && facade->EnemyAttackCtrl()) {
        facade->EnemyAttackCtrl()->StartTurn();
    }
    if (_battleUI) {
        _battleUI->Party()->InitTurn();
    }
}

// Takes back the combat ratio and the projectile lock that EnterFever set. Later members get their
// ability step and the unlock from FlowRotation, so this runs once per turn.
void BattleSceneFlow::ReadyFirstRotation() {
    if (_abilityMgr) {
        _abilityMgr->NextRotation();
    }
    if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
        setting->SetCombatRatio(false);
    }
    if (_tamselMgr) {
        _tamselMgr->SetLock(false);
    }
}

// Swap starts a new round with the party swap animation; passive runs the passive abilities. The
// enemies' turn passes (true, false), a continue passes true for passive and chooses swap by how
// it is entered.
Routine BattleSceneFlow::FlowTurnStart(bool swap, bool passive) {
    UILock = EUILock::Soft;
    if (_playerAtk) {
        _playerAtk->CleanTotalDamage();
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    // The round advances before the swap animation, so whatever reads the score during that wait
    // already sees the new round.
    if (swap) {
        score->ProgressRound();
        if (_battleUI) {
            co_await _battleUI->Party()->PlaySwap();
        }
        score->UpdateTimer();
    }
    ResetForTurn();
    co_await ApplyPartyBuffs(BuffTiming::TurnStart);
    // Stays on through the passive abilities and the enemies' opening AI, and comes off before the
    // first member is examined.
    SetEnemyHPLock(true);
    SetPanelBlind(false);
    score->UpdateTimer();
    if (passive && _abilityMgr) {
        co_await _abilityMgr->ProcessPassiveAbility();
    }
    ReadyFirstRotation();
    if (_puzzle) {
        co_await _puzzle->ProcTurnStart();
    }
    co_await BeginSubFlow(SubFlow::None);
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyBeginRound();
    }
    score->UpdateTimer();
    co_await BeginEnemyAISubFlow(true);
    SetEnemyHPLock(false);
    // A member who cannot act gets no input. TurnNum 0 sends FlowNextTap on to FlowRotation, so
    // the turn continues with the next member.
    if (const BuffKind unable = InabilityOf(manager->RotationMember()); unable != BuffKind::None) {
        if (_battleUI) {
            _battleUI->Party()->EndRotation();
        }
        score->TurnNum.set(0);
        co_await ShotInability(manager->RotationMember(), unable);
        score->UpdateTimer();
        NextMainFlow(FlowNextTap());
        co_return;
    }
    if (_battleUI) {
        _battleUI->Party()->PlayRotation();
    }
    // Without a rotation member the count is 0.
    score->TurnNum.set(manager->RotationMember() ? manager->RotationMember()->TurnNum() : 0);
    PlayRotationVoice();
    co_await While([ui = _battleUI] { return ui && ui->Party()->IsPlaying(); });
    score->UpdateTimer();
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyNextTap();
    }
    TryFeverButtonEnable();
    NextMainFlow(FlowInputRound());
}

Routine BattleSceneFlow::FlowInputRound() {
    // Drops a request left from before the input opened, so that an old tap or fever does not fire
    // in the new round.
    requestEvent = nullptr;
    if (_battleUI) {
        _battleUI->CloseTurnWindows();
        // The display gets one less than the taps left: a TurnNum of 3 gives 2.
        _battleUI->TurnNum()->ActiveON(BattleManager::Instance()->Score()->TurnNum.Value() - 1);
    }
    BattleManager::Instance()->Mode().Set(PuzzleMode::Normal);
    ReadyAutoPlay();
    VoiceCountDown();
    CreateBgmCountDown();
    SetPanelBlind(false);
    BattleManager::Instance()->Score()->UpdateTimer();
    // Opened last, when the board, the countdowns and the mode are ready; until here TryStartFever
    // turns requests down.
    UILock = EUILock::None;
    // The loop has no exit of its own. It runs until an event's receiver or a battle result
    // replaces the main flow.
    while (true) {
        if (CheckResult()) {
            // A fixed result takes over at the next main-flow update; this round goes on from the tap a frame later.
            co_await ApplyResult();
            co_await NextFrame();
        }
        TapEventGenerator();
        // Events queued in the worker go first. The single request slot is read only when that
        // queue is empty, so otherwise a request waits for a later pass.
        DomainEventPtr event = _eventWorker.Pop();
        if (!event) {
            event = std::exchange(requestEvent, nullptr);
        }
        _eventWorker.Update(event);
        // A serial event means that an action was accepted: windows close, both countdowns restart
        // and a sub flow runs with the input locked. The continue then skips the timers and the
        // auto play for this pass.
        if (event && event->IsSerial) {
            if (_battleUI) {
                _battleUI->CloseTurnWindows();
            }
            VoiceCountDownReSet();
            ResetBgmCountDown();
            UILock = EUILock::Soft;
            BattleManager::Instance()->Score()->UpdateTimer();
            co_await BeginSubFlow(SubFlow::None);
            UILock = EUILock::None;
            BattleManager::Instance()->Score()->UpdateTimer();
            continue;
        }
        // Partners' affects and the room's enemy state wait for a board at rest.
        if (_multiEventCtrl && (_multiEventCtrl->ExistInterraptEvent() || RequestEnemyHPUpdate)) {
            UILock = EUILock::Soft;
            co_await BeginSubFlow(SubFlow::None);
            UILock = EUILock::None;
        }
        // The countdowns and the auto play stand still while a confirm window is open.
        if (!_threads.IsActive(BattleSceneThread::Confirm)) {
            _timerMaster.Elapsed(true, Time::Delta());
            UpdateAutoPlay(Time::Delta());
        }
        co_await NextFrame();
    }
}

void BattleSceneFlow::TapEventGenerator() {
    if (!_puzzle) {
        return;
    }
    Vec2 location;
    // GetMouseLocation fills location, so it has to come before the check that reads it. When
    // touched is false, location must not be used as it stands.
    const bool touched = BoardTapArea.ExistEvent() && _puzzle->GetMouseLocation(BoardTapArea.Location(), location) &&
                         _puzzle->CheckControlableLocation(location);
    // In fever only the moment of pressing counts. No panel is looked up and nothing is
    // remembered, so each new press makes an event of its own.
    if (BattleManager::Instance()->Mode().IsFever()) {
        if (touched && BoardTapArea.Down()) {
            requestEvent = std::make_shared<TapEvent>(TapInfoType::Down, location);
        }
        return;
    }
    bool autoTap = false;
    // A finger on the board has priority; the auto tap is looked at only without one. It serves
    // once, as the location is cleared whether it was used or not.
    if (!touched) {
        if (_autoTapLocation && _puzzle->CheckControlableLocation(*_autoTapLocation)) {
            location = *_autoTapLocation;
            autoTap = true;
        } else {
            // The flag lets Leave go out once instead of in every frame. Resetting _prevId makes a
            // finger that returns to the same panel count as new.
            if (!_isTapAreaOffBoard) {
                // A finger that left the board must not undo what was asked in the meantime, such as a fever.
                RequestEvent(std::make_shared<TapEvent>(TapInfoType::Leave, Vec2(0)), true);
                _isTapAreaOffBoard = true;
                _prevId = 0;
            }
            _autoTapLocation.reset();
            return;
        }
        _autoTapLocation.reset();
    }
    const Ref<Puzzle::PanelBase> panel = _puzzle->Lane().Find(location);
    if (!panel || !panel->Tappable()) {
        return;
    }
    _isTapAreaOffBoard = false;
    const int id = panel->Owner().InstanceId();
    // Holding a finger still produces no repeats: a slide from one panel to the next files an
    // event for the second, and staying there files nothing more.
    if (!autoTap && BoardTapArea.Pressing() && id == _prevId) {
        return;
    }
    // Touching a tappable panel by hand switches the auto play off.
    if (!autoTap && BattleManager::Instance()->Score()->AutoPlay) {
        AutoPlay(false);
    }
    // An auto tap has no finger that could press and lift, so it is filed directly as Up. A real
    // touch becomes Down, Up or, between the two, Pressing.
    TapInfoType type = TapInfoType::Pressing;
    if (!autoTap && BoardTapArea.Down()) {
        type = TapInfoType::Down;
    } else if (autoTap || BoardTapArea.UP()) {
        type = TapInfoType::Up;
    }
    requestEvent = std::make_shared<TapEvent>(type, location);
    _prevId = id;
}

// True says that the location is on the board and a request was made, not that the tap had an
// effect. Without a board, or outside it, nothing is filed.
bool BattleSceneFlow::EventTapLocation(float x, float y, TapInfoType type) {
    if (!_puzzle || !_puzzle->CheckControlableLocation(Vec2(x, y))) {
        return false;
    }
    RequestEvent(std::make_shared<TapEvent>(type, Vec2(x, y)), false);
    return true;
}

void BattleSceneFlow::OnTapEventReceiver(std::shared_ptr<TapEvent> tap) {
    // The order matters: the operation is carried out first, and only then is it asked whether it
    // calls for a chain check. A touch that does not is done here and leaves the input round
    // running.
    if (!_puzzle || !_puzzle->Operation(*tap) || !_puzzle->ExistChainCheckRequest()) {
        return;
    }
    SerialEvent(tap, true);
    _puzzle->ProcChain();
    NextMainFlow(FlowNextTap());
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Taps made in fever are not sent to the room.
    if (manager->IsMultiBattle && !manager->Mode().IsFever() && _battleMessageActor && *_battleMessageActor) {
        (*_battleMessageActor)->TapCommandSend(manager->MyUserID(), tap, false);
    }
}

// Settles what a tap or a skill has caused, then chooses between more input and the next member.
// It is also entered for a member who could not act.
Routine BattleSceneFlow::FlowNextTap() {
    UILock = EUILock::Soft;
    if (_battleUI) {
        _battleUI->FeverButton()->DisableButton();
    }
    // Healing waits until the projectiles have landed.
    co_await Until([projectiles = _tamselMgr] { return !projectiles || !projectiles->Busy(); });
    const int heal = HealRotationMember();
    if (heal > 0) {
        co_await Seconds(0.2f);
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    score->UpdateTimer();
    co_await ApplyResult();
    co_await CheckConditionalVictory();

    // Revival by healing links.
    const auto member = manager->RotationMember();
    const auto memberScore = member ? score->GetScore(member) : nullptr;
    if (heal > 0 && memberScore && memberScore->IsDeath()) {
        // The count is taken after the healing. At 0 or below the member revives. Otherwise the
        // voice plays only when this healing crossed the mark of five: a count of 4 after a heal
        // of 2 was 6 before, and 5 - 4 = 1 is less than 2. After a heal of 1 it was already 5, so
        // nothing plays.
        const int count = memberScore->RebirthCount->Value();
        if (count <= 0) {
            memberScore->Rebirth(0);
            Presentation::BattleVoice::Play(member->InPartyIndex(), VoiceAssets::VOICE::V057);
            co_await Seconds(0.5f);
        } else if (count <= 5 && 5 - count < heal) {
            // The healing links have brought the revival within five.
            Presentation::BattleVoice::Play(member->InPartyIndex(), VoiceAssets::VOICE::V077);
        }
    }
    if (_battleUI) {
        _battleUI->FeverButton()->DisableButton();
    }
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyEndAct();
    }
    // Asked after the end-of-action events. A member who can no longer act loses the remaining
    // taps, because TurnNum 0 falls through to the rotation below.
    if (const BuffKind unable = InabilityOf(BattleManager::Instance()->RotationMember()); unable != BuffKind::None) {
        if (_battleUI) {
            _battleUI->Party()->EndRotation();
        }
        score->TurnNum.set(0);
        co_await ShotInability(BattleManager::Instance()->RotationMember(), unable);
        score->UpdateTimer();
    }
    if (score->TurnNum.Value() < 1) {
        NextMainFlow(FlowRotation());
        co_return;
    }
    score->UpdateTimer();
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyNextTap();
    }
    NextMainFlow(FlowInputRound());
}

int BattleSceneFlow::HealRotationMember() {
    return _playerHeal ? _playerHeal->ApplyCharcoal(BattleManager::Instance()->RotationMember()) : 0;
}

Routine BattleSceneFlow::FlowRotation() {
    UILock = EUILock::Soft;
    if (_battleUI) {
        _battleUI->TurnNum()->SetCount(0);
        _battleUI->Party()->EndRotation();
        _battleUI->FeverButton()->DisableButton();
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    // True means that all rotations of this turn are done. On false the score has already moved
    // on, so RotationMember() below is the new member.
    if (score->NextRotation()) {
        NextMainFlow(FlowTurnEnd(false));
        co_return;
    }
    if (_battleUI) {
        _battleUI->Party()->AlignmentUI();
    }
    if (_abilityMgr) {
        _abilityMgr->NextRotation();
    }
    if (_tamselMgr) {
        _tamselMgr->SetLock(false);
    }
    if (const BuffKind unable = InabilityOf(manager->RotationMember()); unable != BuffKind::None) {
        co_await While([ui = _battleUI] { return ui && ui->Party()->IsPlaying(); });
        score->TurnNum.set(2);
        Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V022);
        co_await ShotInability(manager->RotationMember(), unable);
        score->UpdateTimer();
        NextMainFlow(FlowNextTap());
        co_return;
    }
    if (_battleUI) {
        _battleUI->Party()->PlayRotation();
    }
    score->TurnNum.set(manager->RotationMember() ? manager->RotationMember()->TurnNum() : 0);
    PlayRotationVoice();
    score->UpdateTimer();
    // Input opens only after the change of members has finished on screen.
    co_await While([ui = _battleUI] { return ui && ui->Party()->IsPlaying(); });
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyNextTap();
    }
    NextMainFlow(FlowInputRound());
}

Routine BattleSceneFlow::FlowTurnEnd(bool fever) {
    UILock = EUILock::Soft;
    if (_battleUI) {
        _battleUI->CloseTurnWindows();
    }
    SetPanelBlind(true);
    // Closes a confirm window that is still open, so that it does not reach into the attack.
    _threads[BattleSceneThread::Confirm].Close();
    BattleManager::Instance()->Score()->UpdateTimer();
    if (_puzzle) {
        co_await _puzzle->ProcTurnEnd();
    }
    co_await BeginSubFlow(SubFlow::None);
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyEndRound();
    }
    NextMainFlow(FlowPCTurn(fever));
}

// Three cases: collected attacks are played, as a fever attack or a normal one; a fever without
// attacks only heals and resets the view; a normal turn without attacks goes straight to the
// pause.
Routine BattleSceneFlow::FlowPCTurn(bool fever) {
    UILock = EUILock::Soft;
    BattleManager::Instance()->Score()->UpdateTimer();
    SetEnemyHPLock(true);
    if (_playerAtk && !_playerAtk->Empty()) {
        // Worked out before anything is shown, so the room receives the damage while the attack
        // plays here; its answer is awaited further down.
        const int damage = _playerAtk->PreCalclateAttack(fever);
        if (_multiEventCtrl) {
            _multiEventCtrl->SendAttackRequest(BattleManager::Instance()->Score()->EnemysScore().TargetEnemy(), damage,
                                               fever ? AttackAddition::Fever : AttackAddition::None);
        }
        if (fever) {
            const Ref<BattleSetting> setting = BattleSetting::Instance();
            if (setting) {
                // Has to be paired with the switch back to Normal below, after both the attack and
                // the healing.
                setting->SwitchCombat(PuzzleMode::Fever);
            }
            co_await ActFeverAttack(damage);
            if (HealFeverMember()) {
                co_await Seconds(0.2f);
            }
            if (setting) {
                setting->SwitchCombat(PuzzleMode::Normal);
            }
        } else {
            co_await _playerAtk->ApplyPartyAttack();
        }
    } else if (fever) {
        // With no damage to report, a sync request goes out in place of the attack request.
        if (_multiEventCtrl) {
            _multiEventCtrl->SendSyncRequest();
        }
        if (HealFeverMember()) {
            co_await Seconds(0.2f);
        }
        if (_bgPlayer) {
            _bgPlayer->PlayNone();
        }
        if (_battleUI) {
            _battleUI->Party()->EndRotation();
        }
    }
    if (_feverCtrl) {
        // Released only here, after the fever attack, and on turns without fever too.
        _feverCtrl->Dispose();
    }
    // In a shared battle the room's acknowledgement of the attack takes the place of the pause.
    if (_multiEventCtrl) {
        co_await _multiEventCtrl->WaitForRoom();
    } else {
        co_await Seconds(0.2f);
    }
    // The result is applied before the turn-end buffs, so a battle decided by this attack is
    // recognised first.
    co_await ApplyResult();
    co_await CheckConditionalVictory();
    BattleManager::Instance()->Score()->UpdateTimer();
    co_await ApplyPartyBuffs(BuffTiming::TurnEnd);
    co_await BeginSubFlow(SubFlow::None);
    // The lock spans the attack, the room's answer and the buffs; an update still requested after
    // that gets its own sub flow.
    SetEnemyHPLock(false);
    if (RequestEnemyHPUpdate) {
        co_await BeginSubFlow(SubFlow::None);
    }
    if (_multiEventCtrl) {
        _multiEventCtrl->SyncCtrl(false);
    }
    NextMainFlow(FlowEnemyTurn());
}

// Tells the caller whether to add the short pause: true only if something was healed, false
// without a heal manager.
bool BattleSceneFlow::HealFeverMember() {
    return _playerHeal && _playerHeal->ApplyFeverCharcoal() > 0;
}

} // namespace Tamsel::Battle
