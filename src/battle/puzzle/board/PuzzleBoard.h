#pragma once

#include "Prelude.h"
#include "api/realtime/events/TapEvent.h"
#include "battle/puzzle/board/ExplosionType.h"
#include "battle/puzzle/settings/PuzzleMode.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"
#include "util/flow/AccelValueCtrl.h"
#include "util/instances/UniqueInstanceObject.h"

#include <deque>
#include <functional>
#include <map>

namespace Engine {
class BoxCollider;
class Camera;
} // namespace Engine

namespace Tamsel {
class CameraCtrl;
}

namespace Tamsel::Battle::Puzzle {

class LineDisplayManager;
class PanelBase;
class PanelFactory;
class PanelGimmickDirectionMgr;
class PanelLinkModule;
class PuzzleExplodeCtrl;
class PuzzleLaneCtrl;
class PuzzlePanelPicker;
class PuzzleBattle;

/// Where the board's settling stands.
ENUM(BoardStep, int32_t, None, Generate, Moving, Chaining, Interrupt, Cleanup, AllFixed);

/// The battle's hexagonal board. It turns touches into focus, forecast and fired links, hands every link and
/// explosion to the battle, and settles after every change: chain animations, diagonal falls, row-by-row refills and
/// caught bombs one at a time. The battle's flow steps it; it never runs by itself.
class PuzzleBoard final : public UniqueInstanceObject<PuzzleBoard> {
    DESCRIBED(PuzzleBoard, Component);

public:
    template <class T> class PuzzleQueue {
    public:
        void Enqueue(T item) { _items.push_back(std::move(item)); }
        T Dequeue() {
            if (_items.empty()) {
                return T{};
            }
            T first = std::move(_items.front());
            _items.pop_front();
            return first;
        }
        T Peek() const { return _items.empty() ? T{} : _items.front(); }
        T Top() const { return Peek(); }
        bool Empty() const { return _items.empty(); }
        size_t Count() const { return _items.size(); }

    private:
        std::deque<T> _items;
    };

    /// Makes the panels of a refill.
    class PanelGanarator {
    public:
        explicit PanelGanarator(Ref<PuzzleBoard> puzzle) : Puzzle(std::move(puzzle)) {}
        virtual ~PanelGanarator() = default;

        virtual Ref<PanelBase> GenerateAuto(int column, int row);
        virtual Ref<PanelBase> GenerateBegin(int column, int row);
        Ref<PanelBase> Generate(PanelType type, Tamsel::Element element, int column, int row);
        void TranceAuto(const Ref<PanelBase>& panel);
        void TranceBegin(const Ref<PanelBase>& panel);

        Ref<PuzzleBoard> Puzzle;
        float Sec = 1;

    protected:
        Ref<PanelBase> Drawn(int column, int row);
    };

    /// Takes the colours of new panels from a battle script while it has any to give (-1: none).
    class EventPanelGenerator final : public PanelGanarator {
    public:
        EventPanelGenerator(Ref<PuzzleBoard> puzzle, Function<int()> eventer)
            : PanelGanarator(std::move(puzzle)), Eventer(std::move(eventer)) {}

        Ref<PanelBase> GenerateAuto(int column, int row) override;
        Ref<PanelBase> GenerateBegin(int column, int row) override;

        Function<int()> Eventer;
    };

    /// Cells of the board's terrain that hold fixed ornaments.
    struct BordTerrain {
        std::vector<Vec2> _lcate;
        Ref<Node> _dummyObj;

        RECORD(BordTerrain, _lcate, _dummyObj);
    };

    PuzzleBoard();
    ~PuzzleBoard() override;

    // Set-up.

    void Ready();
    bool IsReady() const;

    /// Starts a board; `eventer` gives scripted colours.
    void Begin(Function<int()> eventer = nullptr);

    // Every frame.

    /// One step of the settling; true when the board is fixed or the flow must handle an interruption.
    bool UpdatePuzzle(float delta);
    void UpdateFeverPuzzle(float delta);
    void LateUpdatePuzzle() {}

    // Touch.

    bool Operation(const Tamsel::Events::TapEvent& tap);
    bool ProcChain();
    bool Focused(const Ref<PanelBase>& panel);
    bool ExistChainCheckRequest() const { return static_cast<bool>(_chainCheckRequest); }
    const Ref<PanelBase>& ChainCheckRequest() const { return _chainCheckRequest; }
    void SetChainCheckRequest(const Ref<PanelBase>& panel) { _chainCheckRequest = panel; }
    bool GetMouseLocation(Vec3 worldPosition, Vec2& location) const;
    bool ConvertScreenPositionToPanelLocation(Vec2 screenPosition, Vec2& location) const;
    bool CheckControlableLocation(Vec2 location) const;

    // Turns and fever.

    Routine ProcTurnStart();
    Routine ProcTurnEnd();
    Routine DlopOutAll();
    void DropOutAll();

    // For the battle's facade.

    void NotifyChange(bool force = false);
    void Explosion(ExplosionType type, const Ref<PanelBase>& panel, Tamsel::Element element, const Ref<Node>& effect,
                   const std::function<void(Tamsel::Element, int)>& callback, PanelAdditionalKind ignored);
    void CountUpMana(int mana, float seconds);
    void CheckCountUpManaFinal();
    bool CheckFinishAction() const;
    void ClearPanels();
    void DisableLineObjects() { ClearPanelFocus(); }
    void ClearPanelFocus();

    BoardStep Step() const { return _step; }
    void SetStep(BoardStep step) { _step = step; }
    bool Fix() const { return _step == BoardStep::AllFixed; }
    bool InterruptTiming() const { return _step == BoardStep::Interrupt; }
    /// Made by Ready; asking before then throws.
    PuzzleLaneCtrl& Lane() const;
    PuzzleExplodeCtrl& Explode() const { return *_explodeCtrl; }
    PanelLinkModule& LinkModule() const { return *_linkModule; }
    Ref<PanelBase> TopCaughted() const { return _caughtedPanels.Top(); }
    /// Bound to the grid and emptied on every read.
    PuzzlePanelPicker& Picker();
    PuzzleMode Mode() const;
    bool IsFever() const { return Mode() == PuzzleMode::Fever; }
    bool Empty() const;
    bool Full() const;
    bool Fixed() const { return Full() && Fix(); }
    bool FixedAll() const;
    const Ref<Node>& PuzzleFolder() const { return _puzzleFolder; }
    Ref<Camera> MainCamera() const;
    const Ref<PanelFactory>& Factory() const { return _panelFactory; }
    int ChainCounter() const { return _chainCounter; }
    float DirectionAccelValue() const { return DirectionAccel.Value(); }

    Function<bool()> OnAllFixCallback;
    /// True while a puzzle ability waits or a mana bonus is due.
    Function<bool()> OnCallBackCheckInterrupt;
    /// Focused, the farthest focused panel, the link, its element.
    Action<bool, Ref<Node>, int, Tamsel::Element> OnPanelFocusdCallback;

    AccelValueCtrl Gravity;
    AccelValueCtrl DirectionAccel;
    std::unique_ptr<PanelGanarator> Generator;

protected:
    void DestoryObject() override;

private:
    bool Generate(float delta);
    bool OperationNormal(const Tamsel::Events::TapEvent& tap);
    bool OperationFever(const Tamsel::Events::TapEvent& tap);
    void OpenForcast(int link, Tamsel::Element element);
    void CloseForcast();
    Routine DispLinkForcast(int link, Tamsel::Element element);
    void OnPanelSpawn(const Ref<PanelBase>& panel);
    void OnPanelDespawn(const Ref<PanelBase>& panel);
    void OnModeChange();
    void ApplyTerrain();
    bool MoveStep(float distance);
    bool Fall(float delta);

    /// The game's own frame: at the rate that it asks for, every frame takes one step, as if stepped by the frame.
    static constexpr float FallStepSeconds = 1.0f / 30;

    Ref<BoxCollider> _puzzleBoardCollider;
    Ref<Node> _puzzleFolder;
    Ref<PanelFactory> _panelFactory;
    Ref<PanelGimmickDirectionMgr> _gimmikcDirMgr;
    Ref<Node> _beginGanerateEffect;
    float _beginGanerateSpan = 0.3f;
    Ref<LineDisplayManager> _linesMgr;
    float _forcastSpan = 0.1f;
    float _forcastAccele = 0.8f;
    Ref<Node> _forcastEffectPrefab;
    Ref<Node> _tapEffectPrefab;
    BordTerrain _terrain;
    bool _skinTerrainLaid = false;

    BoardStep _step = BoardStep::Generate;
    std::shared_ptr<PuzzleLaneCtrl> _laneCtrl;
    std::unique_ptr<PuzzleExplodeCtrl> _explodeCtrl;
    std::unique_ptr<PanelLinkModule> _linkModule;
    std::unique_ptr<PuzzlePanelPicker> _panelPicker;
    PuzzleQueue<Ref<PanelBase>> _caughtedPanels;
    Ref<PanelBase> _chainCheckRequest;
    std::map<PuzzleMode, bool (PuzzleBoard::*)(const Tamsel::Events::TapEvent&)> _operation;
    int _chainCounter = 0;
    float _generateDelay = 0;
    /// The time that the fall has yet to take, in steps of `FallStepSeconds`.
    float _fallTime = 0;
    int _prevId = 0;
    RoutineHandle _forcastThread;
    bool _ready = false;
};

} // namespace Tamsel::Battle::Puzzle
