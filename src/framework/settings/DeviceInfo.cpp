#include "framework/settings/DeviceInfo.h"

#include "engine/host/Device.h"

namespace KestroFW {

const std::string& DeviceInfo::OsVersion() {
    static const std::string description = Engine::Device::OperatingSystem();
    return description;
}

} // namespace KestroFW
