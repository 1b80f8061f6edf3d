#pragma once

#include "engine/animation/Ease.h"
#include "engine/reflect/Enum.h"
#include "ui/carousel/DisplayInfo.h"
#include "ui/carousel/ItemSelectorAdapter.h"
#include "ui/carousel/ItemSelectorModels.h"
#include "ui/carousel/SelectableCell.h"
#include "ui/carousel/ThresholdCalcurator.h"
#include "ui/gestures/SwipeHandler.h"
#include "util/flow/StateMachine.h"

#include <optional>
#include <vector>

namespace Tamsel {

class IItemSelectHandler;

/// A carousel: one cell for each item, posed between keyframes by a single scroll position. It is swiped, coasts, snaps
/// to an item and scrolls a tapped one to the centre.
class ItemSelector : public Component, public ISelectableCellEventListener, public ISwipeListener {
    DESCRIBED(ItemSelector, Component);

public:
    NESTED_ENUM(Sequence, int32_t, None, FrameIn, FrameOut, Idle, Swipe, Inertia, Adsorb, TargetScroll);

    /// Another item is nearest to the centre.
    Action<int> OnChanged;
    /// A screen's own opening, in place of the slide.
    Function<Routine()> FrameInAnimation;
    /// 0 centres the first item, and 1 the last.
    float ScrollPosition = 0;
    bool ScrollClamp = true;
    /// In fractions of the screen a frame.
    Vec2 Velocity{0};

    /// Makes the cells, and stays hidden until FrameIn.
    void Init(std::shared_ptr<ItemSelectorAdapter> adapter);
    /// Follows a Refresh of the adapter.
    void ResetCells(bool resetPosition);
    void UpdateCells();
    const std::vector<Ref<SelectableCellBase>>& Cells() const { return cells; }
    std::vector<Ref<SelectableCellBase>> DisplayCells() const;
    void SetEventHandler(Ref<IItemSelectHandler> handler) { _handler = std::move(handler); }
    void FrameIn() { Enter(Sequence::FrameIn); }
    void FrameOut() { Enter(Sequence::FrameOut); }
    /// Does nothing for the item that was last tapped or set, even after a swipe.
    void SetPositionFromIndex(int index);
    void Dispose();
    void DisposeSequence() { _sequences.reset(); }

    void OnSelected(SelectableCellBase& cell) override;
    void OnBeginSwipe(Vec2) override { Enter(Sequence::Swipe); }
    void OnSwipe(Vec2 delta) override { Velocity = -delta; }
    void OnEndSwipe(Vec2 position, bool swiped) override;

private:
    void EachFrame() override;
    void DestroyCells();
    void LayOut() const;
    DisplayInfo PoseAt(float scroll) const;
    void Report(int index);

    void BuildSequences();
    void Enter(Sequence sequence);
    /// A glide is never cancelled: it runs out and ends its sequence even if another has begun since.
    void GlideTo(float position, float seconds, Action<> arrive, Ease ease = Ease::Linear);
    void StartFrameIn();
    void StartFrameOut();
    void Coast();
    void StartAdsorb();
    void StartTargetScroll();
    void Rest() { Enter(Sequence::Idle); }
    void Drift() { ScrollPosition += Velocity.x * VelocityCoefficient; }

    /// Of equal widths, in order, and together covering [0, 1).
    std::vector<DisplayInfo> displayInfos;
    int DisplayInfoCenterIndex = 4;
    Ref<SelectableCellBase> _cellTemplate;
    Ref<Node> cellsRoot;
    Ref<Node> _emptyUI;
    Ref<SwipeHandler> swipeHandler;
    FrameInModel _frameIn;
    FrameOutModel _frameOut;
    bool _allowInertia = true;
    InertiaModel _inertia;
    bool _allowAdsorb = true;
    AdsorbModel _adsorb;
    bool _allowScrollToTarget = true;
    ScrollToTargetModel _scrollToTarget;

    std::vector<Ref<SelectableCellBase>> cells;
    /// The width of one keyframe.
    float DisplayThreshold = 0;
    float VelocityCoefficient = 0.001f;
    /// The first cell's scroll values at the positions 0 and 1.
    float _scrollMax = 0;
    float _scrollMin = 0;
    float previousPosition = 0;
    /// The item nearest the position at the last layout, and the one last reported.
    int _currentItemIndex = 0;
    int _previousItemIndx = 0;
    int _selectedItemIndex = 0;
    ThresholdCalcurator _thresholdCalcurator;
    std::shared_ptr<ItemSelectorAdapter> _adapter;
    Ref<IItemSelectHandler> _handler;
    std::optional<StateMachine<Sequence>> _sequences;
};

} // namespace Tamsel
