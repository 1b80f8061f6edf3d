// "@group:best" is where a player after a full fever gauge taps next: a bomb when the board has one, otherwise the
// first panel of the largest group of one colour that a tap would link, counted from the bottom left.

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/render/Camera.h"
#include "pilot/screen/Target.h"

#include <vector>

namespace Tamsel::Pilot {
namespace {

using namespace Battle::Puzzle;

bool Resting(const PanelBase& panel) {
    return panel.Idle() && !panel.ExistAddition();
}

bool IsBomb(const PanelBase& panel) {
    return panel.GetPanelType() == PanelType::Bom || panel.GetPanelType() == PanelType::BigBom;
}

/// How many resting panels of its colour the panel at `start` touches, itself included; marks them as seen.
int GroupSize(const PuzzleLaneCtrl& lane, int start, std::vector<bool>& seen) {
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
            if (panel && Resting(*panel) && panel->Chainable() && panel->Element() == element) {
                seen[static_cast<size_t>(next)] = true;
                open.push_back(next);
            }
        }
    }
    return size;
}

std::optional<Spot> FindBestGroup(std::string_view argument) {
    if (argument != "best") {
        throw Failure("a group is best, not {}", argument);
    }
    const auto board = PuzzleBoard::Instance();
    if (!board || !board->Owner().ActiveInHierarchy()) {
        return std::nullopt;
    }
    const PuzzleLaneCtrl& lane = board->Lane();
    std::vector<bool> seen(static_cast<size_t>(lane.Size()), false);
    int best = -1;
    int bestSize = 0;
    for (int id = 0; id < lane.Size(); ++id) {
        const Ref<PanelBase> panel = lane[id];
        if (!panel || !Resting(*panel)) {
            continue;
        }
        if (IsBomb(*panel)) {
            best = id;
            break;
        }
        if (seen[static_cast<size_t>(id)] || !panel->Chainable()) {
            continue;
        }
        if (const int size = GroupSize(lane, id, seen); size > bestSize) {
            best = id;
            bestSize = size;
        }
    }
    if (best < 0) {
        return std::nullopt;
    }
    const auto battle = PuzzleBattle::Instance();
    const Ref<Camera> camera = battle ? battle->BoardCamera() : nullptr;
    if (!camera) {
        return std::nullopt;
    }
    const int column = best % lane.Width();
    const int row = best / lane.Width();
    const Vec2 location{PuzzleLaneCtrl::CalcLocationX(column, row), static_cast<float>(row)};
    const Vec3 world = board->Owner().LocalToWorld(battle->Display()->ConvertPanelLocationToLocalPosition(location));
    const Vec3 screen = camera->WorldToScreen(world);
    return Spot{{screen.x, screen.y}, Ref<Node>(&board->Owner())};
}

const NamedTarget bestGroup("group", &FindBestGroup);

} // namespace
} // namespace Tamsel::Pilot
