#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"

namespace Tamsel {

/// One chat stamp.
struct StampMaster {
    int64_t StampId = 0;
    std::shared_ptr<const Engine::Sprite> Sprite;
    std::string Emotion;

    RECORD(StampMaster, StampId, Sprite, Emotion);
};

/// A pack of stamps.
class StampPackMaster : public Asset {
    DESCRIBED(StampPackMaster, Asset);

public:
    int64_t StampPackId() const { return PackId; }

    /// Null for an unknown stamp.
    const StampMaster* operator[](int64_t stampId) const;

    int64_t PackId = 0;
    std::vector<StampMaster> StampsMaster;
};

/// All stamp packs.
class StampPackListMaster : public Asset {
    DESCRIBED(StampPackListMaster, Asset);

public:
    /// Null for an unknown pack.
    std::shared_ptr<const StampPackMaster> operator[](int64_t packId) const;

    std::vector<std::shared_ptr<const StampPackMaster>> StampPacksMaster;
};

} // namespace Tamsel
