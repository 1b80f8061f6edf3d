/*
 * Runs the enemies' turn and handles enemies whose HP has run out. The turn passes from the
 * turn-start buffs through the enemy AI to the turn-end buffs, and then opens the next party turn.
 * CheckEnemyDeath has StartDeaths launch falls and form changes side by side; they report back
 * through one shared counter, and the check goes on only when it is back at zero. EnemyLeaves
 * takes a fallen enemy off the screen, while CalcChangeMonsterModel replaces the display of one
 * that fights on in another form.
 */
#include "battle/core/flow/BattleSceneFlow.h"

#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/IMultiBattleEvents.h"
#include "battle/core/flow/TurnBuffs.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/resources/BattleMessages.h"
#include "battle/core/scene/BattleScene.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/drops/DropTreasureDirection.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/managers/EnemyMasterManager.h"

namespace Tamsel::Battle {

using TurnBuffs::ApplyEnemyBuffs;

// The enemies' turn

Routine BattleSceneFlow::FlowEnemyTurn() {
    UILock = EUILock::Soft;
    co_await ApplyResult();
    // Held through the buffs and the AI, and released only after the closing sub flow, so the
    // enemies' HP is not let go in the middle of the turn.
    SetEnemyHPLock(true);
    BattleManager::Instance()->Score()->UpdateTimer();
    co_await ApplyEnemyBuffs(BuffTiming::TurnStart);
    co_await BeginEnemyAISubFlow(false);
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyEnemyEnd();
    }
    co_await ApplyEnemyBuffs(BuffTiming::TurnEnd);
    co_await ApplyResult();
    BattleManager::Instance()->Score()->UpdateTimer();
    co_await BeginSubFlow(SubFlow::None);
    SetEnemyHPLock(false);
    // A request for an HP update that is still pending gets a further sub flow once the lock is
    // off.
    if (RequestEnemyHPUpdate) {
        co_await BeginSubFlow(SubFlow::None);
    }
    co_await ApplyResult();
    co_await CheckConditionalVictory();
    // Swap is true, so a new round begins; passive is false, so the passive abilities are not run
    // for it.
    NextMainFlow(FlowTurnStart(true, false));
}

// Starts the animations without waiting for them: *playing counts those still unfinished. The
// returned mask has bit i set for each enemy that changed form, so changes at indexes 0 and 2 give
// 1 + 4 = 5. An index must stay below 32 to fit the mask.
uint32_t BattleSceneFlow::StartDeaths(const std::shared_ptr<int>& playing) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const std::shared_ptr<Combat::EnemyGroup> enemys = manager->Enemys();
    uint32_t changed = 0;
    for (int i = 0; i < enemys->Count(); ++i) {
        const std::shared_ptr<Combat::EnemyMonster> enemy = (*enemys)[i];
        const std::shared_ptr<EnemyScore> enemyScore = score->GetScore(enemy);
        if (!enemyScore || !enemyScore->IsDeath() || !IsDisplayEnemy(enemy)) {
            continue;
        }
        // RemainLife 1 means a final fall, while 2 or more leads to the next form. Once the battle
        // is won, enemies with lives left fall as well.
        if (enemy->RemainLife() < 2 || score->Result() == BattleResult::Win) {
            // Enemies that fall together die together; the check waits for the last of them.
            ++*playing;
            // The callback shares ownership of the enemy and the counter, so both outlast this
            // function. Without a display it runs at once, which works because the counter was
            // raised beforehand.
            Action<> leave = Bind(this, [this, enemy, playing] {
                EnemyLeaves(enemy);
                --*playing;
            });
            if (const Ref<Presentation::EnemyDisplay> display = _enemyDisp ? _enemyDisp->Item(enemy) : nullptr) {
                display->PlayDeath(std::move(leave), true);
            } else {
                leave();
            }
            continue;
        }
        changed |= 1u << i;
        // Returns the form that was left; from here on enemy->MonsterId() names the new one, so
        // the two can be compared below.
        const std::shared_ptr<const ExEnemyMaster> previous = enemy->GoNextMode();
        const auto& masters = MasterManager::Current().EnemyItem;
        const Row<RefMonsterMaster> before = masters ? masters->GetMonster(previous->MonsterId) : nullptr;
        // Two forms with different monster ids still count as the same model when they share a
        // SpineId. Without master data only equal ids count.
        const bool sameModel = previous->MonsterId == enemy->MonsterId() ||
                               (before && enemy->Monster && before->SpineId == enemy->Monster->SpineId);
        if (sameModel) {
            // With the model unchanged nothing needs loading, so the score and the HUD are reset
            // on the spot and the counter is left alone. The score goes first because the HP
            // display is reset after it.
            score->EnemysScore().ResetScore(enemy);
            if (_battleUI) {
                _battleUI->EnemyUI()->ModeChangeEnemy(enemy);
                _battleUI->EnemyUI()->ResetHPDisp(enemy);
            }
        } else {
            ++*playing;
            StartRoutine(CalcChangeMonsterModel(enemy, [playing] { --*playing; }));
        }
    }
    return changed;
}

Routine BattleSceneFlow::CheckEnemyDeath() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const std::shared_ptr<Combat::EnemyGroup> enemys = manager->Enemys();
    auto playing = std::make_shared<int>(0);
    const uint32_t changed = StartDeaths(playing);
    // Passes immediately when nothing was started, since the counter is then still 0.
    co_await Until([playing] { return *playing < 1; });
    if (const Ref<Presentation::EnemysDisplayCtrl> stage = _enemyDisp) {
        co_await Until([stage] { return !stage || !stage->IsPlaying(); });
    }
    // Enemies in a new form act only while the battle is undecided. They do so one after another,
    // because the wait sits inside the loop.
    if (changed != 0 && score->Result() == BattleResult::None) {
        for (int i = 0; i < enemys->Count(); ++i) {
            const std::shared_ptr<Combat::EnemyMonster> enemy = (*enemys)[i];
            if ((changed & (1u << i)) == 0 || !enemy || !enemy->AI) {
                continue;
            }
            const std::shared_ptr<Combat::EnemyAISequenceCtrl> ai = enemy->AI;
            if (ai->PlayModeChanged()) {
                co_await Until([ai] { return !ai->Playing(); });
            }
        }
    }
    if (_multiEventCtrl) {
        _multiEventCtrl->SyncLatest();
    }
}

void BattleSceneFlow::EnemyLeaves(const std::shared_ptr<Combat::EnemyMonster>& enemy) {
    Combat::EnemyMonster::UnloadRes(enemy);
    // Looked up first because the HUD entry serves twice: as the starting point of the drop and,
    // at the very end, as the entry to remove.
    const Ref<Presentation::UIEnemyHP> entry = _battleUI ? _battleUI->EnemyUI()->Item(enemy) : nullptr;
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<QuestDropper> droppers = manager->Param ? manager->Param->QuestDropper() : nullptr;
    if (const std::shared_ptr<Tamsel::Dropper> drop = droppers ? droppers->PopDropper(enemy->EnemyId()) : nullptr;
        drop && _dropDirect) {
        // The chest falls from where the enemy's HP showed.
        const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
        const Ref<Node> anchor = entry ? Ref<Node>(entry->Owner()) : nullptr;
        // Without an HUD entry or an effect manager the drop starts from the zero position.
        const Vec3 from = effects && anchor ? effects->WorldOfUIAnchor(anchor) : Vec3(0);
        _dropDirect->ShotEffect(drop, from);
    }
    if (_battleUI) {
        _battleUI->EnemyUI()->UnjoinEnemy(entry);
    }
}

// The arguments are taken by value because the routine is suspended several times, and references
// could dangle by then. Calling end is what lowers the counter in CheckEnemyDeath, so an exit that
// skipped it would leave that check waiting forever.
Routine BattleSceneFlow::CalcChangeMonsterModel(std::shared_ptr<Combat::EnemyMonster> enemy, Action<> end) {
    const Ref<Presentation::UIEnemysInfoCtrl> hud = _battleUI ? _battleUI->EnemyUI() : nullptr;
    if (const Ref<Presentation::UIEnemyHP> entry = hud ? hud->Item(enemy) : nullptr) {
        entry->SetVisible(false);
    }
    if (const Ref<Presentation::EnemyDisplay> display = _enemyDisp ? _enemyDisp->Item(enemy) : nullptr) {
        const Flag dead;
        display->PlayDeath(dead.Setter(), true);
        // The old model finishes its death animation before the new one is requested.
        co_await Until(dead);
    }
    Combat::EnemyMonster::Create(enemy);
    // LoadFinished without Ready is the failure case; waiting for Ready alone would hang on a
    // model that cannot be loaded.
    co_await Until([enemy] { return enemy->Ready() || enemy->LoadFinished(); });
    Ref<Presentation::EnemyDisplay> shown = _enemyDisp ? _enemyDisp->Item(enemy) : nullptr;
    if (!enemy->Ready()) {
        // The next form's model is missing: the old one comes back in its place.
        Log::Error("The next form of {} has no model [{}]", enemy->Name(),
                   EnemyMasterManager::GetSpinePath(enemy->MonsterId()));
    } else if (_enemyDisp) {
        // The swap hands back the replaced display, which is destroyed here. If it hands back
        // nothing, the display found before is the one that plays in.
        if (const Ref<Presentation::EnemyDisplay> old = _enemyDisp->SwapEnemyDisp(enemy)) {
            Destroy(old->Owner());
            shown = _enemyDisp->Item(enemy);
        }
    }
    if (shown) {
        shown->PlayIn();
    }
    if (hud) {
        hud->ModeChangeEnemy(enemy);
    }
    // Must come before ResetHPDisp, so that the HP display is reset after the score already
    // belongs to the new form.
    BattleManager::Instance()->Score()->EnemysScore().ResetScore(enemy);
    if (hud) {
        hud->ResetHPDisp(enemy);
        if (const Ref<Presentation::UIEnemyHP> entry = hud->Item(enemy)) {
            entry->SetVisible(true);
        }
    }
    if (_enemyDisp) {
        // The new model's HP anchor may stand elsewhere.
        _enemyDisp->UpdateDisplay(true);
    }
    if (end) {
        end();
    }
}

} // namespace Tamsel::Battle
