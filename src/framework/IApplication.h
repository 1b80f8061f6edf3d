#pragma once

#include "framework/NetWorkErrorTypeFwd.h"

#include <string>

namespace KestroFW {

/// All that the framework needs of the application that runs on it.
class IApplication {
public:
    virtual ~IApplication() = default;

    /// A screen with a scene id is current. The boot waits for this, so that its failures have somewhere to go.
    virtual bool IsCurrentScene() const = 0;

    /// Passes the error to the current screen's receiver; without a screen it is dropped.
    virtual void ReportToCurrentScene(Tamsel::NetWorkErrorType error) = 0;

    /// A file that came from a server could not be stored on the device, whose disk is full or cannot be written.
    virtual void ReportStoreFailed() = 0;

    /// Keeps the two domains that the gate named, each ending in "/".
    virtual void SetEntryPoints(const std::string& api, const std::string& contents) = 0;

    // Empty until SetEntryPoints.
    virtual std::string GetApiDomain() const = 0;
    virtual std::string GetCdnDomain() const = 0;
};

} // namespace KestroFW
