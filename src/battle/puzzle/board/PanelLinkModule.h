#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"

namespace Tamsel::Battle::Puzzle {

class PanelBase;
class PuzzleLaneCtrl;

/// Finds the link of a touched panel: the same-element group connected to it, each cell's distance from it, and the
/// order in which the group is walked, farthest first and the touched panel last.
class PanelLinkModule {
public:
    void init(std::shared_ptr<PuzzleLaneCtrl> lane);
    void clear();

    int makeDistanceMap(const PanelBase& panel, int distance);
    int makeDistanceMap(int id, Tamsel::Element element, int distance);

    /// The group of `head`, farthest first, by the current distances.
    std::vector<Ref<PanelBase>> Combos(const Ref<PanelBase>& head);
    std::vector<Ref<PanelBase>> doCombo(const Ref<PanelBase>& head);

    /// Rebuilds the focused group and gives how many of it would chain.
    int MakeConnectionFocus(const Ref<PanelBase>& head, PanelAdditionalKind ignored);
    bool IsFocusd() const { return !_focusdPanels.empty(); }
    void CalcFocus(const Ref<PanelBase>& panel, Tamsel::Element bonusElement);
    static void SetFocus(const std::vector<Ref<PanelBase>>& list, bool focus);
    void ClearFocusdEff();
    void ClearFocusd();

    int Combo() const { return _combo; }
    void SetCombo(int combo) { _combo = combo; }
    const std::vector<Ref<PanelBase>>& FocusdPanels() const { return _focusdPanels; }
    const Ref<PanelBase>& FarestForcusde() const { return _farestForcusde; }
    int Distance(int id) const {
        return id >= 0 && id < static_cast<int>(_distMap.size()) ? _distMap[static_cast<size_t>(id)] : -1;
    }

private:
    bool Linkable(int id, Tamsel::Element element) const;
    void Unfocus(const std::vector<Ref<PanelBase>>& panels) const { SetFocus(panels, false); }

    std::shared_ptr<PuzzleLaneCtrl> _laneCtrl;
    std::vector<int> _distMap;
    int _combo = 0;
    std::vector<int> buffs;
    std::vector<Ref<PanelBase>> _focusdPanels;
    std::vector<Ref<Node>> FocusdeEffect;
    Ref<PanelBase> _farestForcusde;
};

} // namespace Tamsel::Battle::Puzzle
