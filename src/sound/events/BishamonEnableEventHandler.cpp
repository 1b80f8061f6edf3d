/*
 * Hands the configured sheet name to the BishamonSEManager each time the component is enabled.
 */
#include "sound/events/BishamonEnableEventHandler.h"

#include "engine/reflect/Describe.h"
#include "sound/BishamonSEManager.h"

namespace Tamsel {

DESCRIBE(BishamonEnableEventHandler) {
    FIELDS(cueSheetName);
}

void BishamonEnableEventHandler::WhenEnabled() {
    BishamonSEManager::Instance()->Play(cueSheetName);
}

} // namespace Tamsel
