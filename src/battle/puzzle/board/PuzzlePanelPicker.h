#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <functional>

namespace Tamsel::Battle::Puzzle {

class PanelBase;
class PuzzleLaneCtrl;

/// Selects panels of the grid: the disc around a place, panels of some elements, and random ones by the seeded draw.
class PuzzlePanelPicker {
public:
    using Check = std::function<bool(const PanelBase&)>;

    PuzzlePanelPicker() = default;
    explicit PuzzlePanelPicker(std::shared_ptr<PuzzleLaneCtrl> lane) { Init(std::move(lane)); }
    /// The list of picks goes back to the shared pool.
    ~PuzzlePanelPicker();
    PuzzlePanelPicker(const PuzzlePanelPicker&) = delete;
    PuzzlePanelPicker& operator=(const PuzzlePanelPicker&) = delete;

    /// Borrows the list of picks from the shared pool the first time.
    void Init(std::shared_ptr<PuzzleLaneCtrl> lane);
    void Clear() {
        if (_picks) {
            _picks->clear();
        }
    }

    std::vector<Ref<PanelBase>> GetPanels() const;
    std::vector<Ref<PanelBase>> GetElements(const std::vector<Tamsel::Element>& elements) const;

    /// The cells of the disc of radius `wide` around a place, without its centre; null for a cell off the board or
    /// empty.
    std::vector<Ref<PanelBase>> MakePickUpListAround(Vec2 location, int wide) const;
    void MakePickUpElements(const Check& check, const std::vector<Tamsel::Element>& elements);
    void MakePickUpRandom(const Check& check, int count);
    void RefineRandom(int count);
    void RefineElement(const std::vector<Tamsel::Element>& elements);
    int GetCount() const { return static_cast<int>(PickPanels().size()); }
    void DoPickes(const std::function<void(const Ref<PanelBase>&)>& action) const;
    const std::vector<Ref<PanelBase>>& PickPanels() const;

    static uint32_t GetElementsBits(const std::vector<Tamsel::Element>& elements);

private:
    /// The list of picks, empty, borrowed when there is none yet.
    std::vector<Ref<PanelBase>>& Picks();

    std::shared_ptr<std::vector<Ref<PanelBase>>> _picks;
    std::shared_ptr<PuzzleLaneCtrl> _ctrl;
};

} // namespace Tamsel::Battle::Puzzle
