/*
 * Builds a fresh Stamp from the stored pair on each valid lookup, so callers never share one.
 */
#include "userdata/records/UserStampPackList.h"

#include "api/realtime/Entities.h"

namespace Tamsel {

std::shared_ptr<Entities::Stamp> UserStampPack::operator[](int id) const {
    if (id < 0 || id >= Length()) {
        return nullptr;
    }
    return std::make_shared<Entities::Stamp>(_stamps[id].PackageId, _stamps[id].StampId);
}

} // namespace Tamsel
