#pragma once

#include <string>

namespace KestroFW {

/// Why a request failed, as far as the framework can tell. A failure of any other kind has no flag set.
struct OrvaneStatus {
    bool inMaintenance = false;
    bool isAuthFailed = false;
    bool hasNetworkerror = false;

    bool HasError() const { return inMaintenance || isAuthFailed || hasNetworkerror; }
    std::string ToString() const;
    bool operator==(const OrvaneStatus&) const = default;
};

} // namespace KestroFW
