/*
 * Finds the group of panels connected to a head and keeps track of which are focused.
 * makeDistanceMap writes each cell's step count from the head into _distMap, and Combos reads that
 * map back as a list. The map belongs to one head and element, so clear has to run before each new
 * search. init must come first, since it supplies the lane and sizes the map.
 */
#include "battle/puzzle/board/PanelLinkModule.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"

#include <algorithm>

namespace Tamsel::Battle::Puzzle {
namespace {

// Both marks are negative, so any entry of 0 or more is a real distance.
constexpr int NotVisited = -1;
constexpr int NotLinkable = -2;

} // namespace

void PanelLinkModule::init(std::shared_ptr<PuzzleLaneCtrl> lane) {
    _laneCtrl = std::move(lane);
    _distMap.assign(_laneCtrl->Buffer().size(), NotVisited);
}

void PanelLinkModule::clear() {
    _combo = 0;
    std::fill(_distMap.begin(), _distMap.end(), NotVisited);
}

bool PanelLinkModule::Linkable(int id, Tamsel::Element element) const {
    const Ref<PanelBase> panel = (*_laneCtrl)[id];
    return panel && panel->Chainable() && panel->IsChainableElement(element);
}

int PanelLinkModule::makeDistanceMap(const PanelBase& panel, int distance) {
    return makeDistanceMap(_laneCtrl->ConvertId(panel), panel.Element(), distance);
}

// Depth first, so a cell may be reached by a detour before the short way. A cell first entered at
// 5 and later at 2 is lowered and its neighbours are walked again, but it adds to the count only
// the first time. The recursion ends because a cell is entered again only with a smaller distance.
int PanelLinkModule::makeDistanceMap(int id, Tamsel::Element element, int distance) {
    if (id < 0 || id >= static_cast<int>(_distMap.size())) {
        return 0;
    }
    int& entry = _distMap[static_cast<size_t>(id)];
    if (entry == NotLinkable || (entry >= 0 && distance >= entry)) {
        return 0;
    }
    if (!Linkable(id, element)) {
        entry = NotLinkable;
        return 0;
    }
    const bool isNew = entry == NotVisited;
    entry = distance;
    int reached = 0;
    for (int direction = 0; direction < 6; ++direction) {
        reached += makeDistanceMap(_laneCtrl->Neighbour(id, direction), element, distance + 1);
    }
    return (isNew ? 1 : 0) + reached;
}

// Expects the map to be made from this head. It walks outward along distances growing by one, then
// returns the list reversed: farthest panels first, the head last.
std::vector<Ref<PanelBase>> PanelLinkModule::Combos(const Ref<PanelBase>& head) {
    std::vector<Ref<PanelBase>> group;
    buffs.clear();
    if (!head) {
        return group;
    }
    const int headId = _laneCtrl->ConvertId(*head);
    if (headId < 0 || headId >= static_cast<int>(_distMap.size()) ||
        _distMap[static_cast<size_t>(headId)] == NotVisited) {
        return group;
    }
    buffs.push_back(headId);
    // Goes by index because the list grows during the walk, which could invalidate iterators. The
    // search in it keeps a cell with two nearer neighbours from being listed twice.
    for (size_t k = 0; k < buffs.size(); ++k) {
        const int wanted = _distMap[static_cast<size_t>(buffs[k])] + 1;
        for (int direction = 0; direction < 6; ++direction) {
            const int next = _laneCtrl->Neighbour(buffs[k], direction);
            if (next >= 0 && _distMap[static_cast<size_t>(next)] == wanted &&
                std::find(buffs.begin(), buffs.end(), next) == buffs.end()) {
                buffs.push_back(next);
            }
        }
    }
    for (auto it = buffs.rbegin(); it != buffs.rend(); ++it) {
        group.push_back((*_laneCtrl)[*it]);
    }
    buffs.clear();
    return group;
}

std::vector<Ref<PanelBase>> PanelLinkModule::doCombo(const Ref<PanelBase>& head) {
    clear();
    _combo = head ? makeDistanceMap(*head, 0) : 0;
    return Combos(head);
}

int PanelLinkModule::MakeConnectionFocus(const Ref<PanelBase>& head, PanelAdditionalKind ignored) {
    // Copied because the member list is emptied below; on the early return, ClearFocusd would find
    // no panels left to unfocus.
    const std::vector<Ref<PanelBase>> previous = _focusdPanels;
    const Ref<PanelBase> previousFarest = _farestForcusde;
    _focusdPanels.clear();
    _farestForcusde = nullptr;
    clear();
    if (!head || !head->Tappable() || makeDistanceMap(*head, 0) < 1) {
        Unfocus(previous);
        ClearFocusd();
        return 0;
    }
    for (const Ref<PanelBase>& panel : Combos(head)) {
        if (!panel) {
            continue;
        }
        // A panel that answers no stays in the focused list but is not counted: four panels with
        // one such give 3. As the farthest come first, the first to answer yes becomes the
        // farthest focused one.
        if (panel->EmulateChain(ignored)) {
            ++_combo;
            if (!_farestForcusde) {
                _farestForcusde = panel;
            }
        }
        _focusdPanels.push_back(panel);
    }
    // While the farthest panel stays the same, the marks and effects are left standing. New marks
    // are not set here but by CalcFocus.
    if (_farestForcusde != previousFarest) {
        ClearFocusdEff();
        Unfocus(previous);
    }
    return _combo;
}

// Marks one panel, and adds an effect if it has the bonus element. The effect is remembered so
// that ClearFocusdEff can despawn it.
void PanelLinkModule::CalcFocus(const Ref<PanelBase>& panel, Tamsel::Element bonusElement) {
    if (!panel) {
        return;
    }
    panel->SetFocus(true);
    if (panel->Element() == bonusElement) {
        if (const auto battle = PuzzleBattle::Instance()) {
            if (const Ref<Node> effect = battle->MakeFocusPanelEffect(bonusElement, &panel->Owner())) {
                FocusdeEffect.push_back(effect);
            }
        }
    }
}

void PanelLinkModule::SetFocus(const std::vector<Ref<PanelBase>>& list, bool focus) {
    for (const Ref<PanelBase>& panel : list) {
        if (panel) {
            panel->SetFocus(focus);
        }
    }
}

void PanelLinkModule::ClearFocusdEff() {
    const auto battle = PuzzleBattle::Instance();
    for (const Ref<Node>& effect : FocusdeEffect) {
        if (battle && effect) {
            battle->Despawn(effect);
        }
    }
    // The references are dropped even when no battle is left to despawn the effects.
    FocusdeEffect.clear();
}

void PanelLinkModule::ClearFocusd() {
    _farestForcusde = nullptr;
    ClearFocusdEff();
    // Must run before the list is cleared, since it takes the panels from it.
    Unfocus(_focusdPanels);
    _focusdPanels.clear();
}

} // namespace Tamsel::Battle::Puzzle
