#pragma once

#include "Prelude.h"

#include <any>

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {

class ReusableListCellBase;

class IReusableICellEventListener {
public:
    virtual ~IReusableICellEventListener() = default;

    virtual void OnSelected(ReusableListCellBase& cell) = 0;
};

/// What a ReusableListView needs of a cell, whatever it shows.
class ReusableListCellBase : public Component {
    DESCRIBED(ReusableListCellBase, Component);

public:
    void SetListener(Ref<IReusableICellEventListener> listener) { _listener = std::move(listener); }
    /// Throws for an item of another type than the cell shows.
    virtual void Show(const std::any& item) = 0;
    virtual void OnClick();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

    /// The first one on or below the node, unless content names another.
    Ref<Button> _button;

private:
    Ref<IReusableICellEventListener> _listener;
};

/// A cell that shows one item after another as its list scrolls.
template <class T> class ReusableListCell : public ReusableListCellBase {
public:
    virtual void OnUpdate(const T& item) = 0;

    void Show(const std::any& item) final { OnUpdate(std::any_cast<const T&>(item)); }
};

} // namespace Tamsel
