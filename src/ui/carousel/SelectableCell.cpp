/*
 * Tells the listener of a tap first, then runs the cell's own OnClick.
 */
#include "ui/carousel/SelectableCell.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(SelectableCellBase) {}

void SelectableCellBase::OnPointerClick(PointerEvent&) {
    if (_listener) {
        _listener->OnSelected(*this);
    }
    OnClick();
}

} // namespace Tamsel
