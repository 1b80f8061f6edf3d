#pragma once

#include "Prelude.h"

namespace Tamsel {

class CommonDialog;

/// The handle of a dialog that is shown from outside a routine. Its owner sets OnResult, and may withdraw the dialog.
class DlgCtrl : public Trackable {
public:
    /// Runs the dialog's routine on the dialog itself.
    void Play(Routine routine);
    bool Busy() const { return static_cast<bool>(Thread); }
    void Decide(int res);

    /// Withdraws the dialog without reporting.
    void Dispose();

    Ref<CommonDialog> Entity;
    RoutineHandle Thread;
    Action<int> OnResult;
    int Result = 0;
};

} // namespace Tamsel
