#pragma once

#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"

#include <cstdint>
#include <string>

namespace Tamsel {

/// Finds the pictures of chat stamps.
class StampMasterManager {
public:
    static constexpr const char* StampPath = "Stamps/Package{0:00}/Stamp{0:00}_{1:00}.png";

    static std::string GetIconPath(int64_t stampPackId, int64_t stampId);

    /// Takes anything that has a StampPackId and a StampId.
    template <class Stamp>
    static void LoadIcon(AssetBundleResourceCtrl<Sprite>& holder, const Stamp& stamp,
                         Action<std::shared_ptr<Sprite>> result) {
        holder.Load(GetIconPath(stamp.StampPackId, stamp.StampId), std::move(result));
    }
};

} // namespace Tamsel
