/*
 * Counts the error texts that are logged and compares them, on request, with those expected or
 * allowed. The listener fills the counts and Complaints reads them under the same mutex, so an
 * error may be logged from another thread meanwhile.
 */
#include "pilot/session/ErrorLedger.h"

#include "engine/format/Strings.h"

namespace Tamsel::Pilot {

// The listener is the last member, so it is constructed after the mutex and the map it writes to,
// and destroyed before them.
ErrorLedger::ErrorLedger()
    : _listener([this](const Log::Entry& entry) {
          if (entry.level == Log::Level::Error) {
              const std::scoped_lock lock(_mutex);
              ++_logged[entry.text];
          }
      }) {}

std::vector<std::string> ErrorLedger::Complaints() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> complaints;
    // A set, so a text expected twice is complained about once.
    std::set<std::string> unmet(_expected.begin(), _expected.end());
    for (const auto& [error, times] : _logged) {
        bool isExpected = false;
        // Goes through all the expected texts without stopping at a match, since one error may
        // meet several of them.
        for (const std::string& text : _expected) {
            if (Strings::Contains(error, text)) {
                isExpected = true;
                unmet.erase(text);
            }
        }
        const bool isAllowed =
            std::ranges::any_of(_allowed, [&](const std::string& text) { return Strings::Contains(error, text); });
        if (!isExpected && !isAllowed) {
            complaints.push_back(fmt::format("unexpected error ({}x): {}", times, error));
        }
    }
    for (const std::string& text : unmet) {
        complaints.push_back(fmt::format("no logged error contains \"{}\"", text));
    }
    return complaints;
}

} // namespace Tamsel::Pilot
