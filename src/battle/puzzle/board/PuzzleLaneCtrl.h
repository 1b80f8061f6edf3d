#pragma once

#include "Prelude.h"

#include <functional>
#include <memory>

namespace Tamsel::Battle::Puzzle {

class PanelBase;
class PuzzleDisplaySetting;

/// The board's grid: a panel reference per cell, the hexagonal geometry, diagonal gravity and the row refill.
/// Cell id = row x width + column, row 0 at the bottom; odd rows lie half a cell to the right.
class PuzzleLaneCtrl {
public:
    /// The six neighbours in axial steps (dq, dr): upper left, upper right, left, right, lower left, lower right.
    static constexpr int DirCubeTable[12] = {-1, 1, 0, 1, -1, 0, 1, 0, 0, -1, 1, -1};

    explicit PuzzleLaneCtrl(std::shared_ptr<PuzzleDisplaySetting> display) : _display(std::move(display)) {}

    void Init();

    int Width() const;
    int Size() const;
    Ref<PanelBase> operator[](int id) const;
    int Count() const;
    bool Full() const;

    Ref<PanelBase> Find(Vec2 location) const;
    Ref<PanelBase> FindFromId(int column, int row) const;
    int ConvertId(int column, int row) const;
    int ConvertId(Vec2 location) const;
    int ConvertId(const PanelBase& panel) const;

    static float CalcLocationX(int column, int row) {
        return static_cast<float>(column) + 0.5f * static_cast<float>(row % 2);
    }
    int CalcCubeX(int id) const;
    int CalcLocationY(int id) const;
    static int CalcOffsetX(int q, int r) { return q + r / 2; }

    /// The cell one axial step away, or -1 off the board.
    int Neighbour(int id, int direction) const;

    std::vector<Ref<PanelBase>> GetPanels() const;

    /// Walks the panels in id order like GetPanels, but reads the current Size at each step, for a caller whose
    /// action changes the board's height.
    void GetEnumerator(const std::function<void(const Ref<PanelBase>&)>& each) const;
    Ref<PanelBase> PickUp(const std::function<bool(const PanelBase&)>& predicate) const;
    void PickUpAll(std::vector<Ref<PanelBase>>& list, const std::function<bool(const PanelBase&)>& predicate) const;

    void JoinPanel(const Ref<PanelBase>& panel);
    void Remove(const Ref<PanelBase>& panel);

    void GenerateBlank(const std::function<void(int, int, int)>& function) const;

    /// Fills the gaps of the lowest row that has any; true when there was none.
    bool GenerateBlankLine(const std::function<void(int, int)>& function) const;
    void DropOutAll();
    bool ExistChainedPanel() const;

    /// One gravity step; true when nothing moved.
    bool PanelsMoving(float distance, bool landing, bool force = false);
    /// Every panel's turn start, resp. turn end, in one step.
    void BeginTurn();
    void EndTurn();

    const std::vector<Ref<PanelBase>>& Buffer() const { return _buffer; }

private:
    bool MovePanel(int id, float distance, bool landing);

    /// Moves the panel of `id` down by up to `distance`; true while it still moves. `id` follows it to its new cell.
    bool Fall(int& id, float distance);

    std::shared_ptr<PuzzleDisplaySetting> _display;
    std::vector<Ref<PanelBase>> _buffer;
};

} // namespace Tamsel::Battle::Puzzle
