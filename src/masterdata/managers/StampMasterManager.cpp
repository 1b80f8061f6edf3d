/*
 * Fills StampPath with the pack id, which it uses twice, and the stamp id.
 */
#include "masterdata/managers/StampMasterManager.h"

#include "engine/format/Format.h"

namespace Tamsel {

std::string StampMasterManager::GetIconPath(int64_t stampPackId, int64_t stampId) {
    return Engine::Format(StampPath, stampPackId, stampId);
}

} // namespace Tamsel
