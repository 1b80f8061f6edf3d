#pragma once

#include "util/playback/PlayModule.h"

namespace Tamsel {

class PrefabSpawnObject;

/// Offers what the PrefabSpawnObject of its node has spawned as a play module. Its end handlers stay attached.
class PrefabSpawnPlayModule : public PlayModuleCtrlObjectBase {
    DESCRIBED(PrefabSpawnPlayModule, PlayModuleCtrlObjectBase);

public:
    /// Null while nothing playable is spawned.
    Ref<PlayModuleCtrlObjectBase> RefCtrl() const;

    bool IsPlaying() const override;
    void Play(float delay = 0) override;

private:
    void WhenDisabled() override { _refCtrl = nullptr; }

    mutable Ref<PrefabSpawnObject> _spawnObj;
    mutable Ref<PlayModuleCtrlObjectBase> _refCtrl;
};

} // namespace Tamsel
