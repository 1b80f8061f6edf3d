#pragma once

#include "Prelude.h"

#include "api/realtime/events/TapEvent.h"
#include "battle/core/events/BattleEvents.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/buttons/UITappableObject.h"
#include "util/flow/CountDownTimer.h"
#include "util/flow/OperationalCoroutine.h"
#include "util/input/ClickableObjectCtrl.h"
#include "util/instances/UniqueInstanceObject.h"
#include <optional>

namespace Tamsel {
class PlayModuleCtrlObjectBase;
template <class T> class AssetBundleResourceCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::Puzzle {
class PuzzleBoard;
class PuzzleTamsalEffMgr;
} // namespace Tamsel::Battle::Puzzle

namespace Tamsel::Battle::Combat {
class PlayerAttackManager;
class PlayerHealManager;
class PlayerExSkillManager;
class EnemyAttackCtrl;
class EnemyMonster;
class PlayerSkillStudioCtrl;
class PCMainSkillData;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {
class BattleUI;
class EnemysDisplayCtrl;
class BackGroundPlayer;
class FerverDirectionCtrl;
class FeverAtkDirectionCtrl;
class DropTreasureDirection;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Response {
struct BattleResponseBase;
} // namespace Tamsel::Response

namespace Tamsel::Multi {
class WsController;
} // namespace Tamsel::Multi

namespace Tamsel::Battle::ConditionalVictory {
class ConditionalVictoryCtrl;
} // namespace Tamsel::Battle::ConditionalVictory

namespace Tamsel::Battle::ManaBonus {
class ManaBonusManager;
} // namespace Tamsel::Battle::ManaBonus

namespace Tamsel::Battle {

class IMultiBattleEvents;
using ConditionalVictory::ConditionalVictoryCtrl;
using ManaBonus::ManaBonusManager;

class BattleEventerCtrl;
struct EnemySyncInfo;
class BattleMessageObserver;
class BattleMessageActor;

/// Keys of the turn flow's count-down timers.
ENUM(BattleTimerType, int32_t, Fever, Operation, MultiPlayTimeOut, BgmFadeOut);

/// Runs the battle once its scene is ready: a main flow of steps (waves, turns, input rounds, party and enemy turns,
/// fever, skills, the end), an interrupting sub flow (board updates, abilities, HP updates) that holds the main flow
/// while it runs, keyed side threads, and at most one pending input event a frame for the event bus.
class BattleSceneFlow final : public UniqueInstanceObject<BattleSceneFlow> {
    DESCRIBED(BattleSceneFlow, Component);

public:
    ENUM(SubFlow, int32_t, None, Panel, Ability, Machina, Skill, EnemyHp, PartyHp, MultiAffect, End);
    ENUM(BattleSceneThread, int32_t, Sync, Confirm, HitStop, Forecast, Continue);
    ENUM(EUILock, int32_t, None, Soft, Hard);

    /// A side routine under a key. A routine given to it starts at its next update, in place of the one running.
    template <class T> class SubThread {
    public:
        explicit SubThread(T key) : Key(key) {}

        bool Busy() const { return !_runner.Empty(); }
        bool Active() const { return Busy(); }
        void Update() { _runner.Update(); }
        void StartProc(Routine routine) {
            _runner.Clear();
            _runner.Add(std::move(routine));
        }
        void Close() { _runner.Clear(); }

        T Key;

    private:
        OperationalCoroutine _runner;
    };

    /// The side threads in the order they were made.
    template <class T> class SubThreads {
    public:
        /// Makes the thread of a key that has none yet.
        SubThread<T>& operator[](T key) {
            for (const auto& thread : _threads) {
                if (thread->Key == key) {
                    return *thread;
                }
            }
            return *_threads.emplace_back(std::make_unique<SubThread<T>>(key));
        }

        /// Makes nothing.
        bool IsActive(T key) const {
            for (const auto& thread : _threads) {
                if (thread->Key == key) {
                    return thread->Active();
                }
            }
            return false;
        }

        void Update() {
            // By index: a thread may make another while it runs.
            for (size_t index = 0; index < _threads.size(); ++index) {
                _threads[index]->Update();
            }
        }

    private:
        std::vector<std::unique_ptr<SubThread<T>>> _threads;
    };

    /// Hands the bus's events of type T to one receiver.
    template <std::derived_from<Tamsel::Events::DomainEvent> T>
    class EventHndler final : public Tamsel::Events::IHandler<Tamsel::Events::DomainEvent> {
    public:
        explicit EventHndler(Action<std::shared_ptr<T>> receiver) : OnRecever(std::move(receiver)) {}

        bool CanHandle(const Tamsel::Events::DomainEventPtr& event) const override {
            return std::dynamic_pointer_cast<T>(event) != nullptr;
        }

        void Handle(const Tamsel::Events::DomainEventPtr& event) override {
            auto typed = std::dynamic_pointer_cast<T>(event);
            if (!typed) {
                throw std::bad_cast();
            }
            if (OnRecever) {
                OnRecever(typed);
            }
        }

        void Dispose() override { OnRecever = {}; }

        Action<std::shared_ptr<T>> OnRecever;
    };

    /// The camera that battle effects are rendered with, renewed at every turn start.
    struct BishamonCameraCtrl {
        Ref<Node> BishamonCamera;
        void Reflesh();

        RECORD(BishamonCameraCtrl, BishamonCamera);
    };

    BattleSceneFlow();

    // What the battle process calls

    Routine StartUp();
    Routine Ready();
    void Begin();
    void UpdateFlow(float delta);
    void LateUpdateFlow();

    // Flow control

    /// At the next main-flow update every running step is dropped and this one runs alone; none stops the flow.
    void NextMainFlow(Routine routine);
    void NextSubFlow(SubFlow flow) { RequestSubFlow = flow; }
    void EndSubFlow() { RequestSubFlow = SubFlow::End; }

    /// A step yields it to let the sub flows run first.
    Routine BeginSubFlow(SubFlow flow);
    Routine BeginEnemyAISubFlow(bool roundStart);
    Routine ApplyResult();
    Routine CheckConditionalVictory();
    bool CheckResult() const;

    /// With weak set, an event already pending stays.
    void RequestEvent(Tamsel::Events::DomainEventPtr event, bool weak);

    template <std::derived_from<Tamsel::Events::DomainEvent> T>
    std::shared_ptr<T> SerialEvent(std::shared_ptr<T> event, bool serial) {
        event->IsSerial = serial;
        if (serial) {
            event->SerialNumber = BattleSequentialId();
            IncrementSequentialId();
        }
        return event;
    }

    bool IsDisplayEnemy(const std::shared_ptr<Combat::EnemyMonster>& enemy) const;
    void SetEnemyHPDisp(bool show);
    /// Holds or lets go the trailing part of the enemies' HP bars, and with it the enemy HP update.
    void SetEnemyHPLock(bool lock);

    /// A script has finished the battle.
    void EventBattleEnd();

    /// The realtime channel broke or the room reported an error: the battle stops, says so, and leads to the lobby
    /// with the battle's id, so that the player may come back to it.
    void OnNetWorkError();

    /// The shared battle's event manager, while there is one.
    const Ref<IMultiBattleEvents>& MultiEvents() const { return _multiEventCtrl; }

    // Steps

    Routine FlowWaveStart(bool prog);
    /// A shared battle begins here: the room's state of the enemy is waited for and the enemies are built from it.
    Routine FlowMultiJoine();
    Routine FlowNextWave();
    Routine FlowTurnStart(bool swap, bool passive);
    Routine FlowInputRound();
    Routine FlowNextTap();
    Routine FlowRotation();
    Routine FlowTurnEnd(bool fever);
    Routine FlowPCTurn(bool fever);
    Routine FlowEnemyTurn();
    Routine FlowFever();
    Routine FlowPCSkill(std::shared_ptr<Party::PartyMember> member, std::shared_ptr<Combat::PCMainSkillData> skill);
    Routine FlowWin();
    Routine FlowLose(bool dispContinue);
    Routine FlowTimeOut();
    /// Plays the defeat banner to its end; nothing when there is none.
    Routine PlayLoseEffect(bool destroy);
    Routine FlowRetire();

    Routine FlowResult();

    /// Resumes a lost battle after a continue.
    void Continue(bool directIn);

    // The player's controls

    /// Shows, enables and readies the HUD buttons for this battle; a button the scene lacks is passed over.
    void InitButtons();
    void OnAccelBtnClick();
    void OnAutoPlayBtnClick();
    void OnSkipBtnEvent();
    /// Opens the battle menu unless the flow holds the screen; retiring there ends the battle as lost.
    void OnMenuBtnEvent();
    void OnMachinaBtnEvent();
    /// A member's skill button: Tap asks for the skill, LongTap opens the member's detail.
    void OnSkillBtnEvent(int index, UITappableObject::TapEvent tap);
    /// An enemy's HUD entry: Tap changes the target, LongTap opens the enemy's detail.
    void CreateChangeTargetEvent(const std::shared_ptr<Combat::EnemyMonster>& enemy, UITappableObject::TapEvent tap);
    /// The board's focus: the blind cover follows it, and the tap forecast shows the link.
    void OnSelectedPanel(bool on, const Ref<Node>& far, int link, Tamsel::Element element);
    void SetPanelBlind(bool on);
    void AutoPlay(bool on);
    void ReadyAutoPlay();
    void UpdateAutoPlay(float delta);
    void OpenSkillConfirmWindow(const std::shared_ptr<Party::PartyMember>& member, bool enableCancel);
    /// A battle script asks for the member's skill; the window cannot be cancelled.
    void EventOpenSkillConfirm(const std::shared_ptr<Party::PartyMember>& member);
    Routine ProcessWindowSkill(int index, std::shared_ptr<Party::PartyMember> member, bool enableCancel);
    Routine ProcessWindowSkip();
    Routine ProcessWindowMachina();
    /// The board position that auto play will tap in the next frame, if any.
    const std::optional<Vec2>& AutoTapLocation() const { return _autoTapLocation; }
    float AutoTapCounter() const { return _autoTapCounter; }

    // Inputs

    /// Makes a tap at a board position where the board takes input; answers whether it did.
    bool EventTapLocation(float x, float y, TapInfoType type);
    bool TryStartFever();

    /// A battle script asks for the fever.
    bool EventStartFever() { return TryStartFever(); }
    void TryFeverButtonEnable();
    /// `sync` is the room's state of the enemy in a shared battle.
    Routine ReadyEnemys(std::optional<EnemySyncInfo> sync);
    Routine ActFeverAttack(int total);
    Routine CheckEnemyDeath();

    /// Swaps an enemy's model for its next form; `end` runs once the new form has entered.
    /// A dead enemy in its last form leaves: its resources go, its drop falls and its HUD entry is given back.
    void EnemyLeaves(const std::shared_ptr<Combat::EnemyMonster>& enemy);
    Routine CalcChangeMonsterModel(std::shared_ptr<Combat::EnemyMonster> enemy, Action<> end);
    int HealRotationMember();
    bool HealFeverMember();

    int BattleSequentialId() const { return _battleSequentialId; }
    void IncrementSequentialId() { ++_battleSequentialId; }
    CountDownTimerMaster<BattleTimerType>& TimerMaster() { return _timerMaster; }
    SubThreads<BattleSceneThread>& Threads() { return _threads; }
    EUILock UILock = EUILock::Hard;

    /// The pending input event, for the board's own tests.
    const Tamsel::Events::DomainEventPtr& PendingEvent() const { return requestEvent; }
    Tamsel::Events::EventWorker& EventWorker() { return _eventWorker; }

    SubFlow RequestSubFlow = SubFlow::None;
    bool RequestEnemyHPUpdate = false;
    bool RequestPartyHPUpdate = false;

private:
    void DestoryObject() override;

    bool UpdateSubFlow();
    Routine PickSubFlow(SubFlow flow);
    Routine PopSubFlow(SubFlow flow);
    Routine SubFlowUpdatePuzzle();
    Routine SubFlowEnemyHPUpdate();
    Routine SubFlowPCHPUpdate();
    void JointCallBacks();
    /// The score's changes shown on the HUD, and the enemies' and party's HP updates requested.
    void JointScoreCallBacks();
    /// The fever's start: the board blinded, the HUD and speed set for it, and the fever counted.
    void EnterFever();
    /// One frame of the fever: its tap bursts panels, the board moves on, and the gauge shows the time left.
    void FeverFrame(CountDownTimer<BattleTimerType>& timer);
    void TapEventGenerator();
    void OnTapEventReceiver(std::shared_ptr<Tamsel::Events::TapEvent> tap);
    void OnSkillEventReceiver(std::shared_ptr<Events::SkillEvent> event);
    void OnTargetChangeEventReceiver(std::shared_ptr<Events::ChangeTargetEvent> event);
    void OnSkipEventReceiver(std::shared_ptr<Events::TurnSkipEvent> event);
    void OnFeverEventReceiver(std::shared_ptr<Events::FerverEvent> event);
    void PlayRotationVoice();
    void VoiceCountDown();
    void VoiceCountDownReSet();
    void CreateBgmCountDown();
    void ResetBgmCountDown();
    void DisconnectMulti();

    /// Where the shared battle's event manager comes from.
    static constexpr const char* MultiEventManagerPath = "Battle/MultiEventManager.prefab";

    /// Loads the shared battle's event manager and readies it; a battle without its template goes on without one.
    Routine LoadMultiEventManager();
    void ReadyMultiChannel();
    void EnqueueEvent(Tamsel::Events::DomainEventPtr event, std::shared_ptr<const Response::BattleResponseBase> sync);
    /// What each turn starts anew: the effects' temporary pool, the camera, the enemies' attacks and the party HUD's
    /// round flags.
    void ResetForTurn();
    /// The abilities move on to the turn's first member, the combat takes its normal ratios, and the link projectiles
    /// are unlocked.
    void ReadyFirstRotation();
    /// Starts the leaving of each shown enemy that fell in its last form, and the next form of the others that fell;
    /// `playing` counts what is still to end. Gives a bit for each enemy that took its next form.
    uint32_t StartDeaths(const std::shared_ptr<int>& playing);

    // Placed in the scene
    Ref<Puzzle::PuzzleBoard> _puzzle;
    Ref<Combat::PlayerAttackManager> _playerAtk;
    Ref<Combat::PlayerHealManager> _playerHeal;
    Ref<Combat::PlayerExSkillManager> _abilityMgr;
    Ref<Presentation::BattleUI> _battleUI;
    Ref<Combat::EnemyAttackCtrl> _enemyAtk;
    Ref<Presentation::EnemysDisplayCtrl> _enemyDisp;
    Ref<Presentation::BackGroundPlayer> _bgPlayer;
    Ref<Presentation::FerverDirectionCtrl> _feverCtrl;
    Ref<Presentation::FeverAtkDirectionCtrl> _feverAtkDirection;
    Ref<Node> _blindPanel;
    Ref<PlayModuleCtrlObjectBase> _beginDirection;
    Ref<Combat::PlayerSkillStudioCtrl> _skillStudio;
    Ref<Puzzle::PuzzleTamsalEffMgr> _tamselMgr;
    Ref<ManaBonusManager> _manaBonus;
    Ref<Node> _waveViewAnchor;
    BishamonCameraCtrl _cameraBishamon;
    Ref<Presentation::DropTreasureDirection> _dropDirect;
    UIButtonCtrl _accelButton;
    UIButtonCtrl _skipButton;
    UIButtonCtrl _autoButton;
    UIButtonCtrl _stampButton;
    UIButtonCtrl _menuBtn;
    UIButtonCtrl _machinaBtn;
    /// A tap on a button that this battle locks is answered with the refusal's sound.
    std::vector<Subscription> _lockedTaps;

    // Runtime
    int _prevId = 0;
    bool _isTapAreaOffBoard = false;
    Tamsel::Events::EventWorker _eventWorker;
    std::shared_ptr<BattleEventerCtrl> _eventCtrl;
    std::shared_ptr<BattleMessageObserver> _battleMessageObserver;
    std::optional<std::shared_ptr<BattleMessageActor>> _battleMessageActor;
    std::shared_ptr<ConditionalVictoryCtrl> _victoryCondCtrl;
    int _battleSequentialId = 0;
    CountDownTimerMaster<BattleTimerType> _timerMaster;
    ClickableObjectCtrl BoardTapArea;
    std::optional<Vec2> _autoTapLocation;
    float _autoTapCounter = 0;
    SubThreads<BattleSceneThread> _threads;
    Ref<IMultiBattleEvents> _multiEventCtrl;
    std::shared_ptr<AssetBundleResourceCtrl<Node>> _multiBundleRes;
    OperationalCoroutine SubFlowCtrl;
    Tamsel::Events::DomainEventPtr requestEvent;
    OperationalCoroutine MainFlow;
};

} // namespace Tamsel::Battle
