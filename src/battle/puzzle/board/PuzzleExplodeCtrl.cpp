/*
 * Turns an explosion's type, centre and element into candidate panels and sets the catchable ones
 * reacting, the nearer ones sooner. Explode and GetExplodeTargets both draw on Candidates, so they
 * agree on shape and order, but only Explode starts reactions. Explode counts the caught panels in
 * a pooled tally, hands it to the reward callback and the battle's mana count, and then gives it
 * back. The picker belongs to the caller and is cleared before its use, so nothing should be kept
 * in it across a call.
 */
#include "battle/puzzle/board/PuzzleExplodeCtrl.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzlePanelPicker.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "engine/routine/Timers.h"
#include "masterdata/enums/CharacterTraits.h"

#include <cmath>

namespace Tamsel::Battle::Puzzle {

// An element whose value lies outside 0 to 5 has no slot and is dropped, so it is missing from Do
// and Total as well.
void PuzzleExplodeResult::Add(Tamsel::Element element) {
    const int index = static_cast<int>(element);
    if (index >= 0 && index < 6) {
        ++_list[static_cast<size_t>(index)];
    }
}

// Reports in element order and skips elements with a count of zero; an empty callback is allowed.
void PuzzleExplodeResult::Do(const std::function<void(Tamsel::Element, int)>& callback) const {
    for (int i = 0; i < 6; ++i) {
        if (_list[static_cast<size_t>(i)] > 0 && callback) {
            callback(static_cast<Tamsel::Element>(i), _list[static_cast<size_t>(i)]);
        }
    }
}

int PuzzleExplodeResult::Total() const {
    int total = 0;
    for (const int count : _list) {
        total += count;
    }
    return total;
}

// Both pool hooks clear the tally, so a reused one starts from zero.
PuzzleExplodeCtrl::PuzzleExplodeCtrl()
    : _poolResultObj([](PuzzleExplodeResult& result) { result.Clear(); },
                     [](PuzzleExplodeResult& result) { result.Clear(); }) {}

std::vector<Ref<PanelBase>> PuzzleExplodeCtrl::Candidates(ExplosionType type, Vec2 location, Tamsel::Element element,
                                                          PuzzlePanelPicker& picker) {
    picker.Clear();
    std::vector<Ref<PanelBase>> found;
    const auto append = [&found](const std::vector<Ref<PanelBase>>& more) {
        found.insert(found.end(), more.begin(), more.end());
    };
    switch (type) {
    case ExplosionType::Normal:
        append(picker.MakePickUpListAround(location, 1));
        break;
    case ExplosionType::Color:
        // The whole colour comes first and the surroundings second, so neighbours of other colours
        // are caught too.
        append(picker.GetElements({element}));
        append(picker.MakePickUpListAround(location, 1));
        break;
    case ExplosionType::Burst:
        append(picker.MakePickUpListAround(location, 2));
        break;
    case ExplosionType::Erasure:
        append(picker.GetPanels());
        break;
    default:
        break;
    }
    return found;
}

// Starts no reaction, so the answer for one panel cannot depend on an earlier one having been
// caught, as it can in Explode.
std::vector<Ref<PanelBase>> PuzzleExplodeCtrl::GetExplodeTargets(ExplosionType type, Vec2 location,
                                                                 Tamsel::Element element, PuzzlePanelPicker& picker) {
    std::vector<Ref<PanelBase>> targets;
    for (const Ref<PanelBase>& panel : Candidates(type, location, element, picker)) {
        if (panel && panel->CaughtDisastor()) {
            targets.push_back(panel);
        }
    }
    return targets;
}

void PuzzleExplodeCtrl::Explode(ExplosionType type, const Ref<PanelBase>& panel, Tamsel::Element element,
                                PuzzlePanelPicker& picker, const Ref<Node>& effect, const Reward& callback, float accel,
                                PanelAdditionalKind ignored) {
    if (!panel) {
        return;
    }
    // e selects the colour for a Color explosion; the raw element is still needed at the end to
    // tell whether None was passed.
    const Tamsel::Element e = element == Tamsel::Element::None ? panel->Element() : element;
    const Vec2 centre = panel->Location();
    const std::shared_ptr<PuzzleExplodeResult> result = _poolResultObj.Get();
    const auto battle = PuzzleBattle::Instance();
    // Without a battle the times stay zero and the targets react at once.
    float firstDelay = 0;
    float delayStep = 0;
    float chainSec = 0;
    bool fever = false;
    if (battle) {
        const ModeSetting& mode = battle->CurrentMode();
        firstDelay = mode.DesasterFirstDelay();
        delayStep = mode.DesasterDelay();
        chainSec = mode.DesasterChainSec();
        fever = battle->IsFever();
    }
    float largestDelay = 0;
    // Each candidate is looked at when it is reached: one that an earlier source caught is not caught again.
    for (const Ref<PanelBase>& target : Candidates(type, centre, e, picker)) {
        if (!target || !target->CaughtDisastor()) {
            continue;
        }
        const Vec2 offset = target->Location() - centre;
        // Straight distance in panel locations, where rows lie 1 apart and shift by half a cell. A
        // side neighbour is at 1, a diagonal one at about 1.118. With a first delay of 0.1, a step
        // of 0.05 and accel 1 they react at 0.15 and about 0.156.
        const float dist = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        const float delay = firstDelay * accel + delayStep * accel * dist;
        if (target->TransCaughtDisaster(chainSec * accel, delay, effect, ignored)) {
            largestDelay = std::max(largestDelay, delay);
            // Asked after the transition: a target that is now Caughting has reacted and still
            // stretches the largest delay, but earns no reward.
            if (!target->Caughting()) {
                result->Add(target->Element());
            }
            if (!fever) {
                const auto once = std::make_shared<Subscription>();
                *once = target->OnTmpChangeStateCallback.Add([once](Ref<PanelBase> caught, PanelStatus status) {
                    if (status == PanelStatus::Chain || status == PanelStatus::Caughting) {
                        once->Dispose();
                        ShotPanelLockEffect(caught, status);
                    }
                });
            }
        } else if (!fever) {
            const Ref<PanelBase> locked = target;
            AfterSeconds(delay, [locked] {
                // The status is passed only to get through the filter in ShotPanelLockEffect; the
                // panel itself need not have it.
                ShotPanelLockEffect(locked, PanelStatus::Caughting);
            }).UntilDestroyed(*target);
        }
    }
    // Three caught panels of element e thus reward 4 when None was passed, and 3 when the caller
    // named the element.
    if (element == Tamsel::Element::None) {
        result->Add(e);
    }
    result->Do(callback);
    if (battle) {
        // Lasts until the farthest reaction has ended: a chain time of 0.3 with a largest delay of
        // 0.2 gives 0.5 at accel 1.
        battle->ManaCoutup(result->Total(), chainSec * accel + largestDelay);
    }
    // Only after Do and Total have read the tally, since releasing clears it.
    _poolResultObj.Release(result);
    picker.Clear();
}

void PuzzleExplodeCtrl::ShotPanelLockEffect(const Ref<PanelBase>& panel, PanelStatus status) {
    if (!panel || (status != PanelStatus::Chain && status != PanelStatus::Caughting)) {
        return;
    }
    if (const auto battle = PuzzleBattle::Instance()) {
        battle->ShotLockEffect(panel->Owner().Position());
    }
}

} // namespace Tamsel::Battle::Puzzle
