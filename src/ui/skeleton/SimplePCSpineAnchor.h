#pragma once

#include "util/playback/skeleton/SpineAnchorBase.h"

namespace Tamsel {

/// Shows a player character so that one of its bones lies on the anchor.
class SimplePCSpineAnchor : public SpineAnchorBase {
    DESCRIBED(SimplePCSpineAnchor, SpineAnchorBase);

public:
    /// Leaves an earlier skeleton where it is: call Dispose first.
    void Load();
    void Dispose();

    /// Takes the template when it arrives; null is ignored.
    void OnLoaded(const Ref<Engine::Skeleton>& prefab);

    int CharaID = 0;
    uint8_t DressID = 0;

private:
    void Align(Engine::Skeleton& skeleton) const;

    std::string _boneName;
};

} // namespace Tamsel
