#pragma once

#include "Prelude.h"
#include "engine/input/PointerEvent.h"

#include <any>

namespace Tamsel {

class SelectableCellBase;

class ISelectableCellEventListener {
public:
    virtual ~ISelectableCellEventListener() = default;

    virtual void OnSelected(SelectableCellBase& cell) = 0;
};

/// What an ItemSelector needs of a cell, whatever it shows.
class SelectableCellBase : public Component, public IPointerClickHandler {
    DESCRIBED(SelectableCellBase, Component);

public:
    void SetListener(Ref<ISelectableCellEventListener> listener) { _listener = std::move(listener); }
    void OnPointerClick(PointerEvent& event) override;

    /// Throws for an item of another type than the cell shows.
    virtual void SetItem(const std::any& item) = 0;
    virtual void Dispose() = 0;
    virtual void OnClick() {}
    /// Shows its item as it is now.
    virtual void UpdateCell() = 0;
    virtual void Enable() { Owner().SetActive(true); }
    virtual void Disable() { Owner().SetActive(false); }

private:
    Ref<ISelectableCellEventListener> _listener;
};

/// The cell of one item in a carousel.
template <class T> class SelectableCell : public SelectableCellBase {
public:
    virtual void Init(const T& item) = 0;

    void SetItem(const std::any& item) final {
        _item = std::any_cast<const T&>(item);
        Init(_item);
    }

protected:
    T _item{};
};

} // namespace Tamsel
