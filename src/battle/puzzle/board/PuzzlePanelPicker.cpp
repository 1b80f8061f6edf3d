/*
 * Builds and narrows one list of picked panels, taken from the cells of the lane controller. The
 * MakePickUp methods for elements and random draws empty the list and fill it anew, the Refine
 * methods then shrink it in place, and DoPickes or PickPanels read the result.
 * MakePickUpListAround, GetPanels and GetElements return lists of their own and leave the picks
 * alone. Random choices take their numbers from the battle's synchronised draw, so the number and
 * order of draws matter as much as the result.
 */
#include "battle/puzzle/board/PuzzlePanelPicker.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "util/containers/ObjectPool.h"

#include <numeric>

namespace Tamsel::Battle::Puzzle {
namespace {

// The range test comes before the shift, because shifting by a negative amount or by 32 and more
// is undefined. An element outside 0 to 31 therefore counts as not in the set.
bool InSet(uint32_t bits, Tamsel::Element element) {
    const int value = static_cast<int>(element);
    return value >= 0 && value < 32 && (bits & (1u << value)) != 0;
}

} // namespace

PuzzlePanelPicker::~PuzzlePanelPicker() {
    if (_picks) {
        ListPool<Ref<PanelBase>>::Release(std::move(_picks));
    }
}

void PuzzlePanelPicker::Init(std::shared_ptr<PuzzleLaneCtrl> lane) {
    // Called for its side effect: it borrows the list if needed and empties it, so picks from an
    // earlier controller do not survive the change.
    Picks();
    _ctrl = std::move(lane);
}

std::vector<Ref<PanelBase>>& PuzzlePanelPicker::Picks() {
    if (!_picks) {
        _picks = ListPool<Ref<PanelBase>>::Get();
    }
    _picks->clear();
    return *_picks;
}

const std::vector<Ref<PanelBase>>& PuzzlePanelPicker::PickPanels() const {
    // Stands in before a list has been borrowed, so callers can hold the returned reference
    // without a null test.
    static const std::vector<Ref<PanelBase>> none;
    return _picks ? *_picks : none;
}

// Packs the elements into one bit each, so that a membership test costs the same however long the
// list is. Values 1 and 3 give 2 + 8 = 10; a duplicate sets the same bit again, and an empty list
// gives 0, which matches nothing.
uint32_t PuzzlePanelPicker::GetElementsBits(const std::vector<Tamsel::Element>& elements) {
    uint32_t bits = 0;
    for (const Tamsel::Element element : elements) {
        const int value = static_cast<int>(element);
        if (value >= 0 && value < 32) {
            bits |= 1u << value;
        }
    }
    return bits;
}

std::vector<Ref<PanelBase>> PuzzlePanelPicker::GetPanels() const {
    return _ctrl ? _ctrl->GetPanels() : std::vector<Ref<PanelBase>>();
}

std::vector<Ref<PanelBase>> PuzzlePanelPicker::GetElements(const std::vector<Tamsel::Element>& elements) const {
    const uint32_t bits = GetElementsBits(elements);
    std::vector<Ref<PanelBase>> found;
    for (const Ref<PanelBase>& panel : GetPanels()) {
        if (InSet(bits, panel->Element())) {
            found.push_back(panel);
        }
    }
    return found;
}

// Works in slanted cube coordinates, where a disc has the same shape in odd and even rows. Radius
// 1 gives 2 cells in the centre row and 2 each in the rows above and below, 6 in all; radius 2
// gives 18. Callers must expect null entries.
std::vector<Ref<PanelBase>> PuzzlePanelPicker::MakePickUpListAround(Vec2 location, int wide) const {
    std::vector<Ref<PanelBase>> disc;
    if (wide < 1 || !_ctrl) {
        return disc;
    }
    const int r = Math::RoundToInt(location.y);
    const int centre = _ctrl->ConvertId(location);
    // A centre off the board has no id to convert, so its column is worked out from the position,
    // with odd rows shifted by half a cell. For (3.5, 3) that is 3.5 - 0.5 = 3, less 3 / 2 = 1, so
    // 2.
    const int q = centre >= 0 ? _ctrl->CalcCubeX(centre)
                              : Math::RoundToInt(location.x - 0.5f * static_cast<float>(r % 2)) - r / 2;
    const auto cell = [&](int cq, int cr) {
        const int id = _ctrl->ConvertId(PuzzleLaneCtrl::CalcOffsetX(cq, cr), cr);
        disc.push_back(id < 0 ? nullptr : (*_ctrl)[id]);
    };
    for (int i = 1; i <= wide; ++i) {
        cell(q - i, r);
        cell(q + i, r);
        // The row i steps from the centre has 2 * wide + 1 - i cells. The row at r + i starts at q
        // - wide and the one at r - i starts i further on, which is the slant of the coordinates.
        for (int k = 0; k <= 2 * wide - i; ++k) {
            cell(q - wide + k, r + i);
            cell(q - wide + i + k, r - i);
        }
    }
    return disc;
}

void PuzzlePanelPicker::MakePickUpElements(const Check& check, const std::vector<Tamsel::Element>& elements) {
    std::vector<Ref<PanelBase>>& picks = Picks();
    const uint32_t bits = GetElementsBits(elements);
    for (const Ref<PanelBase>& panel : GetPanels()) {
        if (InSet(bits, panel->Element()) && (!check || check(*panel))) {
            picks.push_back(panel);
        }
    }
}

void PuzzlePanelPicker::MakePickUpRandom(const Check& check, int count) {
    // Emptied before the controller is tested, so a call without a board leaves no old picks
    // behind.
    std::vector<Ref<PanelBase>>& picks = Picks();
    if (!_ctrl) {
        return;
    }
    const int n = _ctrl->Count();
    std::vector<int> ids(static_cast<size_t>(n));
    std::iota(ids.begin(), ids.end(), 0);
    const auto battle = PuzzleBattle::Instance();
    // Shuffles all ids from the top down, before the check or the count is looked at. A board of n
    // cells thus uses n - 1 draws whatever is picked, which keeps the shared random sequence
    // independent of the filter. Each draw must lie in 0 to m - 1, since it is used as an index.
    for (int m = n; m >= 2; --m) {
        const int j = battle ? battle->GetSyncRandom(m) : 0;
        std::swap(ids[static_cast<size_t>(j)], ids[static_cast<size_t>(m - 1)]);
    }
    for (int i = 0; i < n && count > 0; ++i) {
        const Ref<PanelBase> panel = (*_ctrl)[ids[static_cast<size_t>(i)]];
        if (panel && (!check || check(*panel))) {
            picks.push_back(panel);
            --count;
        }
    }
}

void PuzzlePanelPicker::RefineRandom(int count) {
    if (!_picks) {
        return;
    }
    std::vector<Ref<PanelBase>>& picks = *_picks;
    const auto battle = PuzzleBattle::Instance();
    // Each round draws among the picks still left: going from 5 to 3 draws once out of 5 and once
    // out of 4. The test for an empty list ends the loop when the count is negative.
    while (!picks.empty() && static_cast<int>(picks.size()) > count) {
        const int j = battle ? battle->GetSyncRandom(static_cast<int>(picks.size())) : 0;
        picks.erase(picks.begin() + j);
    }
}

void PuzzlePanelPicker::RefineElement(const std::vector<Tamsel::Element>& elements) {
    if (!_picks) {
        return;
    }
    std::vector<Ref<PanelBase>>& picks = *_picks;
    const uint32_t bits = GetElementsBits(elements);
    // Runs backwards so that an erase moves only entries already visited.
    for (int i = static_cast<int>(picks.size()) - 1; i >= 0; --i) {
        if (!picks[static_cast<size_t>(i)] || !InSet(bits, picks[static_cast<size_t>(i)]->Element())) {
            picks.erase(picks.begin() + i);
        }
    }
}

void PuzzlePanelPicker::DoPickes(const std::function<void(const Ref<PanelBase>&)>& action) const {
    if (!action) {
        return;
    }
    // Walks the live list, so the action must not refill or refine this picker's picks.
    for (const Ref<PanelBase>& panel : PickPanels()) {
        action(panel);
    }
}

} // namespace Tamsel::Battle::Puzzle
