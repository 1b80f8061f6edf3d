/*
 * Switches to a sub-screen and then passes the arguments on, provided it implements
 * IProcessInitializer; for other processes they are dropped silently.
 */
#include "outgame/home/screen/HomeProcessManager.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Home {

DESCRIBE(HomeProcessBace) {
    FIELDS(_processId);
}

Routine HomeProcessManager::Next(HomeProcessID id, ParamArgumentsPtr args) {
    const Ref<BasseProcess> process = GetProcess(id);
    co_await Next(id);
    if (const auto initializer = process.As<IProcessInitializer>()) {
        initializer->Init(args);
    }
}

} // namespace Tamsel::Home
