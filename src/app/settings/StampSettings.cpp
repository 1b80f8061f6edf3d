/*
 * Names the stamp fields for reflection and finds packs and stamps by their ids.
 */
#include "app/settings/StampSettings.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel {

DESCRIBE(StampPackMaster) {
    FIELDS(PackId, StampsMaster);
}

const StampMaster* StampPackMaster::operator[](int64_t stampId) const {
    // The result points into StampsMaster, so it must not outlive the pack or a change to that
    // vector.
    return FindFirst(StampsMaster, &StampMaster::StampId, stampId);
}

DESCRIBE(StampPackListMaster) {
    FIELDS(StampPacksMaster);
}

std::shared_ptr<const StampPackMaster> StampPackListMaster::operator[](int64_t packId) const {
    const auto* pack = FindFirst(StampPacksMaster, &StampPackMaster::PackId, packId);
    // FindFirst gives the address of the stored shared pointer; copying it lets the caller share
    // ownership.
    return pack ? *pack : nullptr;
}

} // namespace Tamsel
