/*
 * Holds the panels in one flat vector, row by row from the bottom, and lets them fall through it.
 * Init has to run first, as the vector is empty until then. A panel carries its own location
 * besides its cell: Fall claims the lower cell at once and the location catches up over later
 * steps, so the two differ while it moves. The blank walks only report empty cells, and JoinPanel
 * is what puts a panel into one.
 */
#include "battle/puzzle/board/PuzzleLaneCtrl.h"

#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"

namespace Tamsel::Battle::Puzzle {

// Drops the references held so far without deleting their panels; a negative board size gives an
// empty grid.
void PuzzleLaneCtrl::Init() {
    _buffer.assign(static_cast<size_t>(std::max(0, _display->BoardSize())), nullptr);
}

int PuzzleLaneCtrl::Width() const {
    return _display->Width();
}

// The display's height can change after Init, so the smaller of the two bounds keeps indexing
// valid. With 49 cells and width 7, height 5 gives 35, while height 9 still gives 49.
int PuzzleLaneCtrl::Size() const {
    return std::min(static_cast<int>(_buffer.size()), _display->Width() * _display->Height());
}

Ref<PanelBase> PuzzleLaneCtrl::operator[](int id) const {
    return id < 0 || id >= Size() ? nullptr : _buffer[static_cast<size_t>(id)];
}

// Counts the whole buffer, including panels in cells beyond the current Size.
int PuzzleLaneCtrl::Count() const {
    int count = 0;
    for (const auto& panel : _buffer) {
        count += panel ? 1 : 0;
    }
    return count;
}

bool PuzzleLaneCtrl::Full() const {
    for (int id = 0; id < Size(); ++id) {
        const Ref<PanelBase>& panel = _buffer[static_cast<size_t>(id)];
        // A panel that is still falling keeps the board from being full, unless it is an ornament.
        if (!panel || !(panel->Ornament() || panel->Idle() || panel->Caughting())) {
            return false;
        }
    }
    return true;
}

Ref<PanelBase> PuzzleLaneCtrl::Find(Vec2 location) const {
    const int id = ConvertId(location);
    return id == PuzzleDisplaySetting::ErrorID ? nullptr : (*this)[id];
}

Ref<PanelBase> PuzzleLaneCtrl::FindFromId(int column, int row) const {
    // A battle script names cells by numbers of its own, which may be negative.
    if (column < 0 || row < 0 || column >= Width() || column + row * Width() >= Size()) {
        return nullptr;
    }
    return _buffer[static_cast<size_t>(column + row * Width())];
}

int PuzzleLaneCtrl::ConvertId(int column, int row) const {
    return _display->ConvertId(column, row);
}

int PuzzleLaneCtrl::ConvertId(Vec2 location) const {
    return _display->ConvertId(location);
}

int PuzzleLaneCtrl::ConvertId(const PanelBase& panel) const {
    return _display->ConvertId(panel.Location());
}

// Takes out the half-cell shift that builds up with the rows. At width 7, id 16 is row 2, column
// 2, so q = 16 - 14 - 1 = 1, and CalcOffsetX(1, 2) leads back to column 2.
int PuzzleLaneCtrl::CalcCubeX(int id) const {
    const int row = CalcLocationY(id);
    return id - row * Width() - row / 2;
}

int PuzzleLaneCtrl::CalcLocationY(int id) const {
    return Width() > 0 ? id / Width() : 0;
}

// Axial steps are the same for odd and even rows, which column steps are not. At width 7, id 16
// has q 1 and r 2: direction 4 gives q 1, r 1, column 1, id 8, and direction 5 gives column 2, id
// 9.
int PuzzleLaneCtrl::Neighbour(int id, int direction) const {
    const int q = CalcCubeX(id) + DirCubeTable[direction * 2];
    const int r = CalcLocationY(id) + DirCubeTable[direction * 2 + 1];
    return ConvertId(CalcOffsetX(q, r), r);
}

// Returns a snapshot, so a caller may change the grid while going through it.
std::vector<Ref<PanelBase>> PuzzleLaneCtrl::GetPanels() const {
    std::vector<Ref<PanelBase>> panels;
    const int size = Size();
    for (int id = 0; id < size; ++id) {
        if (const Ref<PanelBase>& panel = _buffer[static_cast<size_t>(id)]) {
            panels.push_back(panel);
        }
    }
    return panels;
}

void PuzzleLaneCtrl::GetEnumerator(const std::function<void(const Ref<PanelBase>&)>& each) const {
    for (int id = 0; id < Size(); ++id) {
        // Copied rather than referenced, so the argument stays the same panel if the action
        // empties or refills the cell.
        if (const Ref<PanelBase> panel = _buffer[static_cast<size_t>(id)]) {
            each(panel);
        }
    }
}

Ref<PanelBase> PuzzleLaneCtrl::PickUp(const std::function<bool(const PanelBase&)>& predicate) const {
    for (int id = 0; id < Size(); ++id) {
        const Ref<PanelBase>& panel = _buffer[static_cast<size_t>(id)];
        if (panel && predicate(*panel)) {
            return panel;
        }
    }
    return nullptr;
}

void PuzzleLaneCtrl::PickUpAll(std::vector<Ref<PanelBase>>& list,
                               const std::function<bool(const PanelBase&)>& predicate) const {
    for (int id = 0; id < Size(); ++id) {
        const Ref<PanelBase>& panel = _buffer[static_cast<size_t>(id)];
        if (panel && predicate(*panel)) {
            list.push_back(panel);
        }
    }
}

void PuzzleLaneCtrl::JoinPanel(const Ref<PanelBase>& panel) {
    // The cell follows from the panel's own location, which therefore has to be set before
    // joining.
    const int id = ConvertId(*panel);
    if (id == PuzzleDisplaySetting::ErrorID || id >= static_cast<int>(_buffer.size())) {
        return;
    }
    const Ref<PanelBase> held = _buffer[static_cast<size_t>(id)];
    // Another panel in the cell is deleted to make room, unless it is already on its way out as
    // Erase or Dissable; either way the new one takes its place.
    if (held && held != panel && held->Status() != PanelStatus::Erase && held->Status() != PanelStatus::Dissable) {
        held->Delete();
    }
    _buffer[static_cast<size_t>(id)] = panel;
}

void PuzzleLaneCtrl::Remove(const Ref<PanelBase>& panel) {
    // Searches by identity instead of by location, because a falling panel's location may still
    // lie in the cell above its own.
    for (auto& entry : _buffer) {
        if (entry == panel) {
            entry = nullptr;
            return;
        }
    }
}

// The third argument numbers the blanks from 0 in id order. At width 7, blanks at 3 and 15 are
// reported as (3, 0, 0) and (1, 2, 1).
void PuzzleLaneCtrl::GenerateBlank(const std::function<void(int, int, int)>& function) const {
    int k = 0;
    for (int id = 0; id < Size(); ++id) {
        if (!_buffer[static_cast<size_t>(id)]) {
            function(id % Width(), id / Width(), k++);
        }
    }
}

bool PuzzleLaneCtrl::GenerateBlankLine(const std::function<void(int, int)>& function) const {
    int rowToFill = -1;
    for (int id = 0; id < Size(); ++id) {
        if (_buffer[static_cast<size_t>(id)]) {
            continue;
        }
        const int row = id / Width();
        if (rowToFill < 0) {
            rowToFill = row;
        } else if (row != rowToFill) {
            // Ids rise row by row, so the first blank of a higher row ends the walk. At width 7,
            // blanks at 8, 10 and 15 report (1, 1) and (3, 1), then stop at 15 and return false.
            break;
        }
        function(id % Width(), row);
    }
    return rowToFill < 0;
}

void PuzzleLaneCtrl::DropOutAll() {
    // Walks a copy of the buffer, so panels leaving the grid during the call cannot upset the
    // loop.
    for (const Ref<PanelBase>& panel : std::vector<Ref<PanelBase>>(_buffer)) {
        if (panel) {
            panel->TransDropOut();
        }
    }
}

bool PuzzleLaneCtrl::ExistChainedPanel() const {
    for (int id = 0; id < Size(); ++id) {
        const Ref<PanelBase>& panel = _buffer[static_cast<size_t>(id)];
        if (panel && (panel->Caining() || panel->Awaking())) {
            return true;
        }
    }
    return false;
}

bool PuzzleLaneCtrl::PanelsMoving(float distance, bool landing, bool) {
    bool worked = false;
    const int width = Width();
    // Bottom row first, so a cell vacated below is open to the row above in the same step. A
    // falling panel lands in a row already visited and is therefore not moved twice.
    for (int row = 0; row < _display->Height(); ++row) {
        for (int i = 0; i < width; ++i) {
            const int column = row % 2 == 0 ? i : width - 1 - i;
            // The |= keeps calling MovePanel after the first success; a short-circuiting || would
            // leave the remaining panels hanging.
            worked |= MovePanel(row * width + column, distance, landing);
        }
    }
    return !worked;
}

bool PuzzleLaneCtrl::MovePanel(int id, float distance, bool landing) {
    // The walk uses the display's height, which may reach past the buffer.
    if (id >= static_cast<int>(_buffer.size())) {
        return false;
    }
    const Ref<PanelBase> panel = _buffer[static_cast<size_t>(id)];
    if (!panel) {
        return false;
    }
    const bool droppingOut = panel->DropOut();
    if (!panel->Movable() && !droppingOut) {
        return false;
    }
    // Taken before any transition: a panel that comes to rest in this step still counts as moved,
    // so PanelsMoving reports rest one step later at the earliest.
    const bool atRest = panel->Idle() || panel->Caughting();
    // Dropping out goes straight down through other cells, without claiming any, until the limit
    // deletes the panel.
    if (droppingOut) {
        const Vec2 location = panel->Location() - Vec2(0, distance);
        panel->SetLocation(location);
        if (location.y <= _display->DropOutLimit()) {
            panel->Delete();
            return !atRest;
        }
        return true;
    }
    int cell = id;
    if (Fall(cell, distance)) {
        // Only an idle panel switches to falling; a Caughting one sinks without a change of
        // status.
        if (panel->Idle()) {
            panel->TransFalling();
        }
        return true;
    }
    if (panel->Falling()) {
        panel->TransIdle(!landing);
    }
    return !atRest;
}

// Spends the distance cell by cell. A panel at height 2.3 in row 2 with distance 0.5 first settles
// at 2, with 0.2 left, then claims a free cell in row 1 and ends at height 1.8, a fifth of the way
// across. False means it has reached a cell with nothing free below.
bool PuzzleLaneCtrl::Fall(int& id, float distance) {
    const Ref<PanelBase> panel = _buffer[static_cast<size_t>(id)];
    while (true) {
        const int column = id % Width();
        const int row = id / Width();
        Vec2 location = panel->Location();
        const float cellX = CalcLocationX(column, row);
        const float above = location.y - static_cast<float>(row);
        if (above > 0) {
            if (distance >= above) {
                panel->SetLocation({cellX, static_cast<float>(row)});
                distance -= above;
                if (distance <= 0) {
                    return true;
                }
            } else {
                // Sideways movement is in proportion to the drop, so the panel reaches the cell's
                // centre line just as it reaches its height.
                location.x -= (location.x - cellX) * distance / above;
                location.y -= distance;
                panel->SetLocation(location);
                return true;
            }
        }
        if (row == 0) {
            return false;
        }
        int next = -1;
        // Lower left is tried before lower right, so with both free the panel goes left.
        for (const int direction : {4, 5}) {
            const int candidate = Neighbour(id, direction);
            if (candidate != PuzzleDisplaySetting::ErrorID && !_buffer[static_cast<size_t>(candidate)]) {
                next = candidate;
                break;
            }
        }
        if (next < 0) {
            return false;
        }
        // The lower cell is claimed before the panel gets there, so no other can take it, and the
        // old cell opens for the panels above.
        _buffer[static_cast<size_t>(next)] = panel;
        _buffer[static_cast<size_t>(id)] = nullptr;
        id = next;
    }
}

void PuzzleLaneCtrl::BeginTurn() {
    // GetPanels gives a snapshot, so a panel may alter the grid from its turn handler without
    // disturbing the walk.
    for (const Ref<PanelBase>& panel : GetPanels()) {
        if (panel) {
            panel->StartTurn();
        }
    }
}

void PuzzleLaneCtrl::EndTurn() {
    for (const Ref<PanelBase>& panel : GetPanels()) {
        if (panel) {
            panel->EndTurn();
        }
    }
}

} // namespace Tamsel::Battle::Puzzle
