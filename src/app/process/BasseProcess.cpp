/*
 * Tells whether a process tops its manager's stack; without a manager, false.
 */
#include "app/process/BasseProcess.h"

#include "app/process/ProcessManager.h"

namespace Tamsel {

bool BasseProcess::IsCurrent() const {
    return _manager && _manager->CurrentProc() == this;
}

} // namespace Tamsel
