/*
 * Turns one scroll position into a pose for each cell. The sequences move that position, by
 * drifting with the velocity or by a tween, and EachFrame then clamps it, lays the cells out and
 * reports the nearest item. Cells stand one keyframe width apart on the scroll axis, and the
 * position slides the whole row. Init must come first, since it makes the cells and the sequences;
 * after a change of items ResetCells fits the scroll range to the new count.
 */
#include "ui/carousel/ItemSelector.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "ui/lists/ReusableListAdapter.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/IEnumerableEx.h"

namespace Tamsel {

DESCRIBE(ItemSelector) {
    FIELDS(displayInfos, DisplayInfoCenterIndex, cellsRoot, swipeHandler, _frameIn, _frameOut, _allowInertia, _inertia,
           _allowAdsorb, _adsorb, _allowScrollToTarget, _scrollToTarget);
    OPTIONAL_FIELDS(_cellTemplate, _emptyUI);
}

void ItemSelector::Init(std::shared_ptr<ItemSelectorAdapter> adapter) {
    _adapter = std::move(adapter);
    DestroyCells();
    DisplayThreshold = 1 / static_cast<float>(displayInfos.size());
    for (int index = 0; index < _adapter->ItemCount(); ++index) {
        const auto cell = cells.emplace_back(Instantiate(_cellTemplate, cellsRoot));
        displayInfos.at(displayInfos.size() - 1).ApplyTo(cell->Owner());
        cell->SetListener(this);
    }
    ResetCells(true);
    swipeHandler->Init(this);
    Owner().SetActive(false);
    BuildSequences();
    Enter(Sequence::None);
}

void ItemSelector::ResetCells(bool resetPosition) {
    if (resetPosition) {
        Report(0);
        ScrollPosition = 0;
    }
    const int count = _adapter->DisplayItemCount();
    const DisplayInfo& centre = displayInfos.at(DisplayInfoCenterIndex);
    // A cell takes the exact pose of a keyframe at its Min, so the first item is centred at
    // centre.Min, and the last one when the first cell is count - 1 widths lower. With ten
    // keyframes, centre 4 and five items, the first cell goes from 0.4 at position 0 to 0.5 - 0.5
    // = 0 at position 1.
    _scrollMax = centre.Min;
    _scrollMin = centre.Max - DisplayThreshold * static_cast<float>(count);
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (index < count) {
            cells[index]->Enable();
            cells[index]->SetItem(_adapter->DisplayItem(index));
            cells[index]->UpdateCell();
        } else {
            cells[index]->Disable();
        }
    }
    _thresholdCalcurator = ThresholdCalcurator(count);
    const auto keyframesAhead = std::ssize(displayInfos) - DisplayInfoCenterIndex - 1;
    // A velocity of 1 moves the row by as many items as there are keyframes after the centre one.
    // A single item gives 0, so drifting leaves it in place.
    VelocityCoefficient = _thresholdCalcurator.Threshold() * static_cast<float>(keyframesAhead);
    ComponentEx::SetActiveSafe(_emptyUI, count == 0);
}

void ItemSelector::UpdateCells() {
    for (const auto& cell : DisplayCells()) {
        cell->UpdateCell();
    }
}

std::vector<Ref<SelectableCellBase>> ItemSelector::DisplayCells() const {
    auto shown = cells;
    std::erase_if(shown, [](const auto& cell) { return !ComponentEx::IsActive(cell); });
    return shown;
}

void ItemSelector::SetPositionFromIndex(int index) {
    if (std::exchange(_selectedItemIndex, index) != index) {
        ScrollPosition = _thresholdCalcurator.GetThreshold(index);
    }
}

void ItemSelector::Dispose() {
    DestroyCells();
    _handler = nullptr;
}

void ItemSelector::OnSelected(SelectableCellBase& cell) {
    // Cell n shows display item n, so the place in cells is also the item's index.
    // StartTargetScroll reads it, so it must be set before the sequence changes.
    _selectedItemIndex = IEnumerableEx::IndexOf(cells, Ref<SelectableCellBase>(cell));
    if (_handler) {
        _handler->OnItemSelected(_selectedItemIndex);
    }
    if (_allowScrollToTarget) {
        Enter(Sequence::TargetScroll);
    }
}

void ItemSelector::OnEndSwipe(Vec2, bool) {
    if (_allowAdsorb && (!_allowInertia || _adsorb.IsSlowEnough(Velocity))) {
        Enter(Sequence::Adsorb);
    } else if (_allowInertia) {
        Enter(Sequence::Inertia);
    }
}

void ItemSelector::EachFrame() {
    if (cells.empty()) {
        return;
    }
    if (_sequences) {
        _sequences->Update(Time::Delta());
    }
    if (ScrollPosition == previousPosition) {
        return;
    }
    // Zero velocity makes Coast rest at its next step, as the row has hit an end.
    if (ScrollClamp && (ScrollPosition < 0 || ScrollPosition > 1)) {
        ScrollPosition = Math::Clamp01(ScrollPosition);
        Velocity = Vec2(0);
    }
    LayOut();
    Report(_thresholdCalcurator.GetIndex(ScrollPosition));
    previousPosition = ScrollPosition;
}

void ItemSelector::DestroyCells() {
    for (const auto& cell : std::exchange(cells, {})) {
        if (cell && !cell->IsBeingDestroyed()) {
            cell->Owner().SetParent(nullptr);
            ComponentEx::DestroyNode(cell);
        }
    }
}

void ItemSelector::LayOut() const {
    const float first = Math::LerpUnclamped(_scrollMin, _scrollMax, 1 - ScrollPosition);
    for (size_t index = 0; index < cells.size(); ++index) {
        PoseAt(first + static_cast<float>(index) * DisplayThreshold).ApplyTo(cells[index]->Owner());
    }
}

// Below the first keyframe its pose holds, and from the last one on the last pose does, so cells
// far out stack up there. At 0.43 with a width of 0.1, keyframe 4 covers [0.4, 0.5) and the cell
// is 30% of the way to keyframe 5.
DisplayInfo ItemSelector::PoseAt(float scroll) const {
    if (scroll >= std::min(displayInfos.back().Min, 1.0f)) {
        return displayInfos.back();
    }
    for (size_t key = 0; key + 1 < displayInfos.size(); ++key) {
        if (const DisplayInfo& from = displayInfos[key]; from.Min <= scroll && scroll < from.Max) {
            return DisplayInfo::Calcurate(displayInfos[key + 1], from, (scroll - from.Min) / DisplayThreshold);
        }
    }
    return displayInfos.front();
}

void ItemSelector::Report(int index) {
    _currentItemIndex = index;
    if (std::exchange(_previousItemIndx, index) != index) {
        OnChanged(index);
    }
}

void ItemSelector::BuildSequences() {
    const Action<> halt = Bind(this, [this] { Velocity = Vec2(0); });
    _sequences.emplace();
    _sequences->AddState(Sequence::None);
    _sequences->AddState(Sequence::FrameIn, Bind(this, &ItemSelector::StartFrameIn));
    _sequences->AddState(Sequence::FrameOut, Bind(this, &ItemSelector::StartFrameOut));
    _sequences->AddState(Sequence::Idle, halt);
    _sequences->AddState(Sequence::Swipe, halt, Bind(this, &ItemSelector::Drift));
    _sequences->AddState(Sequence::Inertia,
                         Bind(this,
                              [this] {
                                  _inertia.IsScroll = true;
                                  Velocity = _inertia.Limit(Velocity);
                              }),
                         Bind(this, &ItemSelector::Coast));
    _sequences->AddState(Sequence::Adsorb, Bind(this, &ItemSelector::StartAdsorb));
    _sequences->AddState(Sequence::TargetScroll, Bind(this, &ItemSelector::StartTargetScroll));
}

// Does nothing before Init or after DisposeSequence.
void ItemSelector::Enter(Sequence sequence) {
    if (_sequences) {
        _sequences->ChangeState(sequence);
    }
}

void ItemSelector::GlideTo(float position, float seconds, Action<> arrive, Ease ease) {
    Tween::Value(Owner(), ScrollPosition, position, seconds, Bind(this, [this](float now) { ScrollPosition = now; }),
                 {.ease = ease, .onComplete = Bind(this, [arrive] { arrive(); })});
}

void ItemSelector::StartFrameIn() {
    Owner().SetActive(true);
    LayOut();
    // A custom opening gets the cells laid out but no Rest, so FrameIn stays current until another
    // sequence is entered.
    if (FrameInAnimation) {
        StartRoutine(FrameInAnimation());
        return;
    }
    const int places = std::abs(displayInfos[DisplayInfoCenterIndex].Index - displayInfos.back().Index);
    // Starts with the first cell on the last keyframe. With nine keyframes, centre 4 and five
    // items this is -4 * 0.25 = -1, which puts that cell at 8/9, the last Min. The clamp must be
    // off, or EachFrame would pull the position to 0.
    ScrollPosition = previousPosition = -static_cast<float>(places) * _thresholdCalcurator.Threshold();
    ScrollClamp = false;
    GlideTo(0, _frameIn._duration, [this] {
        ScrollClamp = true;
        Rest();
    });
}

void ItemSelector::StartFrameOut() {
    ScrollClamp = false;
    GlideTo(-DisplayThreshold * static_cast<float>(std::ssize(cells) - 1), _frameOut._duration, [this] {
        ScrollClamp = true;
        Owner().SetActive(false);
        Enter(Sequence::None);
    });
}

// Slows before it moves. With deceleration 2 and a snap threshold of 10, a release at 13 drifts at
// 11, then at 9, and snaps. A speed that falls to 0 rests without snapping.
void ItemSelector::Coast() {
    Velocity.x = _inertia.Slow(Velocity.x);
    Drift();
    _inertia.IsScroll = Velocity.x != 0;
    if (!_inertia.IsScroll) {
        Rest();
    } else if (_allowAdsorb && _adsorb.IsSlowEnough(Velocity)) {
        Enter(Sequence::Adsorb);
    }
}

void ItemSelector::StartAdsorb() {
    Velocity = Vec2(0);
    const int target = _adsorb.TargetIndex(_thresholdCalcurator, ScrollPosition, swipeHandler->DragDelta.x);
    GlideTo(_thresholdCalcurator.GetThreshold(target), _adsorb._duration, [this] { Rest(); });
}

void ItemSelector::StartTargetScroll() {
    GlideTo(
        _thresholdCalcurator.GetThreshold(_selectedItemIndex), _scrollToTarget._duration, [this] { Rest(); },
        _scrollToTarget._tweenType);
}

} // namespace Tamsel
