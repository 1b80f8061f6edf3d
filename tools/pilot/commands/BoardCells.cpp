/*
 * Finds where a board cell lies on the screen and measures a group of like panels by a flood fill.
 * The two functions share no state; the group searches size their groups first, then ask for the
 * spot of the winning cell.
 */
#include "pilot/commands/BoardCells.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/render/Camera.h"

namespace Tamsel::Pilot {

using namespace Battle::Puzzle;

std::optional<Spot> BoardCellSpot(const PuzzleBoard& board, int column, int row) {
    const auto battle = PuzzleBattle::Instance();
    const Ref<Camera> camera = battle ? battle->BoardCamera() : nullptr;
    if (!camera) {
        return std::nullopt;
    }
    // A column's x depends on its row too, so both go into the calculation.
    const Vec2 location{PuzzleLaneCtrl::CalcLocationX(column, row), static_cast<float>(row)};
    const Vec3 world = board.Owner().LocalToWorld(battle->Display()->ConvertPanelLocationToLocalPosition(location));
    const Vec3 screen = camera->WorldToScreen(world);
    return Spot{{screen.x, screen.y}, Ref<Node>(&board.Owner())};
}

int GroupSize(const PuzzleLaneCtrl& lane, int start, std::vector<bool>& seen, bool (*joins)(const PanelBase& panel)) {
    // Read without a check: the caller must pass a cell that holds a panel.
    const Element element = lane[start]->Element();
    std::vector<int> open{start};
    seen[static_cast<size_t>(start)] = true;
    int size = 0;
    while (!open.empty()) {
        const int id = open.back();
        open.pop_back();
        ++size;
        for (int direction = 0; direction < 6; ++direction) {
            const int next = lane.Neighbour(id, direction);
            if (next < 0 || seen[static_cast<size_t>(next)]) {
                continue;
            }
            const Ref<PanelBase> panel = lane[next];
            if (panel && joins(*panel) && panel->Element() == element) {
                // Marked when pushed, so a panel that touches several others counts once. Rejected
                // neighbours stay unmarked, and a later group can still start there.
                seen[static_cast<size_t>(next)] = true;
                open.push_back(next);
            }
        }
    }
    return size;
}

} // namespace Tamsel::Pilot
