#pragma once

#include <string>
#include <vector>

namespace Engine::Log {
struct Entry;
} // namespace Engine::Log

namespace Testing {

/// The running test must log at least one error that contains `text`. Any other error fails it.
void ExpectLoggedError(std::string text);

void NoteLogEntry(const Engine::Log::Entry& entry);

/// What was logged but not expected, or expected but not logged, since the last call.
std::vector<std::string> SettleLoggedErrors();

} // namespace Testing
