#pragma once

#include "Prelude.h"
#include "battle/puzzle/board/ExplosionType.h"
#include "battle/puzzle/panel/PanelStatus.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"
#include "util/containers/ObjectPool.h"

#include <array>
#include <functional>

namespace Tamsel::Battle::Puzzle {

class PanelBase;
class PuzzlePanelPicker;

/// The panels that one explosion caught, per element.
class PuzzleExplodeResult {
public:
    void Clear() { _list.fill(0); }
    void Add(Tamsel::Element element);
    void Do(const std::function<void(Tamsel::Element, int)>& callback) const;
    int Total() const;
    int operator[](int index) const { return index >= 0 && index < 6 ? _list[static_cast<size_t>(index)] : 0; }
    int operator[](Tamsel::Element element) const { return (*this)[static_cast<int>(element)]; }

private:
    std::array<int, 6> _list{};
};

/// Resolves one explosion: which panels it catches, when each reacts, and what counts for the reward.
class PuzzleExplodeCtrl {
public:
    using Reward = std::function<void(Tamsel::Element, int)>;

    PuzzleExplodeCtrl();

    /// `element` None: the exploding panel's own, which then counts once more. `accel` scales every time.
    void Explode(ExplosionType type, const Ref<PanelBase>& panel, Tamsel::Element element, PuzzlePanelPicker& picker,
                 const Ref<Node>& effect, const Reward& callback, float accel, PanelAdditionalKind ignored);

    /// The panels it would catch, each looked at when it is reached.
    static std::vector<Ref<PanelBase>> GetExplodeTargets(ExplosionType type, Vec2 location, Tamsel::Element element,
                                                         PuzzlePanelPicker& picker);
    static void ShotPanelLockEffect(const Ref<PanelBase>& panel, PanelStatus status);

private:
    /// Every candidate of the shape, in order, before anyone has looked whether it can be caught.
    static std::vector<Ref<PanelBase>> Candidates(ExplosionType type, Vec2 location, Tamsel::Element element,
                                                  PuzzlePanelPicker& picker);

    ObjectPool<PuzzleExplodeResult> _poolResultObj;
};

} // namespace Tamsel::Battle::Puzzle
