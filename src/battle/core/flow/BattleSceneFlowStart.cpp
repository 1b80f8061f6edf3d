/*
 * Takes a battle from scene set-up to its first turn, and from one wave to the next. StartUp
 * readies the board, HUD and displays and hooks their callbacks, Ready waits until what the battle
 * needs is loaded, and Begin then starts the main flow, which is either a solo wave start or a
 * shared battle's join. Both of those flows place the enemies through ReadyEnemys, fill the board
 * in the panel sub flow and end by naming the next main flow. The callbacks mostly refresh the HUD
 * or raise request flags, while input arrives as events on the worker's bus. A routine may outlive
 * an object it uses, so many references are tested again after a wait.
 */
#include "battle/core/flow/BattleSceneFlow.h"

#include "app/title/IntroductionOverlapDirection.h"
#include "battle/combat/ability/PlayerExSkillManager.h"
#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/IMultiBattleEvents.h"
#include "battle/core/manabonus/ManaBonusManager.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/resources/BattleMessages.h"
#include "battle/core/resources/MidBattlePictures.h"
#include "battle/core/scene/BattleScene.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/core/victory/ConditionalVictory.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/presentation/fever/FerverDirectionCtrl.h"
#include "battle/presentation/fever/FeverAtkDirectionCtrl.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/BattleUIFerverButton.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "battle/presentation/hud/BattleUITurnNum.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "battle/presentation/stage/BackGroundPlayer.h"
#include "battle/presentation/voices/BattleAisacController.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "battle/puzzle/factory/PanelFactory.h"
#include "battle/puzzle/factory/PanelFactorySetting.h"
#include "battle/realtime/WsController.h"
#include "engine/core/Time.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "masterdata/managers/EnemyMasterManager.h"
#include "masterdata/quest/QuestRows.h"
#include "sound/SeManager.h"
#include "sound/SoundManager.h"
#include "util/playback/PlayModule.h"
#include "util/random/RandomManager.h"

namespace Tamsel::Battle {

using Tamsel::Events::TapEvent;

// Start-up and waves

Routine BattleSceneFlow::StartUp() {
    if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
        setting->Ready();
    }
    Presentation::BattleAisacController::Initialize();
    // Input stays locked hard through the loading; FlowWaveStart later lowers the lock to Soft,
    // and FlowMultiJoine does so while it waits for the room.
    UILock = EUILock::Hard;
    if (_puzzle) {
        // The board reads the settings of the mode in force as it readies.
        const Ref<BattleManager> manager = BattleManager::Instance();
        // This set comes before JointCallBacks, so the mode handler added there does not run for
        // it and BoardTapArea, which is initialised last, is not touched yet.
        manager->Mode().Set(manager->Mode().Value());
        _puzzle->Ready();
    }
    if (_battleUI) {
        _battleUI->Ready();
    }
    // The callbacks are joined after the board and the HUD are ready, because they reach straight
    // into the HUD's party, fever button and turn counter.
    JointCallBacks();
    if (_enemyDisp) {
        _enemyDisp->Ready();
        if (_battleUI) {
            _enemyDisp->JointUIInfo(_battleUI->EnemyUI());
        }
    }
    if (_feverAtkDirection) {
        _feverAtkDirection->Init(_bgPlayer);
    }
    if (_feverCtrl) {
        _feverCtrl->Init(_bgPlayer);
    }
    if (_manaBonus) {
        _manaBonus->Init();
    }
    if (_puzzle) {
        BoardTapArea.Init(Ref<Node>(&_puzzle->Owner()));
    }
    co_return;
}

void BattleSceneFlow::JointCallBacks() {
    // Two settings serve all modes: Fever takes the fever settings, while Begin and Normal both
    // map to Normal. The tap area is cleared on a change so that it carries nothing from one mode
    // into the next.
    BattleManager::Instance()->Mode().OnModeChange.Add(Bind(this, [this](PuzzleMode mode) {
        BoardTapArea.Clear();
        if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
            setting->SetMode(mode == PuzzleMode::Fever ? PuzzleMode::Fever : PuzzleMode::Normal);
        }
    }));
    JointScoreCallBacks();
    if (_puzzle) {
        _puzzle->OnPanelFocusdCallback = Bind(this, &BattleSceneFlow::OnSelectedPanel);
        // The board asks this to learn whether something wants to cut in, which is the case when a
        // puzzle ability stands by or the mana bonus has one to give. The ability is asked first,
        // and CheckBonus is not called when it already answered yes. The captured reference is
        // tested because the board may ask after the flow is gone.
        _puzzle->OnCallBackCheckInterrupt = [self = Ref<BattleSceneFlow>(this)] {
            return self && ((self->_abilityMgr && self->_abilityMgr->StanbyPuzzleAbility()) ||
                            (self->_manaBonus && self->_manaBonus->CheckBonus()));
        };
    }
    if (_tamselMgr) {
        _tamselMgr->OnReachTamselEffect.Add(Bind(this, [this](std::shared_ptr<Puzzle::TamselParam> record) {
            // A record with a total of 0 shows no number, yet it is still given back to the
            // manager below. An early return here would skip that release.
            if (_playerAtk && record && record->TotalDamage > 0) {
                _playerAtk->DispTotalDamage(BattleManager::Instance()->RotationMember(), record->TotalDamage);
            }
            _tamselMgr->ReleaseParam(record);
        }));
    }
    // In the introduction's battle the script alone asks for a fever, and the members' cards take no taps.
    if (_battleUI && !BattleManager::Instance()->IsIntroductionButtle) {
        _battleUI->Party()->OnSkillBtnClickCallBack.Add(
            this, [this](int index, UITappableObject::TapEvent tap) { OnSkillBtnEvent(index, tap); });
        _battleUI->FeverButton()->OnFeverButtonCallback = [flow = Ref<BattleSceneFlow>(this)] {
            return flow && flow->TryStartFever();
        };
    }
}

void BattleSceneFlow::JointScoreCallBacks() {
    const std::shared_ptr<BattleScore> score = BattleManager::Instance()->Score();
    score->OnAllEnemyDeath().Add(Bind(this, [] {
        const Ref<BattleManager> battle = BattleManager::Instance();
        // An enemy that still has a further form rises again: the battle is not over yet.
        const auto& monsters = battle->Enemys()->GetMonsters();
        // One enemy with more than one life left is enough. Remaining lives of 0 and 1 give false
        // and the battle ends here, while 0 and 2 give true and the closing voice and hit stop are
        // held back.
        const bool rising =
            std::ranges::any_of(monsters, [](const auto& enemy) { return enemy && enemy->RemainLife() > 1; });
        if (battle->FinalWave() && !rising) {
            Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V028);
            if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
                facade->HitStopFinal();
            }
        }
    }));
    score->Fever.OnChangeCallBack.Add(Bind(this, [this](float rate, float) {
        if (_battleUI) {
            _battleUI->FeverButton()->Fever(rate);
        }
    }));
    // An added of 0 means the count was set and not spent, so SetCount runs before TurnCount. With
    // remain 5 and added 0 both calls get 5; with remain 4 and added -1 just TurnCount gets 4, and
    // the score moves on to the next tap for the member whose rotation it is.
    score->TurnNum.OnChangeCallBack.Add(Bind(this, [this](int remain, int added) {
        if (_battleUI) {
            if (added == 0) {
                _battleUI->TurnNum()->SetCount(remain);
            }
            _battleUI->TurnNum()->TurnCount(remain);
        }
        if (added < 0) {
            const Ref<BattleManager> battle = BattleManager::Instance();
            battle->Score()->NextTap(battle->RotationMember());
        }
    }));
    score->OnFocusEnemyChange.Add(Bind(this, [this](std::shared_ptr<Combat::EnemyMonster> enemy) {
        if (_battleUI) {
            _battleUI->EnemyUI()->SetTarget(enemy);
        }
    }));
    score->Wave.OnChangeCallBack.Add(Bind(this, [this](int, int) {
        if (_battleUI) {
            _battleUI->UpdateWave();
        }
    }));
    score->OnEnemyDeath.Add(Bind(this, [this] {
        // The handler just raises a flag, and so does the one for party HP below. The bars are not
        // redrawn inside the callback, so several deaths in a row leave a single request.
        RequestEnemyHPUpdate = true;
        // Behind the continue window, the enemies that the other players fell are shown falling.
        if (BattleManager::Instance()->Score()->Result() == BattleResult::Continue) {
            _threads[BattleSceneThread::Continue].StartProc(SubFlowEnemyHPUpdate());
        }
    }));
    score->MembersScore().OnHPUpdate.Add(Bind(this, [this] { RequestPartyHPUpdate = true; }));
}

Routine BattleSceneFlow::Ready() {
    // Per-battle state is reset before anything is loaded, and the manager is readied before its
    // shared-battle flag, seed, event and party are read below.
    _prevId = 0;
    _isTapAreaOffBoard = false;
    const Ref<BattleManager> manager = BattleManager::Instance();
    manager->Ready();
    RoutineHandle multiLoad;
    if (manager->IsMultiBattle) {
        // The event manager loads side by side with the rest of this routine. The handle stays
        // empty in a solo battle, so the wait further down then ends at once.
        multiLoad = StartRoutine(LoadMultiEventManager());
    }
    Presentation::BattleVoice::Ready();
    // The generator starts from the battle's own seed, so draws made before this line would not
    // follow it.
    RandomManager::Instance()->Init(manager->Seed);

    auto& bus = _eventWorker.EventBus();
    bus.Register(std::make_shared<EventHndler<TapEvent>>(Bind(this, &BattleSceneFlow::OnTapEventReceiver)));
    bus.Register(std::make_shared<EventHndler<Events::SkillEvent>>(Bind(this, &BattleSceneFlow::OnSkillEventReceiver)));
    bus.Register(std::make_shared<EventHndler<Events::ChangeTargetEvent>>(
        Bind(this, &BattleSceneFlow::OnTargetChangeEventReceiver)));
    bus.Register(
        std::make_shared<EventHndler<Events::TurnSkipEvent>>(Bind(this, &BattleSceneFlow::OnSkipEventReceiver)));
    bus.Register(
        std::make_shared<EventHndler<Events::FerverEvent>>(Bind(this, &BattleSceneFlow::OnFeverEventReceiver)));
    if (manager->IsMultiBattle) {
        ReadyMultiChannel();
    }
    if (_bgPlayer) {
        _bgPlayer->Init();
    }
    if (!_eventCtrl) {
        _eventCtrl = std::make_shared<BattleEventerCtrl>();
    }
    // The controller is kept when Ready runs again, so the former event is dropped before a new
    // one is looked up. Without this, Begin could find an old event still enabled.
    _eventCtrl->Dispose();
    // Scripted events belong to solo battles. An event without a name has nothing to load, though
    // it may still carry a victory condition, which is why it is looked up again below.
    if (const auto event = BattleEventerCtrl::FindEvent(*manager);
        event && !event->EventName.empty() && !manager->IsMultiBattle) {
        _eventCtrl->LoadEvent(event->EventName);
        co_await Until([ctrl = _eventCtrl] { return ctrl->Loaded(); });
    }
    co_await While([multiLoad] { return multiLoad && multiLoad.IsRunning(); });
    // The controller is made for every battle but gets its condition just from a solo event whose
    // VictoryId is above 0. FlowWaveStart waits on this same object before it shows the condition.
    _victoryCondCtrl = std::make_shared<ConditionalVictoryCtrl>();
    if (const auto event = BattleEventerCtrl::FindEvent(*manager);
        event && event->VictoryId > 0 && !manager->IsMultiBattle) {
        _victoryCondCtrl->Init(event);
    }
    // Empty places in the party count as ready, and so does a missing or empty party; otherwise
    // such a battle would wait here for good.
    co_await Until([manager] {
        const auto& party = manager->Party();
        return !party || std::ranges::all_of(party->GetMembers(),
                                             [](const auto& member) { return !member || member->ReadyResource(); });
    });
    co_await Until([] {
        const Ref<SoundManager> sound = SoundManager::Instance();
        return !sound || sound->IsInitialized();
    });
    co_await Until([puzzle = _puzzle] { return !puzzle || puzzle->IsReady(); });
    // The fever's pictures and the rest of what is first drawn midway are decoded now, behind the opening.
    std::vector<std::shared_ptr<const Object>> heldElsewhere;
    // The panel factory's object is already held by the board, so it is passed along in the list
    // of things held elsewhere when the pictures are readied.
    if (_puzzle && _puzzle->Factory()) {
        heldElsewhere.push_back(_puzzle->Factory()->Factory());
    }
    co_await manager->Pictures().Ready(manager, std::move(heldElsewhere));
    if (_feverCtrl) {
        co_await _feverCtrl->ReadyScreens();
    }
    if (_playerAtk) {
        _playerAtk->Ready();
    }
    // The battle starts at the player's chosen speed, which every hit stop returns to.
    InitButtons();
    if (_battleUI) {
        _battleUI->Begin();
        _battleUI->UpdateWave();
    }
}

void BattleSceneFlow::Begin() {
    // With an enabled event the board takes its elements from the script, one PickElement per
    // call, instead of choosing them itself. The controller is captured by shared pointer, so it
    // lives as long as the board keeps the callback.
    if (_puzzle && _eventCtrl && _eventCtrl->Enable()) {
        _puzzle->Begin([ctrl = _eventCtrl] { return static_cast<int>(ctrl->PickElement()); });
    } else if (_puzzle) {
        _puzzle->Begin();
    }
    NextMainFlow(BattleManager::Instance()->IsMultiBattle ? FlowMultiJoine() : FlowWaveStart(false));
}

// Called with prog false for the battle's first wave and true for a later one. The first wave
// plays the opening, the start voice and the victory condition; a later wave raises the wave
// number instead and skips all three.
Routine BattleSceneFlow::FlowWaveStart(bool prog) {
    UILock = EUILock::Soft;
    SetEnemyHPDisp(false);
    if (prog) {
        // The wave number goes up before ReadyEnemys and the music below, since both work on the
        // wave now in force.
        BattleManager::Instance()->Score()->ProgressWave();
    } else if (const Ref<PlayModuleCtrlObjectBase> opening = _beginDirection) {
        if (_battleUI) {
            _battleUI->Party()->SetVisible(true);
        }
        opening->Play();
        co_await While([opening] { return opening && opening->IsPlaying(); });
    }
    // Stays empty in a solo battle, and ReadyEnemy then gets a null pointer. In a shared battle it
    // carries the enemy state last told by the room. The controller is tested a second time
    // because it may vanish during the wait.
    std::optional<EnemySyncInfo> sync;
    if (_multiEventCtrl) {
        co_await _multiEventCtrl->WaitForRoom();
        if (_multiEventCtrl && _multiEventCtrl->LatestSync()) {
            sync = EnemySyncInfo::From(*_multiEventCtrl->LatestSync());
        }
    }
    co_await ReadyEnemys(sync);
    if (const Ref<IntroductionOverlapDirection> overlay = IntroductionOverlapDirection::Instance()) {
        overlay->Out();
        // Waits until the overlay object itself is gone, so the music, banner and enemies do not
        // start beneath it.
        co_await While([] { return static_cast<bool>(IntroductionOverlapDirection::Instance()); });
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Wave counts from 0 while the music is asked for from 1, so a Wave of 0 passes 1 and a Wave
    // of 2 passes 3. A battle without a quest passes 0 as its wave id.
    manager->PlayBgmWave(manager->Quest ? manager->Quest->WaveId : 0, manager->Score()->Wave.Value() + 1);
    if (!prog) {
        Presentation::BattleVoice::PlayRandom(VoiceAssets::VOICE::V001);
    }
    Ref<PlayModuleCtrlObjectBase> banner;
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        banner = effects->Common().ShotWaveEffect(_waveViewAnchor);
    }
    // The mode is set before the panel sub flow starts, so the board's settings are in place when
    // the panels come. The banner plays on meanwhile, and the wait after the sub flow covers just
    // what is left of it.
    manager->Mode().Set(prog ? PuzzleMode::Normal : PuzzleMode::Begin);
    co_await BeginSubFlow(SubFlow::Panel);
    co_await While([banner] { return banner && banner->IsPlaying(); });
    if (_enemyDisp) {
        _enemyDisp->DoEnemys([](const Ref<Presentation::EnemyDisplay>& display) {
            if (display) {
                display->PlayIn();
            }
        });
        // The wait holds its own reference, which turns empty if the display is destroyed and so
        // lets the routine go on.
        const Ref<Presentation::EnemysDisplayCtrl> stage = _enemyDisp;
        co_await Until([stage] { return !stage || !stage->IsPlaying(); });
        _enemyDisp->DoEnemys([](const Ref<Presentation::EnemyDisplay>& display) {
            if (display) {
                display->PlayIdle();
            }
        });
    }
    SetEnemyHPDisp(true);
    if (_enemyDisp) {
        _enemyDisp->UpdateDisplay(true);
    }
    if (_battleUI && !prog) {
        _battleUI->Party()->SetVisible(true);
    }
    // A later wave goes straight to its turn. The victory condition and the start sound below are
    // for the first wave, and the two arguments of FlowTurnStart are swapped between the cases.
    if (prog) {
        NextMainFlow(FlowTurnStart(true, false));
        co_return;
    }
    if (const std::shared_ptr<ConditionalVictoryCtrl> victory = _victoryCondCtrl) {
        co_await Until([victory] { return victory->Ready(); });
        co_await victory->PlayFadeInDirect();
    }
    if (const Ref<SeManager> se = SeManager::Instance()) {
        se->PlayCommon(SoundAssets::SE::SE077);
    }
    NextMainFlow(FlowTurnStart(false, true));
}

// Sync is taken by value so that it lives in the coroutine's own frame; the pointer handed to
// ReadyEnemy points into that copy. The former wave's displays and HUD entries are cleared first,
// before the monsters they show are replaced.
Routine BattleSceneFlow::ReadyEnemys(std::optional<EnemySyncInfo> sync) {
    if (_enemyDisp) {
        _enemyDisp->ClearEnemyDisp();
    }
    if (_battleUI) {
        _battleUI->EnemyUI()->Clear();
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    manager->ReadyEnemy(sync ? &*sync : nullptr);
    for (const std::shared_ptr<Combat::EnemyMonster>& enemy : manager->Enemys()->GetMonsters()) {
        enemy->Position = manager->Enemys()->IndexOf(enemy);
        // The models are awaited one after another. LoadFinished without Ready means the load
        // failed, and then the wait ends too, so a missing model costs the enemy its picture but
        // does not stop the battle.
        co_await Until([enemy] { return enemy->Ready() || enemy->LoadFinished(); });
        if (!enemy->Ready()) {
            Log::Warning("the model of monster [{}] did not load; its enemy fights unseen", enemy->MonsterId());
        }
    }
    manager->ResetEnemysScore();
    if (_enemyDisp) {
        // The number of enemies is used directly as the pattern's value: 3 enemies choose the
        // pattern whose value is 3. The enum must therefore keep its values equal to the counts.
        _enemyDisp->SetPatternSetting(static_cast<Presentation::EnemyDisplayPattern>(manager->Enemys()->Count()));
        for (const std::shared_ptr<Combat::EnemyMonster>& enemy : manager->Enemys()->GetMonsters()) {
            // The order of the tests matters: the enemy joins the HUD after its display was added.
            // One whose model failed gets neither, so it has no entry there to tap as a target.
            if (enemy->Ready() && _enemyDisp->AddEnemyDisp(enemy) && _battleUI && _battleUI->EnemyUI()) {
                _battleUI->EnemyUI()->JoinEnemy(
                    enemy, [this](const std::shared_ptr<Combat::EnemyMonster>& target, UITappableObject::TapEvent tap) {
                        CreateChangeTargetEvent(target, tap);
                    });
            }
        }
    }
}

Routine BattleSceneFlow::FlowNextWave() {
    UILock = EUILock::Soft;
    // The wave has not gone up yet, as FlowWaveStart does that. A value of 0 thus means the first
    // wave was just cleared and plays V026; later waves play V027.
    Presentation::BattleVoice::PlayRotation(
        BattleManager::Instance()->Score()->Wave.Value() == 0 ? VoiceAssets::VOICE::V026 : VoiceAssets::VOICE::V027);
    if (_bgPlayer) {
        _bgPlayer->PlayNone();
    }
    if (_feverCtrl) {
        _feverCtrl->Dispose();
    }
    NextMainFlow(FlowWaveStart(true));
    // Nothing is awaited here, so this statement is what makes the function a coroutine.
    co_return;
}

// A shared battle's start

Routine BattleSceneFlow::LoadMultiEventManager() {
    // The loader is a member, so the bundle stays held after this routine ends and is used again
    // if the routine runs once more.
    if (!_multiBundleRes) {
        _multiBundleRes = std::make_shared<AssetBundleResourceCtrl<Node>>();
    }
    co_await _multiBundleRes->LoadCoroutine(MultiEventManagerPath);
    const Ref<Node> prefab = _multiBundleRes->Resource();
    if (!prefab) {
        Log::Warning("the shared battle goes on without its event manager: {} did not load", MultiEventManagerPath);
        co_return;
    }
    // Its displays go over the HUD, below the HUD's own windows.
    const Ref<Node> made = Instantiate(prefab, _battleUI ? Ref<Node>(&_battleUI->Owner()) : Ref<Node>(&Owner()));
    if (_battleUI) {
        if (const Ref<Node> windows = _battleUI->Owner().Find("Windows")) {
            made->SetSiblingIndex(windows->SiblingIndex());
        }
    }
    made->SetActive(true);
    _multiEventCtrl = made->GetComponent<IMultiBattleEvents>();
    if (!_multiEventCtrl) {
        Destroy(made);
        co_return;
    }
    // Syncing stays off until FlowMultiJoine has the enemies and the board in place. The sync
    // request goes out already here, and its answer is the LatestSync that the join waits for.
    _multiEventCtrl->Ready();
    _multiEventCtrl->SyncCtrl(false);
    _multiEventCtrl->SendSyncRequest();
    _multiEventCtrl->SendRankingRequest();
    _multiEventCtrl->SetOnResultFix(Bind(this, &BattleSceneFlow::DisconnectMulti));
}

void BattleSceneFlow::ReadyMultiChannel() {
    const Ref<Multi::WsController> channel = Multi::WsController::Instance();
    _battleMessageObserver = std::make_shared<BattleMessageObserver>();
    _battleMessageObserver->OnEnqueueEvent = Bind(this, &BattleSceneFlow::EnqueueEvent);
    _battleMessageActor = std::make_shared<BattleMessageActor>(channel);
    // The observer and the actor are made even without a channel; the two handlers below need one
    // to hang on. They are assigned, not added, so a second call replaces them.
    if (!channel) {
        return;
    }
    // After a reconnection the room is told who came back, how many rounds he has played and the
    // last event id he handled, all read at that moment and not when the handler was made.
    channel->OnReconnection() = Bind(this, [this] {
        if (_battleMessageActor && *_battleMessageActor) {
            (*_battleMessageActor)
                ->ResurrectionCommandSend(BattleManager::Instance()->MyUserID(),
                                          BattleManager::Instance()->Score()->TotalRound.Value(),
                                          _eventWorker.LastId());
        }
    });
    channel->OnDisconnected() = Bind(this, &BattleSceneFlow::OnNetWorkError);
}

void BattleSceneFlow::EnqueueEvent(Tamsel::Events::DomainEventPtr,
                                   std::shared_ptr<const Response::BattleResponseBase>) {
    // The room sends no input events: every player drives his own board.
}

Routine BattleSceneFlow::FlowMultiJoine() {
    UILock = EUILock::Hard;
    SetEnemyHPDisp(false);
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (_multiEventCtrl) {
        _multiEventCtrl->LimitTime(manager->MultiLimitTime);
    }
    if (const Ref<PlayModuleCtrlObjectBase> opening = _beginDirection) {
        if (_battleUI) {
            _battleUI->Party()->SetVisible(true);
        }
        opening->Play();
        co_await While([opening] { return opening && opening->IsPlaying(); });
    }
    if (_multiEventCtrl) {
        co_await _multiEventCtrl->WaitForRoom();
    }
    // A player who joins waits for the room's state of the enemy. He may open the menu and retire meanwhile, and a
    // room that does not tell it within an answer's time has lost its channel.
    UILock = EUILock::Soft;
    const Ref<Multi::WsController> channel = Multi::WsController::Instance();
    // The clock starts after the opening and the wait for the room, so neither uses up the
    // answer's time. It is unscaled, so the battle's speed does not stretch or shorten the limit.
    const double asked = Time::UnscaledNow();
    // There are three cases. With no channel from the start it is never overdue; a channel that
    // has since vanished makes it overdue at once; otherwise it is overdue when more than
    // AnswerLimitSeconds have passed since asked.
    const auto overdue = [channel, hadChannel = static_cast<bool>(channel), asked] {
        return hadChannel && (!channel || Time::UnscaledNow() - asked > Multi::WsController::AnswerLimitSeconds);
    };
    co_await Until([this, overdue] { return !_multiEventCtrl || _multiEventCtrl->LatestSync() || overdue(); });
    UILock = EUILock::Hard;
    // The state is asked for again and overdue is not, so an answer that comes in the same frame
    // as the limit still counts. If the controller itself is gone, the flow goes on without a
    // sync.
    if (_multiEventCtrl && !_multiEventCtrl->LatestSync()) {
        // A channel that is gone has told its loss already.
        if (channel) {
            Log::Warning("the room did not tell its state in {} s", Multi::WsController::AnswerLimitSeconds);
            channel->GiveUp();
        }
        // No next main flow is named here, and the lock stays Hard.
        co_return;
    }
    std::optional<EnemySyncInfo> sync;
    if (_multiEventCtrl) {
        sync = EnemySyncInfo::From(*_multiEventCtrl->LatestSync());
    }
    co_await ReadyEnemys(sync);
    manager->PlayBgmWave(manager->Quest ? manager->Quest->WaveId : 0, manager->Score()->Wave.Value() + 1);
    if (const Ref<Presentation::EnemysDisplayCtrl> stage = _enemyDisp) {
        stage->DoEnemys([](const Ref<Presentation::EnemyDisplay>& display) {
            if (display) {
                display->PlayIn();
            }
        });
        co_await Until([stage] { return !stage || !stage->IsPlaying(); });
        if (stage) {
            stage->DoEnemys([](const Ref<Presentation::EnemyDisplay>& display) {
                if (display) {
                    display->PlayIdle();
                }
            });
        }
    }
    SetEnemyHPDisp(true);
    if (_enemyDisp) {
        _enemyDisp->UpdateDisplay(true);
    }
    // A continue time above 0 means the player comes back into a room where he had already fallen,
    // so he must choose to continue before he gets a board.
    if (manager->MultiContinueTime > 0 && _multiEventCtrl) {
        co_await ApplyResult();
        _multiEventCtrl->SyncCtrl(true);
        _multiEventCtrl->SetContinueTime(manager->MultiContinueTime);
        manager->Score()->TryResult(BattleResult::Continue);
        // The flag is shared with the window's callback, which runs on another thread of the scene
        // and may outlast this scope.
        const auto continued = std::make_shared<bool>(false);
        _threads[BattleSceneThread::Confirm].StartProc(
            _multiEventCtrl->ActContine([continued] { *continued = true; }, {}));
        while (_threads.IsActive(BattleSceneThread::Confirm)) {
            // Results are applied on each frame while the window is open, so what the other
            // players do to the enemies keeps showing behind it.
            co_await ApplyResult();
            co_await NextFrame();
        }
        // The window closed without its callback having run, which counts as a refusal and leads
        // to the result.
        if (!*continued) {
            NextMainFlow(FlowResult());
            co_return;
        }
        // Just the Continue mark is taken back. If the battle was decided while the window was
        // open, that other result stays.
        if (manager->Score()->Result() == BattleResult::Continue) {
            manager->Score()->SetResult(BattleResult::None);
        }
        if (_multiEventCtrl) {
            // Syncing pauses while the board is filled and is turned on again right before the
            // first turn.
            _multiEventCtrl->SyncCtrl(false);
        }
    }
    manager->Mode().Set(PuzzleMode::Begin);
    co_await BeginSubFlow(SubFlow::Panel);
    if (_multiEventCtrl) {
        _multiEventCtrl->SyncCtrl(true);
    }
    NextMainFlow(FlowTurnStart(false, true));
}

} // namespace Tamsel::Battle
