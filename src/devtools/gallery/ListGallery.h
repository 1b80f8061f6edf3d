#pragma once

#include "ui/carousel/ItemSelectorAdapter.h"
#include "ui/carousel/SelectableCell.h"
#include "ui/lists/ReusableListAdapter.h"
#include "ui/lists/ReusableListCell.h"

#include <vector>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class BoolToggle;
class ItemSelector;
class ReusableListView;

/// Sample items for the gallery: the numbers from 1, forwards, backwards or filtered away.
class GalleryNumbers : public ItemSelectorAdpter<int> {
public:
    explicit GalleryNumbers(int count);

    bool Ascending = true;
    bool Hidden = false;

private:
    std::vector<int> GetSortedList(std::vector<int> items) override;
};

/// A list's cell that shows a number.
class GalleryListCell : public ReusableListCell<int> {
    DESCRIBED(GalleryListCell, ReusableListCellBase);

    void OnUpdate(const int& item) override;
};

/// A carousel's cell that shows a number.
class GalleryCarouselCell : public SelectableCell<int> {
    DESCRIBED(GalleryCarouselCell, SelectableCellBase);

    void Init(const int& item) override;
    void UpdateCell() override;
    void Dispose() override { Disable(); }
};

/// The gallery's page with a carousel and a recycling list.
class ListGallery : public Component, public IItemSelectHandler {
    DESCRIBED(ListGallery, Component);

    void WhenStarted() override;
    void OnItemSelected(int index) override;
    void Sort(bool ascending);
    void Filter(bool hidden);

    Ref<ReusableListView> _list;
    Ref<ReusableListCellBase> _cell;
    Ref<BoolToggle> _order;
    Ref<Text> _tapped;
    Ref<ItemSelector> _carousel;
    Ref<BoolToggle> _filter;
    Ref<Text> _centred;

    std::shared_ptr<GalleryNumbers> _items;
    std::shared_ptr<GalleryNumbers> _cards;
    RoutineHandle _build;
};

} // namespace Tamsel
