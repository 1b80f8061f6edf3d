#include "battle/core/flow/BattleSceneFlow.h"

#include "app/scene/GameSceneManager.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/facade/BattleSceneFacade.h"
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
#include "sound/BgmManager.h"
#include "story/tutorial/TutorialManager.h"
#include "util/playback/PlayModule.h"

namespace Tamsel::Battle {

// The end

Routine BattleSceneFlow::FlowWin() {
    UILock = EUILock::Hard;
    SetPanelBlind(true);
    if (_battleUI) {
        _battleUI->CloseOverwrapWindow();
    }
    BattleManager::Instance()->Score()->SetResult(BattleResult::Win);
    co_await While([drops = _dropDirect] { return drops && drops->Busy(); });
    BattleManager::Instance()->GameSpeed().SetScale(1);
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyWin();
    }
    if (const std::shared_ptr<ConditionalVictoryCtrl> victory = _victoryCondCtrl; victory && victory->Victory()) {
        co_await victory->PlayVictoryDirect();
    }
    NextMainFlow(FlowResult());
    co_return;
}

Routine BattleSceneFlow::FlowLose(bool /*dispContinue*/) {
    UILock = EUILock::Hard;
    SetPanelBlind(true);
    const std::shared_ptr<BattleScore> score = BattleManager::Instance()->Score();
    if (_battleUI) {
        _battleUI->CloseOverwrapWindow();
    }
    score->Fever.set(0);
    score->TryResult(BattleResult::Continue);
    // TODO(multiplayer): SendLoseRequest; after a defeat, the continue window on the Confirm thread.
    co_await PlayLoseEffect(true);
    score->TryResult(BattleResult::Lose);
    NextMainFlow(FlowResult());
    co_return;
}

Routine BattleSceneFlow::PlayLoseEffect(bool destroy) {
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    const Ref<PlayModuleCtrlObjectBase> banner = effects ? effects->Common().MakeLoseEffect() : nullptr;
    if (!banner) {
        co_return;
    }
    banner->Play();
    Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V025);
    co_await Until([banner] { return !banner || !banner->IsPlaying(); });
    if (banner && destroy) {
        Destroy(banner->Owner());
    }
}

void BattleSceneFlow::Continue(bool directIn) {
    const std::shared_ptr<BattleScore> score = BattleManager::Instance()->Score();
    if (score->IsBattleEnd()) {
        return;
    }
    score->Continue();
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
    if (manager->IsMultiBattle) {
        // TODO(multiplayer): the retire request; hide the loading indicator before ApplyResult can take over.
        co_return;
    }
    EndSubFlow();
    NextMainFlow(FlowLose(false));
}

Routine BattleSceneFlow::FlowResult() {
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
        // TODO(multiplayer): the multiplayer list with "Quest" and "BattleId".
    } else if (const Ref<BattleScene> scene = BattleScene::Instance()) {
        scene->NextProcess(BattleScene::ProcessID::Result);
    }
    NextMainFlow({});
    EndSubFlow();
    co_return;
}

} // namespace Tamsel::Battle
