#include "framework/auth/DefaultVhListener.h"

#include "engine/core/WallClock.h"
#include "framework/Orvane.h"
#include "framework/encryption/Hashes.h"
#include "framework/settings/AuthSettings.h"

namespace KestroFW {

using namespace AuthSettings;

DefaultVhListener::DefaultVhListener() {
    const bool isStored = !Orvane::Persist_FileNamesInDomain(AUTH_STORED_FRAMEWORK_DOMAIN).empty();
    const auto idFrom = [isStored](const char* fileName) {
        constexpr size_t IdLength = 17;
        std::string source = std::to_string(WallClock::UtcTicks());
        if (isStored) {
            source = Orvane::Persist_Load(AUTH_STORED_FRAMEWORK_DOMAIN, fileName);
        } else {
            Orvane::Persist_Update(AUTH_STORED_FRAMEWORK_DOMAIN, fileName, source);
        }
        return SHA_2::Sha256Hex(source, AUTH_APP_SECRET()).substr(0, IdLength);
    };
    _vhSn = idFrom(AUTH_STORED_ID_FILENAME);
    _vhToken = idFrom(AUTH_STORED_TOKEN_FILENAME);
}

Routine DefaultVhListener::GetState(Action<const IVhListenerState&> callback) {
    callback(*this);
    co_await NextFrame();
}

} // namespace KestroFW
