#pragma once

#include "framework/http/DefaultHeader.h"

namespace Tamsel {

/// The game's device header: the framework's, with the downloaded resources' version and the login's issuer.
class TamselDefaultHeader final : public KestroFW::IHeader {
public:
    static const TamselDefaultHeader& GetInstance();

    std::string AppVersion() const { return Device().AppVersion(); }
    std::string ResourceVersion() const;
    std::string DeviceVersion() const { return Device().DeviceVersion(); }
    std::string DeviceCategory() const { return Device().DeviceCategory(); }
    std::string StoreCategory() const { return Device().StoreCategory(); }
    std::string Issuer() const;

    std::string Serialize() const override;

private:
    static const KestroFW::DefaultHeader& Device() { return KestroFW::DefaultHeader::GetInstance(); }
};

} // namespace Tamsel
