/*
 * Turns a click on the cell's button into OnSelected on its listener, and drops the click while
 * there is no listener.
 */
#include "ui/lists/ReusableListCell.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

namespace Tamsel {

DESCRIBE(ReusableListCellBase) {
    OPTIONAL_FIELDS(_button);
}

void ReusableListCellBase::OnClick() {
    if (_listener) {
        _listener->OnSelected(*this);
    }
}

void ReusableListCellBase::WhenCreated() {
    // A button named in content wins over one found among the children; a cell with neither just
    // cannot be clicked.
    if (!_button) {
        _button = Owner().GetComponentInChildren<Button>();
    }
    if (_button) {
        _button->OnClick.Add(this, &ReusableListCellBase::OnClick);
    }
}

void ReusableListCellBase::WhenDestroyed() {
    if (_button) {
        _button->OnClick.Clear();
    }
}

} // namespace Tamsel
