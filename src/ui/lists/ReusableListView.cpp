/*
 * Shows a long list through a small ring of cells. Set() is a coroutine: it zeroes the scroll
 * bookkeeping, creates cells if there are none, and has LayOut() bind the first lines. From then
 * on EachFrame() compares the content's offset with diffPreFramePosition, and BindLine() carries
 * lines between the ends of _cellList. BindCell() records each cell's item in _cellInfos, which
 * taps, refreshes and lookups read. A template must be in place before Set(), and isView holds
 * EachFrame() back until the layout is done.
 */
#include "ui/lists/ReusableListView.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/lists/ReusableListAdapter.h"
#include "util/extensions/ComponentEx.h"

#include <chrono>

namespace Tamsel {

namespace {

/// The most real time that one frame spends on making cells.
constexpr std::chrono::duration<float> NextFrameSec(0.025f);
constexpr int SpareLines = 2;
constexpr Vec2 TopLeft(0, 1);

} // namespace

DESCRIBE(ReusableListView) {
    OPTIONAL_FIELDS(_scrollRect, _cellTemplate, _canvasGroup);
    FIELDS(_contentSize, _autoResizeAtStartUp, _cellSize, spacing, padding, direction, _autoCalcurateDrawCellCount,
           _drawCellHorizontalCount, _drawCellVerticalCount, _childAlignment, overWriteName, prefixName);
}

void ReusableListView::WhenCreated() {
    if (!_scrollRect) {
        _scrollRect = Owner().GetComponentInChildren<ScrollView>();
    }
    Node& content = Content();
    // Measured before the anchors below collapse to a point and the size delta drops to zero,
    // which would lose the original area.
    if (_autoResizeAtStartUp) {
        _contentSize = content.Size();
    }
    const Vec2 anchor = IsVertical() ? Vec2(content.AnchorMin().x, 1) : Vec2(0, content.AnchorMin().y);
    content.SetAnchors(anchor, anchor);
    content.SetPivot(TopLeft);
    content.SetSizeDelta(Vec2(0));
    content.SetAnchoredPosition(Vec2(0));
}

void ReusableListView::Initialize(Ref<ReusableListCellBase> cellTemplate) {
    _cellTemplate = std::move(cellTemplate);
    _cellInfos.clear();
    ResetScrollPosition();
}

Routine ReusableListView::Set(std::shared_ptr<ReusableListAdapterBase> adapter, bool isResetScrollPosition) {
    _adapter = adapter;
    _cellTemplate->Owner().SetAnchors(TopLeft, TopLeft);
    _cellTemplate->Owner().SetPivot(TopLeft);
    _startPosition = {RowStart(), 0};
    if (isResetScrollPosition) {
        _scrollRect->StopMovement();
        SetContentPosition(Vec2(0));
        SetAlpha(0);
    }
    diffPreFramePosition = 0;
    currentLineNo = 0;
    isView = false;
    co_await NextFrame();

    if (_autoCalcurateDrawCellCount) {
        CountCells();
    }
    if (_cellList.empty()) {
        co_await CreateCells();
    }
    if (!_cellList.empty()) {
        LayOut();
        isView = true;
    }
    SetAlpha(1);
}

void ReusableListView::UpdateEventItems() {
    // A copy, because showing an item runs listeners that may change the ring.
    for (const auto& cell : std::deque(_cellList)) {
        if (const auto info = _cellInfos.find(cell); info != _cellInfos.end() && cell->Owner().ActiveSelf()) {
            ShowItem(*cell, info->second);
        }
    }
}

Ref<ReusableListCellBase> ReusableListView::GetCell(int index) const {
    const auto info = std::ranges::find_if(_cellInfos, [&](const auto& bound) { return bound.second == index; });
    return info == _cellInfos.end() ? nullptr : info->first;
}

int ReusableListView::CellCount() const {
    return _adapter ? _adapter->DisplayItemCount() : 0;
}

void ReusableListView::Clear() {
    for (const auto& cell : std::exchange(_cellList, {})) {
        if (cell && !cell->IsBeingDestroyed()) {
            cell->Owner().SetParent(nullptr);
            ComponentEx::DestroyNode(cell);
        }
    }
    _cellInfos.clear();
    isView = false;
    if (_scrollRect) {
        Content().SetSizeDelta({Content().SizeDelta().x, 0});
        ResetScrollPosition();
    }
}

void ReusableListView::Dispose() {
    Clear();
    _handler = nullptr;
}

void ReusableListView::ResetScrollPosition() {
    _scrollRect->SetNormalizedPosition(Vec2(1));
}

void ReusableListView::SetContentPosition(Vec2 position) {
    Content().SetAnchoredPosition(position);
}

void ReusableListView::SetVerticalNormalizedPosition(float position) {
    _scrollRect->SetVerticalNormalizedPosition(position);
}

void ReusableListView::OnSelected(ReusableListCellBase& cell) {
    if (const auto info = _cellInfos.find(cell); _handler && info != _cellInfos.end()) {
        _handler->OnItemSelected(info->second);
    }
}

void ReusableListView::EachFrame() {
    const float step = IsVertical() ? CellDistance().y : CellDistance().x;
    // With a step of zero the loops below would make no progress and never end.
    if (!isView || step <= 0) {
        return;
    }
    const Vec2 offset = Content().AnchoredPosition();
    const float position = IsVertical() ? -offset.y : offset.x;
    // In a vertical list the first line begins padding.top down, so it leaves the view that much
    // later. The reach is never less than one step, so the second loop cannot undo what the first
    // has just done.
    const float reach = step + (IsVertical() ? std::max(padding.top, 0.0f) : 0);
    // Steps are counted even where no line is bound, past either end. A step and its reverse test
    // the same line number, so the ring comes back in order.
    const auto hasLineToBind = [this] { return currentLineNo >= 0 && currentLineNo <= lineMaxCount - PoolLines(); };

    for (; position - diffPreFramePosition < -reach; ++currentLineNo) {
        diffPreFramePosition -= step;
        if (hasLineToBind()) {
            BindLine(currentLineNo + PoolLines(), RingEnd::Front);
        }
    }
    while (position - diffPreFramePosition > 0) {
        diffPreFramePosition += step;
        --currentLineNo;
        if (hasLineToBind()) {
            BindLine(currentLineNo, RingEnd::Back);
        }
    }
}

Node& ReusableListView::Content() const {
    return *_scrollRect->Content();
}

float ReusableListView::RowStart() {
    // The last column has no spacing after it: 3 columns of 100 with spacing 10 take 320, and
    // centred in 400 they start at 40.
    _contentEntityWidth = CellDistance().x * static_cast<float>(_drawCellHorizontalCount) - spacing.x;
    switch (_childAlignment.Horizontal) {
    case HorizontalAlignment::Center:
        return (_contentSize.x - _contentEntityWidth) / 2;
    case HorizontalAlignment::Right:
        return _contentSize.x - _contentEntityWidth - padding.right;
    default:
        return padding.left;
    }
}

void ReusableListView::SetAlpha(float alpha) const {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

void ReusableListView::CountCells() {
    // One spacing is added since the last cell needs none after it. In a vertical list without
    // padding, a height of 500 with cells of 100 and spacing 10 gives 510 / 110, so 4 whole lines
    // and 2 spare.
    const Vec2 room = _scrollRect->Owner().Size() - Vec2(padding.Total(AxisX), padding.Total(AxisY)) + spacing;
    const Vec2 fitting = room / CellDistance();
    _drawCellHorizontalCount = std::max(Math::FloorToInt(fitting.x), 0) + (IsVertical() ? 0 : SpareLines);
    _drawCellVerticalCount = std::max(Math::FloorToInt(fitting.y), 0) + (IsVertical() ? SpareLines : 0);
}

Routine ReusableListView::CreateCells() {
    using Clock = std::chrono::steady_clock;
    auto frameStart = Clock::now();
    for (int number = 0; number < CellsPerLine() * PoolLines(); ++number) {
        AddCell(number);
        // Tested after a cell is made, so a frame makes at least one. The list is hidden here
        // because Set() does so only when it resets the position.
        if (Clock::now() - frameStart > NextFrameSec) {
            SetAlpha(0);
            co_await NextFrame();
            frameStart = Clock::now();
        }
    }
}

void ReusableListView::AddCell(int number) {
    const auto cell = Instantiate(_cellTemplate, Content());
    cell->Owner().SetActive(false);
    cell->Owner().SetName(overWriteName ? Format("{0}{1:D4}", prefixName, number) : _cellTemplate->Owner().Name());
    cell->SetListener(this);
    _cellList.push_back(cell);
}

void ReusableListView::LayOut() {
    for (int number = 0; const auto& cell : std::deque(_cellList)) {
        cell->Owner().SetActive(true);
        OnSetCell(number++, cell->Owner());
    }
    _scrollRect->SetVertical(IsVertical());
    _scrollRect->SetHorizontal(!IsVertical());
    // Rounds up: 23 items at 5 per line need 5 lines, the last one partly filled.
    lineMaxCount = Math::Divide(CellCount() + CellsPerLine() - 1, CellsPerLine());

    const Axis axis = IsVertical() ? AxisY : AxisX;
    Vec2 size = Content().SizeDelta();
    size[axis] = CellDistance()[axis] * static_cast<float>(lineMaxCount) + padding.Total(axis) - spacing[axis];
    Content().SetSizeDelta(size);

    for (int line = 0; line < PoolLines(); ++line) {
        BindLine(line, RingEnd::Front);
    }
}

void ReusableListView::BindLine(int line, RingEnd from) {
    // The cell moves within the ring before it is bound, and the ring is tested for each place,
    // since binding runs listeners that may call Clear().
    for (int place = 0; place < CellsPerLine() && !_cellList.empty(); ++place) {
        const auto cell = from == RingEnd::Front ? _cellList.front() : _cellList.back();
        if (from == RingEnd::Front) {
            _cellList.pop_front();
            _cellList.push_back(cell);
        } else {
            _cellList.pop_back();
            _cellList.push_front(cell);
        }
        BindCell(cell, line, place);
    }
}

void ReusableListView::BindCell(const Ref<ReusableListCellBase>& cell, int line, int place) {
    const int index = line * CellsPerLine() + place;
    const bool hasItem = index >= 0 && index < CellCount();
    _cellInfos[cell] = index;
    cell->Owner().SetActive(hasItem);
    if (hasItem) {
        const Vec2 offset = CellDistance() * (IsVertical() ? Vec2(place, line) : Vec2(line, place));
        const float left = IsVertical() ? _startPosition.x : padding.left;
        cell->Owner().SetAnchoredPosition({left + offset.x, -(offset.y + padding.top)});
        ShowItem(*cell, index);
    }
}

void ReusableListView::ShowItem(ReusableListCellBase& cell, int index) {
    OnUpdateCell(index, cell.Owner());
    cell.Show(_adapter->DisplayItem(index));
}

} // namespace Tamsel
