#include "battle/core/flow/BattleSceneFlow.h"

#include "app/arguments/TamselDefine.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "battle/combat/ability/PlayerExSkillManager.h"
#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/combat/attack/PlayerHealManager.h"
#include "battle/combat/attack/PlayerSkillStudioCtrl.h"
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manabonus/ManaBonusManager.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/scene/BattleScene.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/core/victory/ConditionalVictory.h"
#include "battle/presentation/drops/DropTreasureDirection.h"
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
#include "battle/presentation/windows/BattleMenuWindow.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/managers/EnemyMasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/SoundManager.h"
#include "story/tutorial/TutorialManager.h"
#include "userdata/UserData.h"
#include "util/playback/PlayModule.h"
#include "util/random/RandomManager.h"

namespace Tamsel::Battle {

namespace {

std::shared_ptr<const BuffSetting> BuffSettings() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    return setting ? setting->Buff() : nullptr;
}

/// The kind of the first buff that keeps the member from acting, or None.
BuffKind InabilityOf(const std::shared_ptr<Party::PartyMember>& member) {
    const auto buffs = member ? member->RefBuffCtrl() : nullptr;
    return buffs ? buffs->FindFirst(BuffAffect::Inability) : BuffKind::None;
}

/// The effect of that kind on the member, when its setting has one.
Routine ShotInability(std::shared_ptr<Party::PartyMember> member, BuffKind kind) {
    const auto buffs = BuffSettings();
    const SeveralBuffSetting* setting = buffs ? (*buffs)[kind] : nullptr;
    if (const auto* shot = dynamic_cast<const IShotEffectBuffSetting*>(setting)) {
        co_await shot->ShotEffect(member);
    }
}

Routine ApplyPartyBuffs(BuffTiming timing) {
    if (const auto buffs = BuffSettings()) {
        co_await buffs->ApplyParty(timing);
    }
}

Routine ApplyEnemyBuffs(BuffTiming timing) {
    if (const auto buffs = BuffSettings()) {
        co_await buffs->ApplyEnemy(timing);
    }
}

} // namespace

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
    BoardTapArea.Update();
    if (!UpdateSubFlow()) {
        MainFlow.Update();
    }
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

bool BattleSceneFlow::UpdateSubFlow() {
    if (!SubFlowCtrl.Empty() && !SubFlowCtrl.Update()) {
        if (Routine next = PickSubFlow(RequestSubFlow)) {
            SubFlowCtrl.Add(std::move(next));
        }
    }
    return !SubFlowCtrl.Empty();
}

Routine BattleSceneFlow::PickSubFlow(SubFlow flow) {
    if (flow == SubFlow::End) {
        return {};
    }
    RequestSubFlow = SubFlow::None;
    if (Routine routine = PopSubFlow(flow)) {
        return routine;
    }
    // A pending enemy update waits while the enemies' bars are held.
    if (RequestEnemyHPUpdate && !(_battleUI && _battleUI->EnemyUI()->HPLock())) {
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
    // TODO(multiplayer): the MultiAffect sub flow while the event manager holds received affects.
    return {};
}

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
        // TODO(multiplayer): MultiEventManager.ApplyAffect.
        return {};
    default:
        return {};
    }
}

Routine BattleSceneFlow::BeginSubFlow(SubFlow flow) {
    if (Routine routine = PickSubFlow(flow)) {
        SubFlowCtrl.Add(std::move(routine));
    }
    co_return;
}

Routine BattleSceneFlow::BeginEnemyAISubFlow(bool roundStart) {
    if (const std::shared_ptr<Combat::EnemyGroup>& enemys = BattleManager::Instance()->Enemys()) {
        SubFlowCtrl.Add(enemys->ActionAI(roundStart));
    }
    co_return;
}

Routine BattleSceneFlow::SubFlowUpdatePuzzle() {
    requestEvent = nullptr;
    while (_puzzle && !_puzzle->Fix() && !_puzzle->UpdatePuzzle(Time::Delta())) {
        co_await NextFrame();
    }
    if (_abilityMgr && _abilityMgr->StanbyPuzzleAbility()) {
        RequestSubFlow = SubFlow::Ability;
    } else if (_manaBonus && _manaBonus->CheckBonus()) {
        RequestSubFlow = SubFlow::Machina;
    }
}

Routine BattleSceneFlow::SubFlowEnemyHPUpdate() {
    if (_battleUI) {
        _battleUI->EnemyUI()->SetHPLock(false);
        co_await While([ui = _battleUI] { return ui && ui->EnemyUI()->Busy(); });
    }
    co_await CheckEnemyDeath();
    if (_battleUI) {
        _battleUI->EnemyUI()->SetDamagePopFinish();
        co_await While([ui = _battleUI] { return ui && ui->EnemyUI()->DamagePoping(); });
    }
    if (const Ref<Presentation::EnemysDisplayCtrl> stage = _enemyDisp) {
        co_await While([stage] { return stage && stage->IsPlaying(); });
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    // TODO(multiplayer): SyncCtrl on; a multiplayer battle leaves only through its result checks.
    if (!manager->IsMultiBattle && manager->Score()->AllEnemyDeath()) {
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
}

void BattleSceneFlow::SetEnemyHPDisp(bool show) {
    if (_battleUI) {
        _battleUI->EnemyUI()->Owner().SetActive(show);
    }
}

void BattleSceneFlow::EventBattleEnd() {
    RequestSubFlow = SubFlow::End;
    NextMainFlow(FlowResult());
}

void BattleSceneFlow::DestoryObject() {
    DisconnectMulti();
}

void BattleSceneFlow::DisconnectMulti() {
    // TODO(multiplayer): release the multiplayer event manager.
}

// Start-up and waves

Routine BattleSceneFlow::StartUp() {
    if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
        setting->Ready();
    }
    Presentation::BattleAisacController::Initialize();
    UILock = EUILock::Hard;
    if (_puzzle) {
        // The board reads the settings of the mode in force as it readies.
        const Ref<BattleManager> manager = BattleManager::Instance();
        manager->Mode().Set(manager->Mode().Value());
        _puzzle->Ready();
    }
    if (_battleUI) {
        _battleUI->Ready();
    }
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
    const Ref<BattleManager> manager = BattleManager::Instance();
    manager->Mode().OnModeChange.Add(Bind(this, [this](PuzzleMode mode) {
        BoardTapArea.Clear();
        if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
            setting->SetMode(mode == PuzzleMode::Fever ? PuzzleMode::Fever : PuzzleMode::Normal);
        }
    }));
    const std::shared_ptr<BattleScore> score = manager->Score();
    score->OnAllEnemyDeath().Add(Bind(this, [] {
        const Ref<BattleManager> battle = BattleManager::Instance();
        // An enemy that still has a further form rises again: the battle is not over yet.
        const auto& monsters = battle->Enemys()->GetMonsters();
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
        RequestEnemyHPUpdate = true;
        // TODO(multiplayer): with a Continue result, the enemy HP update on the Continue thread.
    }));
    score->MembersScore().OnHPUpdate.Add(Bind(this, [this] { RequestPartyHPUpdate = true; }));
    if (_puzzle) {
        _puzzle->OnPanelFocusdCallback = Bind(this, &BattleSceneFlow::OnSelectedPanel);
        _puzzle->OnCallBackCheckInterrupt = [self = Ref<BattleSceneFlow>(this)] {
            return self && ((self->_abilityMgr && self->_abilityMgr->StanbyPuzzleAbility()) ||
                            (self->_manaBonus && self->_manaBonus->CheckBonus()));
        };
    }
    if (_tamselMgr) {
        _tamselMgr->OnReachTamselEffect.Add(Bind(this, [this](std::shared_ptr<Puzzle::TamselParam> record) {
            if (_playerAtk && record && record->TotalDamage > 0) {
                _playerAtk->DispTotalDamage(BattleManager::Instance()->RotationMember(), record->TotalDamage);
            }
            _tamselMgr->ReleaseParam(record);
        }));
    }
    if (_battleUI) {
        _battleUI->FeverButton()->OnFeverButtonCallback = [flow = Ref<BattleSceneFlow>(this)] {
            return flow && flow->TryStartFever();
        };
    }
    if (_battleUI) {
        _battleUI->Party()->OnSkillBtnClickCallBack.Add(
            this, [this](int index, UITappableObject::TapEvent tap) { OnSkillBtnEvent(index, tap); });
    }
}

Routine BattleSceneFlow::Ready() {
    _prevId = 0;
    _isTapAreaOffBoard = false;
    const Ref<BattleManager> manager = BattleManager::Instance();
    manager->Ready();
    // TODO(multiplayer): load "Battle/MultiEventManager.prefab" in a multiplayer battle.
    Presentation::BattleVoice::Ready();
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
    // TODO(multiplayer): the message observer and actor, and the controller's reconnection hooks.
    if (_bgPlayer) {
        _bgPlayer->Init();
    }
    if (!_eventCtrl) {
        _eventCtrl = std::make_shared<BattleEventerCtrl>();
    }
    _eventCtrl->Dispose();
    if (const auto event = BattleEventerCtrl::FindEvent(*manager);
        event && !event->EventName.empty() && !manager->IsMultiBattle) {
        _eventCtrl->LoadEvent(event->EventName);
        co_await Until([ctrl = _eventCtrl] { return ctrl->Loaded(); });
    }
    _victoryCondCtrl = std::make_shared<ConditionalVictoryCtrl>();
    if (const auto event = BattleEventerCtrl::FindEvent(*manager);
        event && event->VictoryId > 0 && !manager->IsMultiBattle) {
        _victoryCondCtrl->Init(event);
    }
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
    if (_puzzle && _eventCtrl && _eventCtrl->Enable()) {
        _puzzle->Begin([ctrl = _eventCtrl] { return static_cast<int>(ctrl->PickElement()); });
    } else if (_puzzle) {
        _puzzle->Begin();
    }
    // TODO(multiplayer): FlowMultiJoine in a multiplayer battle.
    NextMainFlow(FlowWaveStart(false));
}

Routine BattleSceneFlow::FlowWaveStart(bool prog) {
    UILock = EUILock::Soft;
    SetEnemyHPDisp(false);
    if (prog) {
        BattleManager::Instance()->Score()->ProgressWave();
    } else if (const Ref<PlayModuleCtrlObjectBase> opening = _beginDirection) {
        if (_battleUI) {
            _battleUI->Party()->SetVisible(true);
        }
        opening->Play();
        co_await While([opening] { return opening && opening->IsPlaying(); });
    }
    // TODO(multiplayer): wait for the realtime channel and pass the latest sync to ReadyEnemys.
    co_await ReadyEnemys(nullptr);
    // TODO(story): tell the introduction's overlap presentation Out and wait while it exists.
    const Ref<BattleManager> manager = BattleManager::Instance();
    manager->PlayBgmWave(manager->Quest ? manager->Quest->WaveId : 0, manager->Score()->Wave.Value() + 1);
    if (!prog) {
        Presentation::BattleVoice::PlayRandom(VoiceAssets::VOICE::V001);
    }
    Ref<PlayModuleCtrlObjectBase> banner;
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        banner = effects->Common().ShotWaveEffect(_waveViewAnchor);
    }
    manager->Mode().Set(prog ? PuzzleMode::Normal : PuzzleMode::Begin);
    co_await BeginSubFlow(SubFlow::Panel);
    co_await While([banner] { return banner && banner->IsPlaying(); });
    if (_enemyDisp) {
        _enemyDisp->DoEnemys([](const Ref<Presentation::EnemyDisplay>& display) {
            if (display) {
                display->PlayIn();
            }
        });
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

Routine BattleSceneFlow::ReadyEnemys(std::shared_ptr<const Response::BattleResponseBase> sync) {
    if (_enemyDisp) {
        _enemyDisp->ClearEnemyDisp();
    }
    if (_battleUI) {
        _battleUI->EnemyUI()->Clear();
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    manager->ReadyEnemy(sync);
    for (const std::shared_ptr<Combat::EnemyMonster>& enemy : manager->Enemys()->GetMonsters()) {
        enemy->Position = manager->Enemys()->IndexOf(enemy);
        co_await Until([enemy] { return enemy->Ready() || enemy->LoadFinished(); });
        if (!enemy->Ready()) {
            Log::Warning("the model of monster [{}] did not load; its enemy fights unseen", enemy->MonsterId());
        }
    }
    manager->ResetEnemysScore();
    if (_enemyDisp) {
        _enemyDisp->SetPatternSetting(static_cast<Presentation::EnemyDisplayPattern>(manager->Enemys()->Count()));
        for (const std::shared_ptr<Combat::EnemyMonster>& enemy : manager->Enemys()->GetMonsters()) {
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
    Presentation::BattleVoice::PlayRotation(
        BattleManager::Instance()->Score()->Wave.Value() == 0 ? VoiceAssets::VOICE::V026 : VoiceAssets::VOICE::V027);
    if (_bgPlayer) {
        _bgPlayer->PlayNone();
    }
    if (_feverCtrl) {
        _feverCtrl->Dispose();
    }
    NextMainFlow(FlowWaveStart(true));
    co_return;
}

// Turns

Routine BattleSceneFlow::FlowTurnStart(bool swap, bool passive) {
    UILock = EUILock::Soft;
    if (_playerAtk) {
        _playerAtk->CleanTotalDamage();
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    if (swap) {
        score->ProgressRound();
        if (_battleUI) {
            co_await _battleUI->Party()->PlaySwap();
        }
        score->UpdateTimer();
    }
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        effects->ReleaseTemporaryPool();
    }
    _cameraBishamon.Reflesh();
    // TODO(engine): free the assets that nothing uses any more.
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance(); facade && facade->EnemyAttackCtrl()) {
        facade->EnemyAttackCtrl()->StartTurn();
    }
    if (_battleUI) {
        _battleUI->Party()->InitTurn();
    }
    co_await ApplyPartyBuffs(BuffTiming::TurnStart);
    SetEnemyHPLock(true);
    SetPanelBlind(false);
    score->UpdateTimer();
    if (passive && _abilityMgr) {
        co_await _abilityMgr->ProcessPassiveAbility();
    }
    if (_abilityMgr) {
        _abilityMgr->NextRotation();
    }
    if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
        setting->SetCombatRatio(false);
    }
    if (_tamselMgr) {
        _tamselMgr->SetLock(false);
    }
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
    requestEvent = nullptr;
    if (_battleUI) {
        _battleUI->CloseOverwrapWindow();
        _battleUI->TurnNum()->ActiveON(BattleManager::Instance()->Score()->TurnNum.Value() - 1);
    }
    BattleManager::Instance()->Mode().Set(PuzzleMode::Normal);
    ReadyAutoPlay();
    VoiceCountDown();
    CreateBgmCountDown();
    SetPanelBlind(false);
    BattleManager::Instance()->Score()->UpdateTimer();
    UILock = EUILock::None;
    while (true) {
        if (CheckResult()) {
            // A fixed result takes over at the next main-flow update; this round goes on from the tap a frame later.
            co_await ApplyResult();
            co_await NextFrame();
        }
        TapEventGenerator();
        DomainEventPtr event = _eventWorker.Pop();
        if (!event) {
            event = std::exchange(requestEvent, nullptr);
        }
        _eventWorker.Update(event);
        if (event && event->IsSerial) {
            if (_battleUI) {
                _battleUI->CloseOverwrapWindow();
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
        // TODO(multiplayer): let received affects and enemy HP requests run their sub flows.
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
    const bool touched = BoardTapArea.ExistEvent() && _puzzle->GetMouseLocation(BoardTapArea.Location(), location) &&
                         _puzzle->CheckControlableLocation(location);
    if (BattleManager::Instance()->Mode().IsFever()) {
        if (touched && BoardTapArea.Down()) {
            requestEvent = std::make_shared<TapEvent>(TapInfoType::Down, location);
        }
        return;
    }
    bool autoTap = false;
    if (!touched) {
        if (_autoTapLocation && _puzzle->CheckControlableLocation(*_autoTapLocation)) {
            location = *_autoTapLocation;
            autoTap = true;
        } else {
            if (!_isTapAreaOffBoard) {
                requestEvent = std::make_shared<TapEvent>(TapInfoType::Leave, Vec2(0));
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
    if (!autoTap && BoardTapArea.Pressing() && id == _prevId) {
        return;
    }
    if (!autoTap && BattleManager::Instance()->Score()->AutoPlay) {
        AutoPlay(false);
    }
    TapInfoType type = TapInfoType::Pressing;
    if (!autoTap && BoardTapArea.Down()) {
        type = TapInfoType::Down;
    } else if (autoTap || BoardTapArea.UP()) {
        type = TapInfoType::Up;
    }
    requestEvent = std::make_shared<TapEvent>(type, location);
    _prevId = id;
}

bool BattleSceneFlow::EventTapLocation(float x, float y, TapInfoType type) {
    if (!_puzzle || !_puzzle->CheckControlableLocation(Vec2(x, y))) {
        return false;
    }
    RequestEvent(std::make_shared<TapEvent>(type, Vec2(x, y)), false);
    return true;
}

void BattleSceneFlow::OnTapEventReceiver(std::shared_ptr<TapEvent> tap) {
    if (!_puzzle || !_puzzle->Operation(*tap) || !_puzzle->ExistChainCheckRequest()) {
        return;
    }
    SerialEvent(tap, true);
    _puzzle->ProcChain();
    NextMainFlow(FlowNextTap());
    // TODO(multiplayer): hand the tap to the message actor outside fever.
}

Routine BattleSceneFlow::FlowNextTap() {
    UILock = EUILock::Soft;
    if (_battleUI) {
        _battleUI->FeverButton()->DisableButton();
    }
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
    co_await While([ui = _battleUI] { return ui && ui->Party()->IsPlaying(); });
    if (_eventCtrl) {
        co_await _eventCtrl->NotifyNextTap();
    }
    NextMainFlow(FlowInputRound());
}

Routine BattleSceneFlow::FlowTurnEnd(bool fever) {
    UILock = EUILock::Soft;
    if (_battleUI) {
        _battleUI->CloseOverwrapWindow();
    }
    SetPanelBlind(true);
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

Routine BattleSceneFlow::FlowPCTurn(bool fever) {
    UILock = EUILock::Soft;
    BattleManager::Instance()->Score()->UpdateTimer();
    SetEnemyHPLock(true);
    if (_playerAtk && !_playerAtk->Empty()) {
        const int damage = _playerAtk->PreCalclateAttack(fever);
        // TODO(multiplayer): SendAttackRequest with the target enemy, the damage and Fever as addition in fever.
        if (fever) {
            const Ref<BattleSetting> setting = BattleSetting::Instance();
            if (setting) {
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
        // TODO(multiplayer): SendSyncRequest.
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
        _feverCtrl->Dispose();
    }
    co_await Seconds(0.2f);
    co_await ApplyResult();
    co_await CheckConditionalVictory();
    BattleManager::Instance()->Score()->UpdateTimer();
    co_await ApplyPartyBuffs(BuffTiming::TurnEnd);
    co_await BeginSubFlow(SubFlow::None);
    SetEnemyHPLock(false);
    if (RequestEnemyHPUpdate) {
        co_await BeginSubFlow(SubFlow::None);
    }
    NextMainFlow(FlowEnemyTurn());
}

bool BattleSceneFlow::HealFeverMember() {
    return _playerHeal && _playerHeal->ApplyFeverCharcoal() > 0;
}

Routine BattleSceneFlow::FlowEnemyTurn() {
    UILock = EUILock::Soft;
    co_await ApplyResult();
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
    if (RequestEnemyHPUpdate) {
        co_await BeginSubFlow(SubFlow::None);
    }
    co_await ApplyResult();
    co_await CheckConditionalVictory();
    NextMainFlow(FlowTurnStart(true, false));
}

Routine BattleSceneFlow::CheckEnemyDeath() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager->Score();
    const std::shared_ptr<Combat::EnemyGroup> enemys = manager->Enemys();
    auto playing = std::make_shared<int>(0);
    uint32_t changed = 0;
    for (int i = 0; i < enemys->Count(); ++i) {
        const std::shared_ptr<Combat::EnemyMonster> enemy = (*enemys)[i];
        const std::shared_ptr<EnemyScore> enemyScore = score->GetScore(enemy);
        if (!enemyScore || !enemyScore->IsDeath() || !IsDisplayEnemy(enemy)) {
            continue;
        }
        if (enemy->RemainLife() < 2 || score->Result() == BattleResult::Win) {
            // Enemies that fall together die together; the check waits for the last of them.
            ++*playing;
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
        const std::shared_ptr<const ExEnemyMaster> previous = enemy->GoNextMode();
        const auto& masters = MasterManager::Current().EnemyItem;
        const Row<RefMonsterMaster> before = masters ? masters->GetMonster(previous->MonsterId) : nullptr;
        const bool sameModel = previous->MonsterId == enemy->MonsterId() ||
                               (before && enemy->Monster && before->SpineId == enemy->Monster->SpineId);
        if (sameModel) {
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
    co_await Until([playing] { return *playing < 1; });
    if (const Ref<Presentation::EnemysDisplayCtrl> stage = _enemyDisp) {
        co_await Until([stage] { return !stage || !stage->IsPlaying(); });
    }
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
    // TODO(multiplayer): MultiEventManager.SyncLatest.
}

void BattleSceneFlow::EnemyLeaves(const std::shared_ptr<Combat::EnemyMonster>& enemy) {
    Combat::EnemyMonster::UnloadRes(enemy);
    const Ref<Presentation::UIEnemyHP> entry = _battleUI ? _battleUI->EnemyUI()->Item(enemy) : nullptr;
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<QuestDropper> droppers = manager->Param ? manager->Param->QuestDropper() : nullptr;
    if (const std::shared_ptr<Tamsel::Dropper> drop = droppers ? droppers->PopDropper(enemy->EnemyId()) : nullptr;
        drop && _dropDirect) {
        // The chest falls from where the enemy's HP showed.
        const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
        const Ref<Node> anchor = entry ? Ref<Node>(entry->Owner()) : nullptr;
        const Vec3 from = effects && anchor ? effects->WorldOfUIAnchor(anchor) : Vec3(0);
        _dropDirect->ShotEffect(drop, from);
    }
    if (_battleUI) {
        _battleUI->EnemyUI()->UnjoinEnemy(entry);
    }
}

Routine BattleSceneFlow::CalcChangeMonsterModel(std::shared_ptr<Combat::EnemyMonster> enemy, Action<> end) {
    const Ref<Presentation::UIEnemysInfoCtrl> hud = _battleUI ? _battleUI->EnemyUI() : nullptr;
    if (const Ref<Presentation::UIEnemyHP> entry = hud ? hud->Item(enemy) : nullptr) {
        entry->SetVisible(false);
    }
    if (const Ref<Presentation::EnemyDisplay> display = _enemyDisp ? _enemyDisp->Item(enemy) : nullptr) {
        const Flag dead;
        display->PlayDeath(dead.Setter(), true);
        co_await Until(dead);
    }
    Combat::EnemyMonster::Create(enemy);
    co_await Until([enemy] { return enemy->Ready() || enemy->LoadFinished(); });
    Ref<Presentation::EnemyDisplay> shown = _enemyDisp ? _enemyDisp->Item(enemy) : nullptr;
    if (!enemy->Ready()) {
        // The next form's model is missing: the old one comes back in its place.
        Log::Error("The next form of {} has no model [{}]", enemy->Name(),
                   EnemyMasterManager::GetSpinePath(enemy->MonsterId()));
    } else if (_enemyDisp) {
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

// Fever and skills

bool BattleSceneFlow::TryStartFever() {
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
    case FerverType::Negative:
        break;
    default:
        throw std::out_of_range(fmt::format("A fever event of type {}", EnumName(event->Type)));
    }
    SerialEvent(event, true);
    // TODO(multiplayer): hand the fever to the message actor.
}

Routine BattleSceneFlow::FlowFever() {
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
    manager->GameSpeed().TemporaryScale(1);
    // TODO(multiplayer): SendNotice with InFever.
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (setting) {
        setting->SetCombatRatio(true);
    }
    if (_tamselMgr) {
        _tamselMgr->SetLock(true);
    }
    const std::shared_ptr<BattleScore> score = manager->Score();
    score->Records.FeverCount.add(1);
    const Ref<Presentation::FerverDirectionCtrl> presentation = _feverCtrl;
    Function<bool()> started = [] { return true; };
    if (presentation) {
        co_await Until([presentation] { return !presentation || presentation->IsReady(); });
        started = presentation->PlayStart();
    }
    if (_enemyDisp) {
        _enemyDisp->SetDispHp(false);
    }
    const auto timer = _timerMaster.CreateCountDownTimer(BattleTimerType::Fever);
    timer->ReSet(setting ? setting->FeverTimeLimit() : 10);
    // Also ends with this routine, should the fever be cut short.
    SubscriptionBag countUpdate;
    if (presentation) {
        countUpdate.Add(timer->OnCountUpdate.Add(Bind(
            presentation.Get(), [presentation](const auto* countdown) { presentation->OnUpdateTimer(countdown); })));
        presentation->OnUpdateTimer(timer.get());
    }
    if (_puzzle) {
        co_await _puzzle->DlopOutAll();
    }
    manager->Mode().Set(PuzzleMode::Fever);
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
    SetPanelBlind(false);
    score->UpdateTimer();
    while (timer->RemainSec() > 0) {
        TapEventGenerator();
        if (requestEvent) {
            _eventWorker.Update(std::exchange(requestEvent, nullptr));
        }
        if (_puzzle) {
            _puzzle->UpdateFeverPuzzle(Time::Delta());
        }
        score->Fever.set(timer->RemainRatio());
        co_await NextFrame();
        timer->Elapsed(Time::Delta());
    }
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
    NextMainFlow(FlowTurnEnd(true));
}

Routine BattleSceneFlow::ActFeverAttack(int total) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V015);
    SetEnemyHPDisp(false);
    const Ref<Combat::PlayerAttackManager> attack = _playerAtk;
    const Ref<Presentation::EnemysDisplayCtrl> stage = _enemyDisp;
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
        co_await deal(0, Setting::Battle::Fever::FerverATKDirectionResSetting{}.DamageSpan());
    }
    co_await While([stage] { return stage && stage->Busy(); });
    if (_battleUI) {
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
    if (!memberScore || !event->MemberBase) {
        return;
    }
    const auto member = (*manager->Party())[event->MemberBase->InPartyIndex];
    const auto skill = member ? Party::PartyMemberEx::TryActivateSkill(member, *memberScore->SkillCoolDown) : nullptr;
    if (!skill) {
        // Not charged or not usable: input stays open.
        return;
    }
    SerialEvent(event, true);
    // TODO(multiplayer): hand the skill to the message actor.
    const bool ownSkill = member->Master && skill->SkillId() == member->Master->SkillId;
    Presentation::BattleVoice::Play(member->InPartyIndex(),
                                    ownSkill ? VoiceAssets::VOICE::V005 : VoiceAssets::VOICE::V078);
    NextMainFlow(FlowPCSkill(member, skill));
}

Routine BattleSceneFlow::FlowPCSkill(std::shared_ptr<Party::PartyMember> member,
                                     std::shared_ptr<Combat::PCMainSkillData> skill) {
    UILock = EUILock::Hard;
    const std::shared_ptr<BattleScore> score = BattleManager::Instance()->Score();
    if (_enemyDisp) {
        _enemyDisp->SetEnabled(false);
    }
    SetEnemyHPLock(true);
    // TODO(multiplayer): SyncCtrl off.
    score->UpdateTimer();
    if (const std::shared_ptr<MemberScore> memberScore = score->GetScore(member)) {
        memberScore->UseSkill(skill->CoolDown());
    }
    score->TurnNum.add(-score->TurnNum.Value());
    score->Records.SkillCount.add(1);
    if (_skillStudio) {
        _skillStudio->Ready(member);
    }
    const std::shared_ptr<Combat::PCMainSkillCtrl> ctrl = skill->MakeSkillCtrl(member);
    // TODO(multiplayer): SendAffectRequest with the skill's id and the member's character id.
    co_await Until([studio = _skillStudio] { return !studio || studio->GoNext; });
    co_await Until([ctrl] { return ctrl->Ready(); });
    co_await ctrl->Action();
    // TODO(multiplayer): SendAttackRequest with the target enemy and a TotalDamage above 0.
    ctrl->Release();
    co_await BeginSubFlow(SubFlow::None);
    // TODO(multiplayer): wait for the realtime channel.
    score->UpdateTimer();
    SetEnemyHPLock(false);
    // TODO(multiplayer): SyncCtrl on.
    if (_enemyDisp) {
        _enemyDisp->SetEnabled(true);
        _enemyDisp->UpdateDisplay(true);
    }
    if (RequestEnemyHPUpdate) {
        co_await BeginSubFlow(SubFlow::None);
    }
    NextMainFlow(FlowNextTap());
}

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

// Count-downs and voices

void BattleSceneFlow::PlayRotationVoice() {
    Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V002);
}

void BattleSceneFlow::VoiceCountDown() {
    const auto timer = _timerMaster.CreateCountDownTimer(BattleTimerType::Operation);
    timer->ReSet(TamselDefine::VoiceIdleTime);
    timer->Pause = false;
    timer->ImpendingTimeOnce.Clear();
    timer->ImpendingTimeOnce.Add(Bind(this, [this] {
        if (!_eventCtrl || !_eventCtrl->Busy()) {
            Presentation::BattleVoice::PlayRotation(VoiceAssets::VOICE::V029);
        }
        _timerMaster.CreateCountDownTimer(BattleTimerType::Operation)->ReSet(TamselDefine::VoiceIdleTime);
    }));
}

void BattleSceneFlow::VoiceCountDownReSet() {
    _timerMaster.CreateCountDownTimer(BattleTimerType::Operation)->ReSet(TamselDefine::VoiceIdleTime);
}

void BattleSceneFlow::CreateBgmCountDown() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const auto timer = _timerMaster.CreateCountDownTimer(BattleTimerType::BgmFadeOut);
    timer->ReSet(setting ? setting->TensionSetting().DownWaitTime : BgmTenstionSetting{}.DownWaitTime);
    timer->Pause = false;
    timer->ImpendingTimeOnce.Clear();
    timer->ImpendingTimeOnce.Add([] { Presentation::BattleAisacController::SetTensionDownForLeave(); });
}

void BattleSceneFlow::ResetBgmCountDown() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    _timerMaster.CreateCountDownTimer(BattleTimerType::BgmFadeOut)
        ->ReSet(setting ? setting->TensionSetting().DownWaitTime : BgmTenstionSetting{}.DownWaitTime);
    Presentation::BattleAisacController::SetTensionUpForLeave();
}

} // namespace Tamsel::Battle
