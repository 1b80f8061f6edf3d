#pragma once

#include "Prelude.h"

namespace Engine {
class Skeleton;
}

namespace Tamsel {

/// Fetches fresh copies of one character's skeleton in one dress.
class SpineLoader {
public:
    SpineLoader(int characterId, uint8_t dressId) : _characterId(characterId), _dressId(dressId) {}

    /// The copy has no parent and belongs to the caller. When no skeleton arrives, `onComplete` is not called.
    void Load(Action<Ref<Skeleton>> onComplete) const;

private:
    int _characterId;
    uint8_t _dressId;
};

} // namespace Tamsel
