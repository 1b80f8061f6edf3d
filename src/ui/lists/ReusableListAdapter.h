#pragma once

#include "Prelude.h"

#include <any>
#include <optional>
#include <vector>

namespace Tamsel {

/// The screen that hears which item of a list or carousel was tapped.
class IItemSelectHandler {
public:
    virtual ~IItemSelectHandler() = default;

    virtual void OnItemSelected(int index) = 0;
};

/// An adapter whose items carry a selection mark.
class ISelectableListAdapter {
public:
    virtual ~ISelectableListAdapter() = default;

    virtual void UnselectAll() = 0;
};

/// What a view needs of an adapter, whatever its items are.
class ReusableListAdapterBase {
public:
    virtual ~ReusableListAdapterBase() = default;

    virtual int ItemCount() const = 0;
    virtual int DisplayItemCount() = 0;
    virtual std::any DisplayItem(int index) = 0;
    /// Has the items sorted and filtered anew when they are next needed.
    virtual void Refresh() = 0;
};

/// The items of a list. They are sorted and filtered once, so what is added later shows only after Refresh.
template <class T> class ReusableListAdapter : public ReusableListAdapterBase {
public:
    const std::vector<T>& AllItemList() const { return _itemList; }

    const std::vector<T>& DisplayItemList() {
        if (!_displayItemList) {
            _displayItemList = GetSortedList(_itemList);
        }
        return *_displayItemList;
    }

    void Add(T item) { _itemList.push_back(std::move(item)); }

    void Clear() {
        _itemList.clear();
        _displayItemList.reset();
    }

    int ItemCount() const final { return static_cast<int>(_itemList.size()); }
    int DisplayItemCount() final { return static_cast<int>(DisplayItemList().size()); }
    std::any DisplayItem(int index) final { return DisplayItemList().at(index); }
    void Refresh() override { _displayItemList.reset(); }

protected:
    virtual std::vector<T> GetSortedList(std::vector<T> items) { return items; }

    std::vector<T> _itemList;

private:
    std::optional<std::vector<T>> _displayItemList;
};

} // namespace Tamsel
