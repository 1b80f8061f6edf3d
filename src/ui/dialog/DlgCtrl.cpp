#include "ui/dialog/DlgCtrl.h"

#include "ui/dialog/CommonDialog.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

void DlgCtrl::Play(Routine routine) {
    if (Entity) {
        Thread.Stop();
        Result = 0;
        Thread = Entity->StartRoutine(std::move(routine));
    }
}

void DlgCtrl::Decide(int res) {
    Result = res;
    const Ref<DlgCtrl> self = this;
    const Ref<CommonDialog> answered = Entity;
    OnResult(res);

    // The listener may have dropped this handle, or have opened the next dialog with it.
    if (self && (Entity == answered || !Entity)) {
        Dispose();
    }
}

void DlgCtrl::Dispose() {
    OnResult = nullptr;
    Thread.Stop();
    ComponentEx::DestroyNode(std::exchange(Entity, nullptr));
}

} // namespace Tamsel
