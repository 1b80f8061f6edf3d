/*
 * Waits for the sound manager to exist and be initialized, then starts the loading ambience.
 */
#include "app/splash/WayToTitleAmbience.h"

#include "sound/AmbienceManager.h"
#include "sound/SoundManager.h"

namespace Tamsel {

Routine PlayWayToTitleAmbience() {
    co_await Until([] {
        // Looked up on each check, since it may not exist yet.
        const Ref<SoundManager> sound = SoundManager::Instance();
        return sound && sound->IsInitialized();
    });
    AmbienceManager::Instance()->PlayTitle(SoundAssets::TITLE::AMB_LOADING);
}

} // namespace Tamsel
