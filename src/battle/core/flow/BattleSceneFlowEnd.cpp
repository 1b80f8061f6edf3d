/*
 * Closes a battle: a win, a defeat, a time-out and a retire have a routine each, and their common
 * exit is FlowResult, which stops the music and picks the next scene. The outcome travels through
 * the shared BattleScore rather than through arguments, so a routine settles it there before it
 * queues FlowResult. In a shared battle a defeat stays open while the continue window is up, and
 * Continue leads from there back to a turn start. A retire from a shared battle goes to the lobby
 * directly, without FlowResult.
 */
#include "app/scene/SceneID.h"
#include "battle/core/flow/BattleSceneFlow.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/IMultiBattleEvents.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/scene/BattleScene.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/victory/ConditionalVictory.h"
#include "battle/presentation/drops/DropTreasureDirection.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/fever/FerverDirectionCtrl.h"
#include "battle/presentation/fever/FeverAtkDirectionCtrl.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "masterdata/quest/QuestRows.h"
#include "sound/BgmManager.h"
#include "userdata/TutorialManager.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"
#include "util/playback/PlayModule.h"

namespace Tamsel::Battle {

// The end

Routine BattleSceneFlow::FlowWin() {
    // The win can overtake a defeat whose continue window is still open, so that window is closed
    // first.
    if (_multiEventCtrl) {
        _multiEventCtrl->CloseContinue();
    }
    UILock = EUILock::Hard;
    if (BattleManager::Instance()->IsMultiBattle) {
        // No message of the room is taken from now on; the falls that the room reported still play.
        DisconnectMulti();
        SetEnemyHPLock(false);
        co_await BeginSubFlow(SubFlow::EnemyHp);
    }
    SetPanelBlind(true);
    if (_battleUI) {
        _battleUI->CloseOverwrapWindow();
    }
    // Written ahead of the waits below, so anything that reads the score during the drops or the
    // victory scene already finds the win.
    BattleManager::Instance()->Score()->SetResult(BattleResult::Win);
    co_await While([drops = _dropDirect] { return drops && drops->Busy(); });
    BattleManager::Instance()->GameSpeed().SetScale(1);
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyWin();
    }
    // The local shared pointer keeps the controller alive through the wait, even if the member is
    // reset meanwhile.
    if (const std::shared_ptr<ConditionalVictoryCtrl> victory = _victoryCondCtrl; victory && victory->Victory()) {
        co_await victory->PlayVictoryDirect();
    }
    NextMainFlow(FlowResult());
    co_return;
}

// With dispContinue false, as FlowRetire passes it, the continue window is skipped and the defeat
// follows straight after the lose effect.
Routine BattleSceneFlow::FlowLose(bool dispContinue) {
    UILock = EUILock::Hard;
    SetPanelBlind(true);
    const std::shared_ptr<BattleScore> score = BattleManager::Instance()->Score();
    if (_battleUI) {
        _battleUI->CloseOverwrapWindow();
    }
    score->Fever.set(0);
    score->TryResult(BattleResult::Continue);
    if (_multiEventCtrl) {
        _multiEventCtrl->SendLoseRequest();
    }
    co_await PlayLoseEffect(true);
    // The result is read back after the effect because it may have changed during that wait. Only
    // None and Continue leave room for a continue window; any other value skips it.
    const bool undecided = score->Result() == BattleResult::None || score->Result() == BattleResult::Continue;
    if (dispContinue && undecided && _multiEventCtrl) {
        co_await _multiEventCtrl->WaitForRoom();
        // Tested a second time, since the member can change while this routine is suspended in
        // WaitForRoom.
        if (_multiEventCtrl) {
            _threads[BattleSceneThread::Confirm].StartProc(
                _multiEventCtrl->ActContine(Bind(this, [this] { Continue(false); }), {}));
        }
        // The other players may win or run out of time while the window is open; that takes over.
        co_await NextFrame();
        // ApplyResult runs once a frame for as long as the window's thread is active, so an
        // outcome reported by the room is not held up by a player who does not answer.
        while (_threads.IsActive(BattleSceneThread::Confirm)) {
            co_await ApplyResult();
            co_await NextFrame();
        }
        // A result other than Continue was settled while the window was up, so the routine leaves
        // without asking for Lose or queueing FlowResult.
        if (score->Result() != BattleResult::Continue) {
            co_return;
        }
    }
    score->TryResult(BattleResult::Lose);
    NextMainFlow(FlowResult());
    co_return;
}

// Returns at once when there is no effect manager or no effect. With destroy false the finished
// effect stays on the stage.
Routine BattleSceneFlow::PlayLoseEffect(bool destroy) {
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    const Ref<PlayModuleCtrlObjectBase> banner = effects ? effects->Common().MakeLoseEffect() : nullptr;
    if (!banner) {
        co_return;
    }
    banner->Play();
    Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V025);
    // The wait also ends if the effect vanishes, which is why it is tested again before its owner
    // is destroyed.
    co_await Until([banner] { return !banner || !banner->IsPlaying(); });
    if (banner && destroy) {
        Destroy(banner->Owner());
    }
}

void BattleSceneFlow::Continue(bool directIn) {
    const std::shared_ptr<BattleScore> score = BattleManager::Instance()->Score();
    // A continue that is confirmed after the battle has been decided is dropped here.
    if (score->IsBattleEnd()) {
        return;
    }
    score->Continue();
    // The flag is inverted: directIn false gives swap true, so the round advances and the party
    // swap plays. Passive abilities run in both cases.
    NextMainFlow(FlowTurnStart(!directIn, true));
}

Routine BattleSceneFlow::FlowTimeOut() {
    UILock = EUILock::Hard;
    DisconnectMulti();
    SetPanelBlind(true);
    if (_battleUI) {
        _battleUI->CloseOverwrapWindow();
    }
    BattleManager::Instance()->Score()->SetResult(BattleResult::TimeOut);
    // The time-out leaves its lose effect standing as the battle goes.
    co_await PlayLoseEffect(false);
    NextMainFlow(FlowResult());
    co_return;
}

Routine BattleSceneFlow::FlowRetire() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager->IsIntroductionButtle) {
        co_return;
    }
    UILock = EUILock::Hard;
    // This branch returns on every path, so the code after it runs only for a solo battle or when
    // no event controller exists.
    if (manager->IsMultiBattle && _multiEventCtrl) {
        const Ref<GameMainManager> main = GameMainManager::Instance();
        main->SetNowLoading(true);
        _multiEventCtrl->SendRetire();
        co_await _multiEventCtrl->WaitForRoom();
        // A win or time-out that overtakes the retire leaves the indicator down too.
        main->SetNowLoading(false);
        // An outcome that arrived during the wait takes precedence over the retire, and the move
        // to the lobby is then left out.
        co_await ApplyResult();
        if (CheckResult()) {
            co_return;
        }
        DisconnectMulti();
        GameSceneManager::Instance()->MoveNextScene(SceneID::MultiList,
                                                    ParamArguments::Of({{TamselDefine::Quest, manager->Quest}}), true);
        co_return;
    }
    if (manager->IsMultiBattle) {
        co_return;
    }
    // The running sub flow is ended before the main flow turns into a defeat.
    EndSubFlow();
    NextMainFlow(FlowLose(false));
}

Routine BattleSceneFlow::FlowResult() {
    if (_multiEventCtrl) {
        _multiEventCtrl->CloseContinue();
    }
    UILock = EUILock::Hard;
    if (_eventCtrl) {
        co_await _eventCtrl->WaitSequenceLock();
    }
    if (const Ref<BgmManager> bgm = BgmManager::Instance()) {
        bgm->Stop();
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager->IsIntroductionButtle) {
        if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
            tutorial->Clear(TutorialId::IntroBattle);
        }
        GameSceneManager::Instance()->MoveNextScene(SceneID::Introduction);
    } else if (manager->IsMultiBattle) {
        // The lobby shows the result of the battle that it is given.
        ParamArgumentsPtr args;
        // With no result the arguments stay empty, and the lobby is opened without a battle to
        // show.
        if (manager->Score()->Result() != BattleResult::None) {
            args = ParamArguments::Of(
                {{TamselDefine::Quest, manager->Quest}, {TamselDefine::BattleId, manager->MultiBattleId}});
        }
        GameSceneManager::Instance()->MoveNextScene(SceneID::MultiList, args, true);
    } else if (const Ref<BattleScene> scene = BattleScene::Instance()) {
        scene->NextProcess(BattleScene::ProcessID::Result);
    }
    // An empty routine is queued, so no further battle flow follows once the scene change has been
    // asked for.
    NextMainFlow({});
    EndSubFlow();
    co_return;
}

} // namespace Tamsel::Battle
