#include "framework/http/TamselDefaultHeader.h"

#include "framework/Orvane.h"
#include "util/extensions/DictionaryExtensions.h"

namespace Tamsel {

const TamselDefaultHeader& TamselDefaultHeader::GetInstance() {
    static const TamselDefaultHeader Instance;
    return Instance;
}

std::string TamselDefaultHeader::ResourceVersion() const {
    return DictionaryExtensions::GetValueOrDefault(KestroFW::Orvane::Manifest_GetAppManifest(), "resourceVersion");
}

std::string TamselDefaultHeader::Issuer() const {
    return KestroFW::GetIssuer();
}

std::string TamselDefaultHeader::Serialize() const {
    return Encode({{"apv", AppVersion()},
                   {"rsv", ResourceVersion()},
                   {"dvv", DeviceVersion()},
                   {"dca", DeviceCategory()},
                   {"sca", StoreCategory()},
                   {"iss", Issuer()}});
}

} // namespace Tamsel
