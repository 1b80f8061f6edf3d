/*
 * Fills the format, as in "3 / 10", and does nothing without a text.
 */
#include "ui/counters/UICountDisplayCtrl.h"

#include "engine/format/Format.h"

namespace Tamsel {

void UICountDisplayCtrl::Set(int num, int limit) const {
    if (Counter) {
        Counter->SetText(Engine::Format(Format, num, limit));
    }
}

} // namespace Tamsel
