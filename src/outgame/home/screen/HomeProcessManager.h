#pragma once

#include "app/process/BasseProcess.h"
#include "app/process/ProcessManager.h"

namespace Tamsel::Home {

ENUM(HomeProcessID, int32_t, Home, Tutorial, End);

/// Base of the home screen's sub-screens.
class HomeProcessBace : public BasseProcess {
    DESCRIBED(HomeProcessBace, Component);

public:
    HomeProcessID ProcID() const { return _processId; }

private:
    HomeProcessID _processId = HomeProcessID::Home;
};

/// The home screen's stack of sub-screens.
class HomeProcessManager : public ProcessManager {
public:
    using ProcessManager::Next;

    /// Hands the process its arguments only after it has been readied.
    Routine Next(HomeProcessID id, ParamArgumentsPtr args);
};

} // namespace Tamsel::Home
