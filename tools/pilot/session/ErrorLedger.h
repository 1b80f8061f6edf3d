#pragma once

#include "Prelude.h"
#include "engine/core/LogListener.h"

namespace Tamsel::Pilot {

/// Sets the errors that are logged while it lives against those that a script expects, in either order.
class ErrorLedger {
public:
    ErrorLedger();

    /// At least one error must contain `text`, and any number may.
    void Expect(std::string text) { _expected.push_back(std::move(text)); }

    /// Errors that contain `text` may be logged, or not.
    void Allow(std::string text) { _allowed.push_back(std::move(text)); }

    /// What was logged but not expected, or expected but not logged.
    std::vector<std::string> Complaints() const;

private:
    mutable std::mutex _mutex;

    // With how often, since a fault in a hook repeats every frame.
    std::map<std::string, int> _logged;
    std::vector<std::string> _expected;
    std::vector<std::string> _allowed;
    Log::Listener _listener;
};

} // namespace Tamsel::Pilot
