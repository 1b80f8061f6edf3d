#pragma once

#include "ui/lists/ReusableListAdapter.h"

namespace Tamsel {

using ItemSelectorAdapter = ReusableListAdapterBase;

/// The items of a carousel.
template <class T> class ItemSelectorAdpter : public ReusableListAdapter<T> {
public:
    /// Like Add, it shows only after Refresh.
    void Remove(const T& item) {
        if (const auto found = std::ranges::find(this->_itemList, item); found != this->_itemList.end()) {
            this->_itemList.erase(found);
        }
    }
};

} // namespace Tamsel
