#include "util/display/SynchronizeScrollPos.h"

#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/controls/ScrollView.h"

namespace Tamsel {

DESCRIBE(SynchronizeScrollPos) {
    FIELDS(_srcScrollRect, _dstScrollRects);
}

void SynchronizeScrollPos::WhenEnabled() {
    // Only a move of the source after this is copied: being enabled leaves the others where they are.
    const auto follow = [this, source = _srcScrollRect, last = _srcScrollRect->NormalizedPosition()]() mutable {
        if (const Vec2 now = source->NormalizedPosition(); now != last) {
            last = now;
            Follow(now);
        }
    };
    UntilDisabled(EveryFrames(1, follow)).UntilDestroyed(*_srcScrollRect);
}

void SynchronizeScrollPos::Follow(Vec2 position) const {
    for (const Ref<ScrollView>& view : _dstScrollRects) {
        if (view && view->NormalizedPosition() != position) {
            view->SetNormalizedPosition(position);
        }
    }
}

} // namespace Tamsel
