#include "ui/counters/UICountDisplayCtrl.h"

#include "engine/format/Format.h"
#include "engine/ui/graphics/Text.h"

namespace Tamsel {

void UICountDisplayCtrl::Set(int num, int limit) const {
    if (Counter) {
        Counter->SetText(Engine::Format(Format, num, limit));
    }
}

} // namespace Tamsel
