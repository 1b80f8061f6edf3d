#include "framework/auth/DefaultVhListener.h"

#include "engine/core/WallClock.h"
#include "framework/Orvane.h"
#include "framework/encryption/Hashes.h"
#include "framework/settings/AuthSettings.h"

namespace KestroFW {

using namespace AuthSettings;

DeviceIds DeviceIds::LoadOrMake() {
    const bool isStored = !Orvane::Persist_FileNamesInDomain(AUTH_STORED_FRAMEWORK_DOMAIN).empty();
    const auto idFrom = [isStored](const char* fileName) {
        if (isStored) {
            return Orvane::Persist_Load(AUTH_STORED_FRAMEWORK_DOMAIN, fileName);
        }
        const std::string id = std::to_string(WallClock::UtcTicks());
        Orvane::Persist_Update(AUTH_STORED_FRAMEWORK_DOMAIN, fileName, id);
        return id;
    };
    return {idFrom(AUTH_STORED_ID_FILENAME), idFrom(AUTH_STORED_TOKEN_FILENAME), isStored};
}

std::string DeviceIds::Digest(const std::string& id) {
    constexpr size_t Length = 17;
    return SHA_2::Sha256Hex(id, AUTH_APP_SECRET()).substr(0, Length);
}

DefaultVhListener::DefaultVhListener() {
    const DeviceIds ids = DeviceIds::LoadOrMake();
    _vhSn = DeviceIds::Digest(ids.serial);
    _vhToken = DeviceIds::Digest(ids.token);
}

Routine DefaultVhListener::GetState(Action<const IVhListenerState&> callback) {
    callback(*this);
    co_await NextFrame();
}

} // namespace KestroFW
