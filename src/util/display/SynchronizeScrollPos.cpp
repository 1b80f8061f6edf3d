#include "util/display/SynchronizeScrollPos.h"

#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/controls/ScrollView.h"

namespace Tamsel {

DESCRIBE(SynchronizeScrollPos) {
    FIELDS(_srcScrollRect, _dstScrollRects);
}

void SynchronizeScrollPos::WhenEnabled() {
    const auto position = [source = _srcScrollRect] { return source->NormalizedPosition(); };
    UntilDisabled(WatchValue(position, Bind(this, &SynchronizeScrollPos::Follow))).UntilDestroyed(*_srcScrollRect);
}

void SynchronizeScrollPos::Follow(Vec2 position) const {
    for (const Ref<ScrollView>& view : _dstScrollRects) {
        if (view && view->NormalizedPosition() != position) {
            view->SetNormalizedPosition(position);
        }
    }
}

} // namespace Tamsel
