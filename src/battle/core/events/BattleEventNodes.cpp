/*
 * Carries out the steps of a battle script and passes control to the next one. Nodes that act at
 * once do their work in EnterSquence and call GoNext in the same call, even when the runner or
 * manager they need is absent, so the script still moves on. Moment waits join an event of the
 * runner and stay busy until its callback sets their result. The rest are coroutines that await
 * their work, then finish through the base MainThread or, where the script branches, through
 * GoNext with an exit name registered in InitializeNode.
 */
#include "battle/core/events/BattleEventNodes.h"

#include "app/main/GameMainManager.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/events/BattleEventBalloon.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "util/extensions/StringEx.h"
#include "util/playback/PlayModule.h"
#include "util/playback/PlayModuleCtrlUtil.h"

namespace Tamsel::Battle {
namespace {

// Null when there is no battle manager, so callers test the result before use.
std::shared_ptr<BattleScore> Score() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->Score() : nullptr;
}

/// The party member at the slot that holds that rotation position now.
std::shared_ptr<Party::PartyMember> MemberAtRotation(int position) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const auto score = Score();
    if (!manager || !score || !manager->Party()) {
        return nullptr;
    }
    // A rotation position is not an index into the party: the score translates it to a slot first.
    // The slot is checked against the party size, so with four members a slot of -1 or 4 gives
    // null.
    const int slot = score->GetRotationId(position);
    const auto& members = manager->Party()->GetAllMember();
    return slot >= 0 && slot < static_cast<int>(members.size()) ? members[static_cast<size_t>(slot)] : nullptr;
}

} // namespace

// Acting at once

void BattleEventSequenceLockSequence::EnterSquence() {
    if (const auto runner = Runner()) {
        runner->SequenceLock = _lock;
    }
    GoNext();
}

void BattleEventFinishBattleSequence::EnterSquence() {
    if (const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance()) {
        flow->EventBattleEnd();
    }
    GoNext();
}

void BattleEventFeverCheckSequence::InitializeNode() {
    // These names must match the strings given to GoNext in EnterSquence, since the exit is chosen
    // by name.
    RegistrExit("Full");
    RegistrExit("Idle");
}

void BattleEventFeverCheckSequence::EnterSquence() {
    const auto score = Score();
    // Without a score the gauge counts as not full, and the script takes "Idle".
    GoNext(score && score->ReadyFever() ? "Full" : "Idle");
}

void BattleEventStackPanelsSequence::EnterSquence() {
    if (const auto runner = Runner()) {
        runner->AddPanels(panels);
    }
    GoNext();
}

void BattleEventStackUIFocusSequence::EnterSquence() {
    if (const auto runner = Runner()) {
        runner->FocusOn(UITag, UIName, DispFocusFrame);
    }
    GoNext();
}

void BattleEventStackUIUnfocusSequence::EnterSquence() {
    if (const auto runner = Runner()) {
        runner->FocusOff();
    }
    GoNext();
}

void BattleEventEnemyFocusSequence::EnterSquence() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    if (manager && facade) {
        std::shared_ptr<Combat::EnemyMonster> found;
        for (const auto& enemy : manager->GetActiveEnemys()) {
            if (enemy && enemy->PositionScore() == EnemyPosition) {
                found = enemy;
                break;
            }
        }
        // Queued even when no active enemy stands at that position; the null then clears the focus
        // instead of leaving the old one.
        facade->EnqueueEnemyFocus(found);
    }
    GoNext();
}

void BattleEventMemberDetailDispSequence::EnterSquence() {
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->DisplayCharacterDetail(MemberPossition, ON);
    }
    GoNext();
}

// Waiting for a moment

void BattleEventMomentWait::EnterSquence() {
    // A node can be entered again, for example in a loop of the script, so the old result and
    // subscription go first. Otherwise the wait would end at once or be joined twice.
    result = false;
    Leave();
    if (Event<>* moment = Moment()) {
        // Joined before the base starts waiting, so a moment raised during that call is already
        // heard.
        _joined = moment->Add(Bind(this, [this] { OnResult(); }));
    }
    BattleEventWaitSequence::EnterSquence();
}

// Ends the wait and leaves the event, so later raises no longer reach this node. An override that
// returns without calling this keeps the node waiting and joined.
void BattleEventMomentWait::OnResult() {
    result = true;
    Leave();
}

void BattleEventMomentWait::Leave() {
    _joined.Dispose();
    _joined = {};
}

// Points into the runner, which owns the event. EnterSquence asks for it anew on each entry and
// keeps only the subscription, not the pointer.
Event<>* BattleEventWaitRoundStartSequence::Moment() const {
    const auto runner = Runner();
    return runner ? &runner->OnRoundStart : nullptr;
}

Event<>* BattleEventWaitRoundEndWaitSequence::Moment() const {
    const auto runner = Runner();
    return runner ? &runner->OnRoundEnd : nullptr;
}

Event<>* BattleEventWaitNextTapSequence::Moment() const {
    const auto runner = Runner();
    return runner ? &runner->OnNextTap : nullptr;
}

Event<>* BattleEventWaitEnemyActionSequence::Moment() const {
    const auto runner = Runner();
    return runner ? &runner->OnEnemyEnd : nullptr;
}

Event<>* BattleEventWaitWinSequence::Moment() const {
    const auto runner = Runner();
    return runner ? &runner->OnWin : nullptr;
}

Event<>* BattleEventWaitEndActSequence::Moment() const {
    const auto runner = Runner();
    return runner ? &runner->OnEndAct : nullptr;
}

void BattleEventWaitEndActSequence::OnResult() {
    BattleEventMomentWait::OnResult();
    if (const auto runner = Runner()) {
        // Set inside the callback itself, before the script's next node runs, so the turn flow is
        // already held when the script continues. A later BattleEventSequenceLockSequence with
        // _lock false releases it.
        runner->SequenceLock = true;
    }
}

void BattleEventWaitWaveStartSequence::EnterSquence() {
    const auto score = Score();
    // The wave at entry is the baseline that OnResult compares with, so it must be read before the
    // event is joined.
    current = score ? score->Wave.Value() : 0;
    BattleEventMomentWait::EnterSquence();
}

Event<>* BattleEventWaitWaveStartSequence::Moment() const {
    // The same event as the plain round start wait; OnResult filters out the rounds that do not
    // open a new wave.
    const auto runner = Runner();
    return runner ? &runner->OnRoundStart : nullptr;
}

void BattleEventWaitWaveStartSequence::OnResult() {
    const auto score = Score();
    const int wave = score ? score->Wave.Value() : 0;
    // Entered in wave 1, a round start in wave 1 is passed over (1 >= 1), and the first round of
    // wave 2 gets through (1 < 2).
    if (current >= wave) {
        return;
    }
    // Stored before the final wave test, so the later rounds of a wave rejected there stop at the
    // comparison above. With three waves and DinalWaveOnly set, wave 2 moves current to 2 and the
    // node waits on until wave 3.
    current = wave;
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (DinalWaveOnly && !(manager && manager->FinalWave())) {
        return;
    }
    BattleEventMomentWait::OnResult();
}

void BattleEventWaitTapOrRoundEndWaitSequence::InitializeNode() {
    // MainThread leaves by these exact strings, so a change to one needs the same change there.
    RegistrExit("タップ開始");
    RegistrExit("ラウンド終了");
}

Ref<Component> BattleEventWaitTapOrRoundEndWaitSequence::Parent() const {
    // The runner is reached through the graph's controller; a graph of another type gives null.
    const auto owner = dynamic_cast<BattleEventSequenceCtrl*>(MainProc.Get());
    return owner ? owner->Eventer : nullptr;
}

void BattleEventWaitTapOrRoundEndWaitSequence::EnterSquence() {
    // 0 means nothing has happened yet, 1 that the round ended and 2 that a tap opened. MainThread
    // polls this value and turns it into an exit.
    result = 0;
    Drop();
    const auto owner = dynamic_cast<BattleEventSequenceCtrl*>(MainProc.Get());
    if (const Ref<BattleEventer> runner = owner ? owner->Eventer : nullptr) {
        _roundEnd = runner->OnRoundEnd.Add(Bind(this, [this] {
            result = 1;
            // Drops both subscriptions, not just its own, so whichever event comes first decides
            // and the other cannot overwrite result.
            Drop();
        }));
        _nextTap = runner->OnNextTap.Add(Bind(this, [this] {
            result = 2;
            Drop();
        }));
    }
    SingleThreadSequenceNode::EnterSquence();
}

void BattleEventWaitTapOrRoundEndWaitSequence::Drop() {
    _roundEnd.Dispose();
    _nextTap.Dispose();
}

Routine BattleEventWaitTapOrRoundEndWaitSequence::MainThread() {
    co_await While([this] { return result == 0; });
    GoNext(result == 1 ? "ラウンド終了" : "タップ開始");
}

// Routines

Routine BattleEventWaitForSecondsSequence::MainThread() {
    // Zero or a negative time skips the wait altogether.
    if (seconds > 0) {
        co_await Seconds(seconds);
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventEnableFeverSequence::MainThread() {
    if (const auto score = Score()) {
        score->Fever.set(1);
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventEnableSkillSequence::MainThread() {
    const auto score = Score();
    if (const auto member = MemberAtRotation(MemberPossition); member && score) {
        if (const auto memberScore = score->GetScore(member)) {
            // Adds the gauge's whole Max rather than the missing part, so the amount is enough
            // from any level, empty included.
            memberScore->SkillCoolDown->add(memberScore->SkillCoolDown->Max());
        }
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventEnableEventUI::MainThread() {
    if (const auto runner = Runner()) {
        runner->SetEventUIDisplay(on);
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventWaitTapSequence::MainThread() {
    // Without a balloon there is nothing to tap, and the step finishes at once.
    if (const auto balloon = Runner()->Balloon()) {
        co_await balloon->WaitTap();
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventWaitUITapSequence::MainThread() {
    co_await Runner()->WaitTap(UITag, UIName);
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventDispBalloonSequence::MainThread() {
    if (const auto balloon = Runner()->Balloon()) {
        // Returns once the balloon has come in and its line is set going, not when the line is
        // fully shown; a script that needs that adds a BattleEventWaitBalloonMsgCompleteSequence.
        co_await balloon->OpenBalloon(charaId, static_cast<uint32_t>(dressId), overrideName,
                                      StringEx::ReplaceNewLine(message), anchor);
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventWaitBalloonSkipEnableSequence::MainThread() {
    if (const auto balloon = Runner()->Balloon()) {
        co_await balloon->EnableSkip(delay);
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventWaitBalloonMsgCompleteSequence::MainThread() {
    if (const auto balloon = Runner()->Balloon()) {
        co_await balloon->WaitCompleteDisplay(delay);
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventWaitBalloonTapCloseSequence::MainThread() {
    if (const auto balloon = Runner()->Balloon()) {
        co_await balloon->CloseBalloon(delay);
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventMessageSequence::MainThread() {
    if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
        // Only a negative time selects the window's own duration; 0 is passed on as given.
        if (sec < 0) {
            main->ShowMessage(message);
        } else {
            main->ShowMessage(message, sec);
        }
        // Holds the script until the message window is free again, or until the main manager is
        // gone.
        co_await While([main] { return main && main->IsSystemMessageBusy(); });
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

void BattleEventEffectShotSequence::LoadedEffect::Dispose() const {
    // Does nothing once the manager or its loader is gone, as there is then no loader to hand the
    // holder back to.
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager && manager->AssetBundleLoader) {
        manager->AssetBundleLoader->Unload(holder);
    }
}

Routine BattleEventEffectShotSequence::MainThread() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    // An empty path or a missing loader turns the effect into an empty step, so the script goes on
    // without it.
    if (effectPath.empty() || !manager || !manager->AssetBundleLoader) {
        co_await BattleEventSingleThreadSequence::MainThread();
        co_return;
    }
    // Registered before loading starts, so the holder is already on the graph's dispose list if
    // the script is torn down while the load or the playback is still running.
    MainProc->AddDisposeRegister(Res);
    manager->AssetBundleLoader->Load<Node>(effectPath, Res->holder);
    co_await Until([holder = Res->holder] { return holder->IsLoaded(); });
    // A load can finish without a resource. There is nothing to play then, so the entry leaves the
    // dispose list and the script continues.
    if (!Res->holder->Resource) {
        MainProc->RemoveDisposeRegister(Res);
        co_await BattleEventSingleThreadSequence::MainThread();
        co_return;
    }
    const Ref<Node> effect = Instantiate(Res->holder->Resource);
    const Ref<PlayModuleCtrlObjectBase> module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(effect);
    if (module) {
        const Flag finished;
        // Joined before Play, so an animation that ends immediately still sets the flag and the
        // wait below cannot miss it.
        module->OnAnimationEnd().Add(finished.Setter());
        module->Play();
        co_await Until(finished);
        // Without autoDispose the effect object stays in the scene after its animation, and the
        // holder of its template stays on the dispose list with it.
        if (autoDispose) {
            Destroy(module->Owner());
            MainProc->RemoveDisposeRegister(Res);
        }
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventPlayMovieSequence::MainThread() {
    co_await Runner()->PlayMovie(movieName);
    co_await BattleEventSingleThreadSequence::MainThread();
}

void BattleEventYNDialogSequence::InitializeNode() {
    RegistrExit("Yes");
    RegistrExit("No");
}

Routine BattleEventYNDialogSequence::MainThread() {
    const Cell<bool> yes;
    // The callback holds a copy of the cell that shares its value with this one, so the answer can
    // be read here after the dialog has closed.
    co_await BattleEventer::ShowDialogYN(title, message, [yes](bool answer) { yes.Set(answer); });
    // Takes the place of the base routine that ends the other nodes, because the exit depends on
    // the answer.
    GoNext(*yes ? "Yes" : "No");
}

Routine BattleEventPanelTapSequence::MainThread() {
    co_await Runner()->WaitTapPanel(Vec2(static_cast<float>(x), static_cast<float>(y)));
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventBoardTapSequence::MainThread() {
    co_await Runner()->WaitTapBoard();
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventFeverTapSequence::MainThread() {
    co_await Runner()->WaitTapFever();
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventPCTapSequence::MainThread() {
    co_await Runner()->WaitTapMember();
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventTutorialImageSequence::MainThread() {
    if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
        co_await main->TutorialTips(tutorial);
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventPCDetailClickSequence::MainThread() {
    // The position is resolved to the member who holds it now, then to that member's icon. If
    // there is no icon, the tap is skipped and the script goes on.
    if (const auto icon = BattleEventer::MemberIcon(MemberAtRotation(MemberPossition))) {
        co_await Runner()->WaitTap(icon->DetailTapArea());
    }
    co_await BattleEventSingleThreadSequence::MainThread();
}

Routine BattleEventEnemyTapWaitSequence::MainThread() {
    // The marker's name is built from the position: EnemyPosition 2 waits for "enemy2focus" under
    // the tag "Tutorial". The objects in the scene must carry names of this form.
    co_await Runner()->WaitTap("Tutorial", fmt::format("enemy{}focus", EnemyPosition));
    co_await BattleEventSingleThreadSequence::MainThread();
}

} // namespace Tamsel::Battle
