/*
 * Advances the battle by one frame at a time and decides which routine may run. UpdateFlow gives
 * the frame to the sub flow first, and the main flow moves only while no sub flow is left; side
 * threads and the HUD go on either way. Main steps start sub flows through BeginSubFlow, and
 * PickSubFlow then chains whatever was requested meanwhile. A sub flow or a network error changes
 * the battle's course by replacing the main flow through NextMainFlow, often after EndSubFlow has
 * stopped the chain. The rest handles the pending input event, the shared battle's link and the
 * idle timers.
 */
#include "battle/core/flow/BattleSceneFlow.h"

#include "app/main/MainDialogs.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "battle/combat/ability/PlayerExSkillManager.h"
#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/attack/PlayerHealManager.h"
#include "battle/combat/attack/PlayerSkillStudioCtrl.h"
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/IMultiBattleEvents.h"
#include "battle/core/manabonus/ManaBonusManager.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/scene/BattleScene.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/core/victory/ConditionalVictory.h"
#include "battle/presentation/drops/DropTreasureDirection.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/presentation/fever/FerverDirectionCtrl.h"
#include "battle/presentation/fever/FeverAtkDirectionCtrl.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "battle/presentation/stage/BackGroundPlayer.h"
#include "battle/presentation/voices/BattleAisacController.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "battle/realtime/WsController.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "masterdata/managers/EnemyMasterManager.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/text/MainTexts.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Battle {

using Tamsel::Events::DomainEventPtr;
using Tamsel::Events::TapEvent;

DESCRIBE(BattleSceneFlow) {
    FIELDS(_puzzle, _tamselMgr);
    // The flow passes over what an absent part would do.
    OPTIONAL_FIELDS(_blindPanel, _waveViewAnchor, _battleUI, _playerAtk, _playerHeal, _skillStudio, _manaBonus,
                    _dropDirect, _abilityMgr, _enemyDisp, _bgPlayer, _beginDirection, _feverCtrl, _feverAtkDirection);
    // The HUD's buttons; a battle screen without one passes it over.
    OPTIONAL_FIELDS(_accelButton, _autoButton, _skipButton, _menuBtn, _machinaBtn, _stampButton);
    OPTIONAL_FIELDS(_enemyAtk);
}

BattleSceneFlow::BattleSceneFlow() = default;

void BattleSceneFlow::BishamonCameraCtrl::Reflesh() {
    // The battle camera draws the effects itself: the engine has no separate effect camera to copy beside it.
}

// Per frame

void BattleSceneFlow::UpdateFlow(float delta) {
    // Updated ahead of the flows, so what it reports is there for the steps run in the same frame.
    BoardTapArea.Update();
    if (!UpdateSubFlow()) {
        MainFlow.Update();
    }
    // Outside the branch above, so side threads keep moving while a sub flow holds the main flow.
    _threads.Update();
    if (_battleUI) {
        _battleUI->UpdateUI(delta);
    }
}

void BattleSceneFlow::LateUpdateFlow() {
    if (_puzzle) {
        _puzzle->LateUpdatePuzzle();
    }
}

// Answers whether the main flow must wait. The next sub flow is added in the same call that sees
// the last one finish, so the main flow gets no frame between two chained ones. With nothing
// running, this starts nothing: a raised request flag stays up until a step begins a sub flow.
bool BattleSceneFlow::UpdateSubFlow() {
    if (!SubFlowCtrl.Empty() && !SubFlowCtrl.Update()) {
        if (Routine next = PickSubFlow(RequestSubFlow)) {
            SubFlowCtrl.Add(std::move(next));
        }
    }
    return !SubFlowCtrl.Empty();
}

// Chooses one routine in a fixed order: the named flow, enemy HP, party HP, an unsettled board,
// then a shared-battle event. If the named flow yields no routine, as with None or an absent part,
// the search goes on down the list. An empty answer lets the main flow resume.
Routine BattleSceneFlow::PickSubFlow(SubFlow flow) {
    // Leaves RequestSubFlow at End, so later picks by that request also give nothing. BeginSubFlow
    // with another flow gets past this and resets the request to None.
    if (flow == SubFlow::End) {
        return {};
    }
    // Cleared before the routine is made, so that a request the routine raises for its successor
    // is not wiped.
    RequestSubFlow = SubFlow::None;
    if (Routine routine = PopSubFlow(flow)) {
        return routine;
    }
    // A pending enemy update waits while the enemies' bars are held.
    if (RequestEnemyHPUpdate && !(_battleUI && _battleUI->EnemyUI()->HPLock())) {
        // Lowered before the update starts; a hit during it can raise the flag again and gets an
        // update of its own.
        RequestEnemyHPUpdate = false;
        return SubFlowEnemyHPUpdate();
    }
    if (RequestPartyHPUpdate) {
        RequestPartyHPUpdate = false;
        return SubFlowPCHPUpdate();
    }
    if (_puzzle && !_puzzle->FixedAll()) {
        return SubFlowUpdatePuzzle();
    }
    if (_multiEventCtrl && _multiEventCtrl->ExistInterraptEvent()) {
        return _multiEventCtrl->ApplyAffect();
    }
    return {};
}

// A flow named here skips the tests in PickSubFlow: EnemyHp runs even while the bars are held, and
// leaves RequestEnemyHPUpdate as it was.
Routine BattleSceneFlow::PopSubFlow(SubFlow flow) {
    switch (flow) {
    case SubFlow::Panel:
        return SubFlowUpdatePuzzle();
    case SubFlow::Ability:
        return _abilityMgr ? _abilityMgr->ActionPuzzleAbility() : Routine{};
    case SubFlow::Machina:
        return _manaBonus ? _manaBonus->ActionBonus() : Routine{};
    case SubFlow::EnemyHp:
        return SubFlowEnemyHPUpdate();
    case SubFlow::PartyHp:
        return SubFlowPCHPUpdate();
    case SubFlow::MultiAffect:
        return _multiEventCtrl ? _multiEventCtrl->ApplyAffect() : Routine{};
    default:
        return {};
    }
}

// Does not wait for the sub flow it adds. The calling step is held because UpdateFlow passes over
// the main flow until the sub flows run out.
Routine BattleSceneFlow::BeginSubFlow(SubFlow flow) {
    if (Routine routine = PickSubFlow(flow)) {
        SubFlowCtrl.Add(std::move(routine));
    }
    co_return;
}

// Adds the enemies' routine directly, without PickSubFlow, so RequestSubFlow keeps its value and
// decides what follows once the AI is done.
Routine BattleSceneFlow::BeginEnemyAISubFlow(bool roundStart) {
    if (const std::shared_ptr<Combat::EnemyGroup>& enemys = BattleManager::Instance()->Enemys()) {
        SubFlowCtrl.Add(enemys->ActionAI(roundStart));
    }
    co_return;
}

Routine BattleSceneFlow::SubFlowUpdatePuzzle() {
    // An input event made before the board moved is dropped, so it cannot act on panels that have
    // since changed.
    requestEvent = nullptr;
    // Fix is asked first, so a board already at rest is not advanced and costs no frame.
    while (_puzzle && !_puzzle->Fix() && !_puzzle->UpdatePuzzle(Time::Delta())) {
        co_await NextFrame();
    }
    // Only one follow-up can be requested, and a waiting ability goes before the bonus.
    // UpdateSubFlow picks it up when this routine ends.
    if (_abilityMgr && _abilityMgr->StanbyPuzzleAbility()) {
        RequestSubFlow = SubFlow::Ability;
    } else if (_manaBonus && _manaBonus->CheckBonus()) {
        RequestSubFlow = SubFlow::Machina;
    }
}

Routine BattleSceneFlow::SubFlowEnemyHPUpdate() {
    if (_battleUI) {
        // Calls the HUD directly because SetEnemyHPLock(false) would also turn the room's sync on,
        // which has to stay off until the waits below are over.
        _battleUI->EnemyUI()->SetHPLock(false);
    }
    // The room's state waits while the bars that show the last one play out.
    if (_multiEventCtrl) {
        _multiEventCtrl->SyncCtrl(false);
    }
    if (_battleUI) {
        // The reference is tested every frame, so the wait ends if the HUD goes away meanwhile.
        co_await While([ui = _battleUI] { return ui && ui->EnemyUI()->Busy(); });
    }
    // Deaths come after the bars have played out and before the outcome is judged, so a form
    // change is dealt with before AllEnemyDeath is asked.
    co_await CheckEnemyDeath();
    if (_battleUI) {
        _battleUI->EnemyUI()->SetDamagePopFinish();
        co_await While([ui = _battleUI] { return ui && ui->EnemyUI()->DamagePoping(); });
    }
    if (const Ref<Presentation::EnemysDisplayCtrl> stage = _enemyDisp) {
        co_await While([stage] { return stage && stage->IsPlaying(); });
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (_multiEventCtrl) {
        _multiEventCtrl->SyncCtrl(true);
    }
    // A shared battle ends only through the room's result.
    if (!manager->IsMultiBattle && manager->Score()->AllEnemyDeath()) {
        // On the final wave the chain is cut so that the win comes next. Otherwise sub flows still
        // pending, such as a party HP update, run before the next wave starts.
        if (manager->FinalWave()) {
            EndSubFlow();
            NextMainFlow(FlowWin());
        } else {
            NextMainFlow(FlowNextWave());
        }
    }
}

Routine BattleSceneFlow::SubFlowPCHPUpdate() {
    if (BattleManager::Instance()->Score()->MembersScore().CheckExterminated()) {
        EndSubFlow();
        NextMainFlow(FlowLose(true));
    }
    co_return;
}

// Acts on a win or a time-out only; with another result the current main step simply carries on.
Routine BattleSceneFlow::ApplyResult() {
    switch (BattleManager::Instance()->Score()->Result()) {
    case BattleResult::Win:
        EndSubFlow();
        NextMainFlow(FlowWin());
        break;
    case BattleResult::TimeOut:
        EndSubFlow();
        NextMainFlow(FlowTimeOut());
        break;
    default:
        break;
    }
    co_return;
}

Routine BattleSceneFlow::CheckConditionalVictory() {
    if (_victoryCondCtrl && _victoryCondCtrl->Victory()) {
        EndSubFlow();
        NextMainFlow(FlowWin());
    }
    co_return;
}

bool BattleSceneFlow::CheckResult() const {
    return BattleManager::Instance()->Score()->FixResult();
}

void BattleSceneFlow::NextMainFlow(Routine routine) {
    MainFlow.Overwrite(std::move(routine));
}

// There is a single slot. A null event is ignored, and a strong one replaces what is pending: with
// a tap waiting, a weak request is lost while a strong one takes its place.
void BattleSceneFlow::RequestEvent(DomainEventPtr event, bool weak) {
    if (!event || (weak && requestEvent)) {
        return;
    }
    requestEvent = std::move(event);
}

bool BattleSceneFlow::IsDisplayEnemy(const std::shared_ptr<Combat::EnemyMonster>& enemy) const {
    return _battleUI && _battleUI->EnemyUI()->Item(enemy);
}

void BattleSceneFlow::SetEnemyHPLock(bool lock) {
    if (_battleUI) {
        _battleUI->EnemyUI()->SetHPLock(lock);
    }
    // The room's state for the enemy is shown only while its bars are free, between the party's actions.
    if (_multiEventCtrl) {
        _multiEventCtrl->SyncCtrl(!lock);
    }
}

void BattleSceneFlow::SetEnemyHPDisp(bool show) {
    if (_battleUI) {
        _battleUI->EnemyUI()->Owner().SetActive(show);
    }
}

// Goes straight to the result step, without the win or lose steps. A sub flow already running
// still finishes first, since the main flow waits for it.
void BattleSceneFlow::EventBattleEnd() {
    RequestSubFlow = SubFlow::End;
    NextMainFlow(FlowResult());
}

void BattleSceneFlow::DestoryObject() {
    DisconnectMulti();
}

void BattleSceneFlow::DisconnectMulti() {
    // The field is emptied before the manager is disposed of, so a repeated or nested call finds
    // nothing left to do.
    if (const Ref<IMultiBattleEvents> multi = std::exchange(_multiEventCtrl, nullptr)) {
        multi->Dispose();
        if (const Ref<Component> manager = multi.As<Component>()) {
            Destroy(manager->Owner());
        }
    }
}

void BattleSceneFlow::OnNetWorkError() {
    if (const Ref<Multi::WsController> channel = Multi::WsController::Instance()) {
        channel->DestroyOwn();
    }
    // A null routine stops the main flow. The sub flow in progress is not cut off, but EndSubFlow
    // keeps another from following it.
    NextMainFlow(nullptr);
    EndSubFlow();
    // A continue window that was open goes with the battle: it lives above the scenes, and would otherwise stay over
    // the lobby with choices for a battle that is gone.
    if (_multiEventCtrl) {
        _multiEventCtrl->CloseContinue();
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Quest and id are read now and captured by value, because the battle may be gone when the
    // dialog is answered. Without a manager they are null and 0.
    const Row<RefQuestMaster> quest = manager ? manager->Quest : nullptr;
    const int64_t battleId = manager ? manager->MultiBattleId : 0;
    MainDialogs::OpenDialogOK("", MainTexts::GetCommonTxt(TamselDefine::NetWorkError), [quest, battleId](bool) {
        const ParamArgumentsPtr args = ParamArguments::Of();
        args->Add(TamselDefine::Quest, quest);
        args->Add(TamselDefine::BattleId, battleId);
        if (const Ref<GameSceneManager> scenes = GameSceneManager::Instance()) {
            scenes->MoveNextScene(SceneID::MultiList, args, true);
        }
    });
}

// Count-downs and voices

void BattleSceneFlow::PlayRotationVoice() {
    Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V002);
}

// Clearing the callbacks before adding one keeps repeated calls from stacking voices.
void BattleSceneFlow::VoiceCountDown() {
    const auto timer = _timerMaster.CreateCountDownTimer(BattleTimerType::Operation);
    timer->ReSet(TamselDefine::VoiceIdleTime);
    timer->Pause = false;
    timer->ImpendingTimeOnce.Clear();
    timer->ImpendingTimeOnce.Add(Bind(this, [this] {
        if (!_eventCtrl || !_eventCtrl->Busy()) {
            Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V029);
        }
        // Restarted even when a running battle event kept the voice silent, so the prompt comes
        // round again after another idle span.
        _timerMaster.CreateCountDownTimer(BattleTimerType::Operation)->ReSet(TamselDefine::VoiceIdleTime);
    }));
}

// Restarts the time only; the callback has to have been put in by VoiceCountDown.
void BattleSceneFlow::VoiceCountDownReSet() {
    _timerMaster.CreateCountDownTimer(BattleTimerType::Operation)->ReSet(TamselDefine::VoiceIdleTime);
}

void BattleSceneFlow::CreateBgmCountDown() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const auto timer = _timerMaster.CreateCountDownTimer(BattleTimerType::BgmFadeOut);
    // Without a setting in the scene, the default of BgmTenstionSetting gives the wait.
    timer->ReSet(setting ? setting->TensionSetting().DownWaitTime : BgmTenstionSetting{}.DownWaitTime);
    timer->Pause = false;
    timer->ImpendingTimeOnce.Clear();
    timer->ImpendingTimeOnce.Add([] { Presentation::BattleAisacController::SetTensionDownForLeave(); });
}

// Also raises the tension again, undoing what an expired count-down has lowered.
void BattleSceneFlow::ResetBgmCountDown() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    _timerMaster.CreateCountDownTimer(BattleTimerType::BgmFadeOut)
        ->ReSet(setting ? setting->TensionSetting().DownWaitTime : BgmTenstionSetting{}.DownWaitTime);
    Presentation::BattleAisacController::SetTensionUpForLeave();
}

} // namespace Tamsel::Battle
