#pragma once

/// Whether the device has a network at all, which says nothing of any one server.
namespace Platform::Reachability {

/// Some interface is running. Loopback counts, since the development server lives there.
bool IsOnline();

/// Makes this run's device look offline, like flight mode.
void SimulateOffline(bool offline);

} // namespace Platform::Reachability
