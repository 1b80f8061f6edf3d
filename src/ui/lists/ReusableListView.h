#pragma once

#include "engine/reflect/Enum.h"
#include "engine/ui/layout/Layout.h"
#include "ui/lists/ReusableListCell.h"
#include "ui/lists/ScrollDirection.h"

#include <deque>
#include <unordered_map>

namespace Engine {
class CanvasGroup;
class ScrollView;
} // namespace Engine

namespace Tamsel {

class IItemSelectHandler;
class ReusableListAdapterBase;

ENUM(HorizontalAlignment, int32_t, Left, Center, Right);
ENUM(VerticalAlignment, int32_t, Upper, Middle, Lower);

/// Where rows stand in a list wider than they are. Lists do not align vertically.
struct Alignment {
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Upper;

    RECORD(Alignment, Horizontal, Vertical);
};

/// A grid of any length in a scroll view. It keeps only the cells that fit and two spare lines, and carries whole
/// lines from one end to the other as it scrolls.
///     _list->Initialize(_cell);
///     _list->SetItemSelectHandler(this);
///     co_await _list->Set(_adapter, true);
class ReusableListView : public Component, public IReusableICellEventListener {
    DESCRIBED(ReusableListView, Component);

public:
    using OnCellEvent = Event<int, Ref<Node>>;

    /// For each cell, with its number, when a build lays the list out.
    OnCellEvent OnSetCell;
    /// With the item's index, just before a cell shows it.
    OnCellEvent OnUpdateCell;

    /// Cells of an earlier template stay until Clear.
    void Initialize(Ref<ReusableListCellBase> cellTemplate);
    void SetItemSelectHandler(Ref<IItemSelectHandler> handler) { _handler = std::move(handler); }
    /// Builds the list over a few frames, with the cells of the last build if there are any.
    Routine Set(std::shared_ptr<ReusableListAdapterBase> adapter, bool isResetScrollPosition);
    /// Has every cell show its item again.
    void UpdateEventItems();
    /// Null while the item has no cell.
    Ref<ReusableListCellBase> GetCell(int index) const;
    int CellCount() const;
    Vec2 TemplateSize() const { return _cellTemplate->Owner().SizeDelta(); }
    /// Takes effect with the next build.
    void SetItemScale(Vec2 size) { _cellSize = size; }
    void Clear();
    void Dispose();

    void ResetScrollPosition();
    virtual void SetContentPosition(Vec2 position);
    virtual void SetVerticalNormalizedPosition(float position);

    void OnSelected(ReusableListCellBase& cell) override;

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    enum class RingEnd { Front, Back };

    bool IsVertical() const { return direction == ScrollDirection::Vertical; }
    int CellsPerLine() const { return IsVertical() ? _drawCellHorizontalCount : _drawCellVerticalCount; }
    int PoolLines() const { return IsVertical() ? _drawCellVerticalCount : _drawCellHorizontalCount; }
    Vec2 CellDistance() const { return _cellSize + spacing; }
    Node& Content() const;
    float RowStart();
    void SetAlpha(float alpha) const;
    void CountCells();
    Routine CreateCells();
    void AddCell(int number);
    void LayOut();
    /// Binds the cells that it takes from that end of the ring, and puts them at the other.
    void BindLine(int line, RingEnd from);
    void BindCell(const Ref<ReusableListCellBase>& cell, int line, int place);
    void ShowItem(ReusableListCellBase& cell, int index);

    Ref<ScrollView> _scrollRect;
    /// The area within which rows are aligned.
    Vec2 _contentSize{0};
    bool _autoResizeAtStartUp = true;
    Ref<ReusableListCellBase> _cellTemplate;
    Vec2 _cellSize{100};
    Vec2 spacing{0};
    Padding padding;
    ScrollDirection direction = ScrollDirection::Vertical;
    bool _autoCalcurateDrawCellCount = true;
    /// Rows are aligned before the cells are counted, so a centred list needs the right count here.
    int _drawCellHorizontalCount = 5;
    int _drawCellVerticalCount = 5;
    Alignment _childAlignment;
    bool overWriteName = true;
    std::string prefixName;
    /// Hides a list that is being built.
    Ref<CanvasGroup> _canvasGroup;

    std::deque<Ref<ReusableListCellBase>> _cellList;
    std::unordered_map<Ref<ReusableListCellBase>, int> _cellInfos;
    /// The scroll offset that recycling has made up for.
    float diffPreFramePosition = 0;
    int lineMaxCount = 0;
    int currentLineNo = 0;
    /// The width of one row of the pool, and where rows begin.
    float _contentEntityWidth = 0;
    Vec2 _startPosition{0};
    bool isView = false;
    std::shared_ptr<ReusableListAdapterBase> _adapter;
    Ref<IItemSelectHandler> _handler;
};

} // namespace Tamsel
