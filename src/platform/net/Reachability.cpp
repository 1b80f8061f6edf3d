/*
 * Judges by the system's list of interfaces, without sending anything, unless the flag for a
 * simulated offline device is set, which comes first.
 */
#include "platform/net/Reachability.h"

#include "engine/core/PerRun.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Platform::Reachability {
namespace {

Engine::PerRun<bool> looksOffline;

} // namespace

bool IsOnline() {
    if (*looksOffline) {
        return false;
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // A sandbox may hide the interfaces; then only trying will tell.
        return true;
    }
    bool isRunning = false;
    // One running interface is enough; an empty list counts as offline.
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
        isRunning |= (interface->ifa_flags & IFF_RUNNING) != 0;
    }
    // The list belongs to the caller, so it is freed once the flags are read.
    freeifaddrs(interfaces);
    return isRunning;
}

void SimulateOffline(bool offline) {
    *looksOffline = offline;
}

} // namespace Platform::Reachability
