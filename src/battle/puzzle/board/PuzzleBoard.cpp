/*
 * Settles the board as a state machine that UpdatePuzzle steps: chains finish, panels fall, blank
 * cells refill, and caught bombs go off one at a time before the board counts as fixed. Fever
 * leaves the machine aside and falls, refills and chains within one frame. Ready has to come
 * first, since it makes the grid behind Lane(); Begin then installs the generator, without which
 * nothing refills. Drawn and scripted panels enter and leave the grid through the factory's spawn
 * and despawn events, and a panel that turns Caughting is queued for the Interrupt step.
 */
#include "battle/puzzle/board/PuzzleBoard.h"

#include "battle/puzzle/board/LineDisplayManager.h"
#include "battle/puzzle/board/PanelLinkModule.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleExplodeCtrl.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/board/PuzzlePanelPicker.h"
#include "battle/puzzle/direction/PanelGimmickDirectionMgr.h"
#include "battle/puzzle/factory/PanelFactory.h"
#include "battle/puzzle/factory/PanelFactorySetting.h"
#include "battle/puzzle/panel/PanelBom.h"
#include "battle/puzzle/panel/PanelOrnament.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "util/camera/CameraCtrl.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PuzzleBoard) {
    FIELDS(_puzzleBoardCollider, _puzzleFolder, _panelFactory, _gimmikcDirMgr, _linesMgr);
    OPTIONAL_FIELDS(_beginGanerateEffect, _beginGanerateSpan, _forcastSpan, _forcastAccele, _forcastEffectPrefab,
                    _tapEffectPrefab, _terrain);
}

PuzzleBoard::PuzzleBoard()
    : _explodeCtrl(std::make_unique<PuzzleExplodeCtrl>()), _linkModule(std::make_unique<PanelLinkModule>()),
      _panelPicker(std::make_unique<PuzzlePanelPicker>()) {}

// Stands here because the unique_ptr members need complete types to delete, and the header only
// declares those classes.
PuzzleBoard::~PuzzleBoard() = default;

void PuzzleBoard::Ready() {
    const auto battle = PuzzleBattle::Instance();
    if (!battle) {
        throw std::logic_error("the board readies only beside a battle");
    }
    _operation = {{PuzzleMode::Normal, &PuzzleBoard::OperationNormal},
                  {PuzzleMode::Fever, &PuzzleBoard::OperationFever},
                  {PuzzleMode::Begin, nullptr}};
    // Each call makes a new grid, so the link module and the picker have to be bound again along
    // with it.
    _laneCtrl = std::make_shared<PuzzleLaneCtrl>(battle->Display());
    _laneCtrl->Init();
    _linkModule->init(_laneCtrl);
    _panelPicker->Init(_laneCtrl);
    if (_puzzleBoardCollider) {
        battle->Display()->FitHitCollider(*_puzzleBoardCollider);
    }
    _panelFactory->Ready();
    // A second Ready must not subscribe again, or each spawned panel would join the grid twice.
    if (!_ready) {
        _panelFactory->OnPanelSpawn.Add(this, [this](Ref<PanelBase> panel) { OnPanelSpawn(panel); });
        _panelFactory->OnPanelDespawn.Add(this, [this](Ref<PanelBase> panel) { OnPanelDespawn(panel); });
        battle->OnModeChange().Add(this, [this] { OnModeChange(); });
        _ready = true;
    }
    // The event comes only with a change of mode, so the settings already in force are taken in
    // here.
    OnModeChange();
}

// Speaks for the factory alone: Lane() still throws until Ready has made the grid.
bool PuzzleBoard::IsReady() const {
    return _panelFactory && _panelFactory->IsReady();
}

// Call after Ready, as terrain cells join the grid here. The next UpdatePuzzle starts with a
// refill.
void PuzzleBoard::Begin(Function<int()> eventer) {
    if (eventer) {
        Generator = std::make_unique<EventPanelGenerator>(this, std::move(eventer));
    } else {
        Generator = std::make_unique<PanelGanarator>(this);
    }
    Generator->Sec = 1;
    ApplyTerrain();
    if (_puzzleFolder) {
        _puzzleFolder->SetActive(true);
    }
    _step = BoardStep::Generate;
}

// Ornaments join the grid directly and not through OnPanelSpawn, so they get no state callback.
// The board's own are all components on the one dummy node, while each of the skin's has a node to
// itself.
void PuzzleBoard::ApplyTerrain() {
    if (_terrain._dummyObj) {
        for (const Vec2& location : _terrain._lcate) {
            const Ref<PanelOrnament> ornament = _terrain._dummyObj->AddComponent<PanelOrnament>();
            ornament->SetLocation(location);
            _laneCtrl->JoinPanel(ornament);
        }
    }
    // The quest's skin adds cells of its own, each an ornament on a copy of the skin's terrain template, which stands
    // among the panels in its cell. They are laid once: the battle begins its board once.
    const std::shared_ptr<const PanelFactorySetting> skin = _panelFactory ? _panelFactory->Factory() : nullptr;
    if (!skin || !skin->TerrainPrefab() || _skinTerrainLaid) {
        return;
    }
    _skinTerrainLaid = true;
    for (const Vec2& location : skin->Terrain()) {
        const Ref<Node> look = Instantiate(skin->TerrainPrefab(), _puzzleFolder ? _puzzleFolder : Ref<Node>(&Owner()));
        const Ref<PanelOrnament> ornament = look->AddComponent<PanelOrnament>();
        ornament->SetLocation(location);
        _laneCtrl->JoinPanel(ornament);
    }
}

PuzzleLaneCtrl& PuzzleBoard::Lane() const {
    if (!_laneCtrl) {
        throw std::logic_error("the board has no grid before it is ready");
    }
    return *_laneCtrl;
}

PuzzleMode PuzzleBoard::Mode() const {
    const auto battle = PuzzleBattle::Instance();
    return battle ? battle->Mode() : PuzzleMode::Normal;
}

// Without a grid the board is empty and not full, so Empty and Full can be asked before Ready.
bool PuzzleBoard::Empty() const {
    return !_laneCtrl || Lane().Count() < 1;
}

bool PuzzleBoard::Full() const {
    return _laneCtrl && Lane().Full();
}

bool PuzzleBoard::FixedAll() const {
    return Fixed() && !(_gimmikcDirMgr && _gimmikcDirMgr->Busy());
}

// One shared picker is emptied and handed out again, so a caller must be done with its picks
// before the next call.
PuzzlePanelPicker& PuzzleBoard::Picker() {
    _panelPicker->Init(_laneCtrl);
    return *_panelPicker;
}

Ref<Camera> PuzzleBoard::MainCamera() const {
    const auto battle = PuzzleBattle::Instance();
    return battle ? battle->BoardCamera() : nullptr;
}

// The settling.

bool PuzzleBoard::MoveStep(float distance) {
    const PuzzleMode mode = Mode();
    return Lane().PanelsMoving(distance, !(mode == PuzzleMode::Fever || mode == PuzzleMode::Begin));
}

// Panels fall in steps of a fixed length, whatever the frame time. A falling panel takes the first free cell below it
// as it gets there, so which panel takes a cell depends on how far each has come: stepped by the frame, the same taps
// would settle into another board on a device that draws faster or slower, and the seeded draws that follow would
// part from a peer's. True once nothing moves.
bool PuzzleBoard::Fall(float delta) {
    const float accel = DirectionAccel.Value();
    // Time short of a step is carried over. At 0.02 s a frame, the first call takes no step; the
    // second reaches 0.04 s, takes one of 0.0333 s and keeps about 0.0067 s.
    _fallTime += delta;
    while (_fallTime >= FallStepSeconds) {
        _fallTime -= FallStepSeconds;
        // A smaller accel stretches the step: at 0.5, 1/30 s counts as 1/15 s for both gravity and
        // distance. Generate multiplies its times by the same value, so fall and refill quicken
        // together.
        Gravity.Update(FallStepSeconds / accel);
        if (MoveStep(Gravity.Value() * FallStepSeconds / accel)) {
            // The rest is dropped so that the next fall starts from zero, not from a remainder
            // that depends on the frame rate.
            _fallTime = 0;
            return true;
        }
    }
    return false;
}

// The loop lets one call pass through several steps, such as Chaining, Moving and Interrupt when
// nothing is left to animate or fall. A step that has to wait returns false and is resumed on the
// next call.
bool PuzzleBoard::UpdatePuzzle(float delta) {
    if (_step == BoardStep::None) {
        return true;
    }
    if (_gimmikcDirMgr && _gimmikcDirMgr->Busy()) {
        return false;
    }
    const auto battle = PuzzleBattle::Instance();
    while (true) {
        switch (_step) {
        case BoardStep::Chaining:
            if (Lane().ExistChainedPanel()) {
                return false;
            }
            // The step stays at Chaining, so once the direction is over the chains and further
            // directions are checked again before anything falls.
            if (_gimmikcDirMgr && _gimmikcDirMgr->TryShotDirection()) {
                return false;
            }
            _step = BoardStep::Moving;
            break;
        case BoardStep::Moving: {
            if (!Fall(delta)) {
                return false;
            }
            Gravity.Ready();
            // Only a full board goes on to bombs and interruptions; gaps are refilled first, and
            // the new panels pass through Chaining and Moving in turn.
            _step = Lane().Full() ? BoardStep::Interrupt : BoardStep::Generate;
            break;
        }
        case BoardStep::Generate:
            if (Generate(delta)) {
                _step = BoardStep::Chaining;
            }
            return false;
        case BoardStep::Interrupt: {
            if (_gimmikcDirMgr && _gimmikcDirMgr->TryShotDirection()) {
                return false;
            }
            // Asked before the bombs, so an interruption goes ahead of them. The step stays at
            // Interrupt, which InterruptTiming shows to the flow, and the question is put again on
            // the next call.
            if (OnCallBackCheckInterrupt && OnCallBackCheckInterrupt()) {
                return true;
            }
            // One bomb each time: going back to Chaining lets its blast, the fall and the refill
            // finish before the next is taken. Three bombs in a row count 1, 2, 3, and the counter
            // returns to 0 when the queue is empty.
            if (!_caughtedPanels.Empty()) {
                const Ref<PanelBase> bomb = _caughtedPanels.Dequeue();
                if (bomb && !bomb->Destroyed()) {
                    // The bomb gets the pace from before the update below, so the first of a chain
                    // explodes at the starting pace.
                    bomb->TransExploding(DirectionAccel.Value());
                }
                _step = BoardStep::Chaining;
                DirectionAccel.Update(1);
                ++_chainCounter;
                if (battle) {
                    if (!IsFever()) {
                        battle->PlayComboVoice(_chainCounter);
                    }
                    battle->PlayComboSE(_chainCounter);
                }
                return false;
            }
            _chainCounter = 0;
            DirectionAccel.Ready();
            // A callback that returns true keeps the step at Interrupt, so the board is not yet
            // fixed and the checks run again.
            if (!(OnAllFixCallback && OnAllFixCallback())) {
                _step = BoardStep::AllFixed;
            }
            return true;
        }
        // AllFixed and Cleanup end up here: true is given on the call that settles the board, and
        // later calls give false until another step is set.
        default:
            return false;
        }
    }
}

bool PuzzleBoard::Generate(float delta) {
    const auto battle = PuzzleBattle::Instance();
    if (!_panelFactory || !_panelFactory->IsReady() || !Generator || !battle) {
        return false;
    }
    // The call that uses up the delay still lays nothing. After a span of 0.3 s, frames of 0.2 s
    // leave 0.1 and then -0.1, and the third call generates.
    if (_generateDelay > 0) {
        _generateDelay -= delta;
        return false;
    }
    const ModeSetting& mode = battle->CurrentMode();
    const bool begin = Mode() == PuzzleMode::Begin;
    PanelGanarator& generator = *Generator;
    if (begin) {
        _generateDelay = _beginGanerateSpan;
        generator.Sec = 1;
    } else {
        _generateDelay = mode.GenerateSpan() * DirectionAccel.Value();
        generator.Sec = mode.GenerateSec() * DirectionAccel.Value();
    }
    return Lane().GenerateBlankLine([&generator, begin](int column, int row) {
        if (begin) {
            generator.GenerateBegin(column, row);
        } else {
            generator.GenerateAuto(column, row);
        }
    });
}

// Falls by the frame's own time, without fixed steps; draws are tied to the seeded sequence in
// normal and begin mode only. The board's step is neither read nor set here.
void PuzzleBoard::UpdateFeverPuzzle(float delta) {
    const float accel = DirectionAccel.Value();
    Gravity.Update(delta / accel);
    MoveStep(Gravity.Value() * delta / accel);
    Generate(delta);
    if (ProcChain()) {
        DirectionAccel.Update(1);
    }
}

// Restarts at Chaining and not at Moving, so that running chains and waiting directions end before
// panels fall into the gaps.
void PuzzleBoard::NotifyChange(bool) {
    _step = BoardStep::Chaining;
}

// Panels that come and go.

void PuzzleBoard::OnPanelSpawn(const Ref<PanelBase>& panel) {
    Lane().JoinPanel(panel);
    if (const Ref<PanelBom> bomb = dynamic_cast<PanelBom*>(panel.Get())) {
        bomb->FeverMode(IsFever());
    }
    panel->OnChangeStateCallback.Add(this, [this](Ref<PanelBase> changed, PanelStatus status) {
        if (status == PanelStatus::Caughting) {
            // Bombs leave the queue in the order in which they were caught.
            _caughtedPanels.Enqueue(changed);
        }
    });
}

void PuzzleBoard::OnPanelDespawn(const Ref<PanelBase>& panel) {
    Lane().Remove(panel);
    if (const auto battle = PuzzleBattle::Instance()) {
        battle->RemoveLockBuff(panel->UnitId());
    }
}

void PuzzleBoard::OnModeChange() {
    const auto battle = PuzzleBattle::Instance();
    if (!battle) {
        return;
    }
    const ModeSetting& mode = battle->CurrentMode();
    // The settings go in before Ready, so that both values start again from those of the new mode.
    Gravity.SetSetting(mode.Gravity());
    DirectionAccel.SetSetting(mode.DirectionAccel());
    Gravity.Ready();
    DirectionAccel.Ready();
    _chainCounter = 0;
}

// Turns and fever.

Routine PuzzleBoard::ProcTurnStart() {
    Lane().BeginTurn();
    if (_gimmikcDirMgr) {
        // The result is not needed: UpdatePuzzle holds the board for as long as the direction is
        // busy.
        _gimmikcDirMgr->TryShotDirection();
    }
    co_return;
}

Routine PuzzleBoard::ProcTurnEnd() {
    Lane().EndTurn();
    if (_gimmikcDirMgr) {
        _gimmikcDirMgr->TryShotDirection();
    }
    co_return;
}

void PuzzleBoard::DropOutAll() {
    // Cleanup makes UpdatePuzzle do nothing, which leaves the falling panels to DlopOutAll alone.
    _step = BoardStep::Cleanup;
    ClearPanelFocus();
    Lane().DropOutAll();
}

Routine PuzzleBoard::DlopOutAll() {
    DropOutAll();
    while (true) {
        const float delta = Time::Delta();
        // Moves by the frame's time and at normal pace, without accel. Once nothing moves, the
        // Generate step lets the next UpdatePuzzle fill the board again.
        if (Lane().PanelsMoving(Gravity.Value() * delta, false)) {
            Gravity.Ready();
            _step = BoardStep::Generate;
            co_return;
        }
        Gravity.Update(delta);
        co_await NextFrame();
    }
}

void PuzzleBoard::ClearPanels() {
    if (_puzzleFolder) {
        // Only hides the panels; they stay in the grid, and Begin shows the folder again.
        _puzzleFolder->SetActive(false);
    }
}

void PuzzleBoard::Explosion(ExplosionType type, const Ref<PanelBase>& panel, Tamsel::Element element,
                            const Ref<Node>& effect, const std::function<void(Tamsel::Element, int)>& callback,
                            PanelAdditionalKind ignored) {
    // A picker of its own leaves the shared one from Picker() untouched.
    PuzzlePanelPicker picker(_laneCtrl);
    _explodeCtrl->Explode(type, panel, element, picker, effect, callback, DirectionAccel.Value(), ignored);
}

void PuzzleBoard::CountUpMana(int mana, float seconds) {
    const auto battle = PuzzleBattle::Instance();
    if (battle && !IsFever()) {
        battle->CountUpManaCounter(mana, seconds);
    }
    // Checked at each count, since any pop may turn out to be the last of the turn.
    CheckCountUpManaFinal();
}

void PuzzleBoard::CheckCountUpManaFinal() {
    const auto battle = PuzzleBattle::Instance();
    if (battle && !IsFever()) {
        battle->SetManaCounterFinal(CheckFinishAction());
    }
}

// OnCallBackCheckInterrupt is asked here as well as in UpdatePuzzle, so it must answer without
// changing anything.
bool PuzzleBoard::CheckFinishAction() const {
    return _caughtedPanels.Empty() && !(OnCallBackCheckInterrupt && OnCallBackCheckInterrupt());
}

void PuzzleBoard::DestoryObject() {
    _forcastThread.Stop();
}

// Making panels.

Ref<PanelBase> PuzzleBoard::PanelGanarator::Generate(PanelType type, Tamsel::Element element, int column, int row) {
    const Ref<PanelFactory> factory = Puzzle ? Puzzle->Factory() : nullptr;
    if (!factory) {
        return nullptr;
    }
    // On the hexagonal grid a cell's x depends on its row as well as its column.
    return factory->SpawnPanel(type, element, {PuzzleLaneCtrl::CalcLocationX(column, row), static_cast<float>(row)});
}

Ref<PanelBase> PuzzleBoard::PanelGanarator::Drawn(int column, int row) {
    const auto battle = PuzzleBattle::Instance();
    // Tested before drawing, so that a panel that cannot be made takes no values from the
    // sequence.
    if (!battle || !Puzzle || !Puzzle->Factory()) {
        return nullptr;
    }
    // Type first, then element: the order of the seeded draws that every peer repeats.
    const PanelType type = battle->DrawPanelType();
    const Tamsel::Element element = battle->DrawElement();
    return Generate(type, element, column, row);
}

Ref<PanelBase> PuzzleBoard::PanelGanarator::GenerateAuto(int column, int row) {
    const Ref<PanelBase> panel = Drawn(column, row);
    TranceAuto(panel);
    return panel;
}

Ref<PanelBase> PuzzleBoard::PanelGanarator::GenerateBegin(int column, int row) {
    const Ref<PanelBase> panel = Drawn(column, row);
    TranceBegin(panel);
    return panel;
}

// Takes the null of a failed spawn. `Puzzle` is read untested below, because Generate makes no
// panel without it.
void PuzzleBoard::PanelGanarator::TranceAuto(const Ref<PanelBase>& panel) {
    if (!panel) {
        return;
    }
    if (const auto battle = PuzzleBattle::Instance(); battle && Puzzle->_beginGanerateEffect) {
        battle->PlayEffect(Puzzle->_beginGanerateEffect, panel->Owner().Position());
    }
    panel->TransGenerate(PanelGenerateType::Auto, Sec, 0);
}

void PuzzleBoard::PanelGanarator::TranceBegin(const Ref<PanelBase>& panel) {
    if (!panel) {
        return;
    }
    if (const auto battle = PuzzleBattle::Instance(); battle && Puzzle->_beginGanerateEffect) {
        battle->PlayEffect(Puzzle->_beginGanerateEffect, panel->Owner().Position());
    }
    panel->TransGenerate(PanelGenerateType::Begin, Sec, 0);
}

// Asks the script once per cell. A scripted colour takes no draw, so the seeded sequence waits for
// the first cell that gets -1. With answers 2 and then -1, the first cell gets a plain panel of
// element value 2 and the second a drawn one.
Ref<PanelBase> PuzzleBoard::EventPanelGenerator::GenerateAuto(int column, int row) {
    const int element = Eventer ? Eventer() : -1;
    if (element == -1) {
        return PanelGanarator::GenerateAuto(column, row);
    }
    const Ref<PanelBase> panel = Generate(PanelType::Panel, static_cast<Tamsel::Element>(element), column, row);
    TranceAuto(panel);
    return panel;
}

// Shares the script with GenerateAuto: whichever runs next takes the next colour.
Ref<PanelBase> PuzzleBoard::EventPanelGenerator::GenerateBegin(int column, int row) {
    const int element = Eventer ? Eventer() : -1;
    if (element == -1) {
        return PanelGanarator::GenerateBegin(column, row);
    }
    const Ref<PanelBase> panel = Generate(PanelType::Panel, static_cast<Tamsel::Element>(element), column, row);
    TranceBegin(panel);
    return panel;
}

} // namespace Tamsel::Battle::Puzzle
