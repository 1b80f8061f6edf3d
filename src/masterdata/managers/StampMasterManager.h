#pragma once

#include <cstdint>
#include <string>

namespace Tamsel {

/// Finds the pictures of chat stamps.
class StampMasterManager {
public:
    static constexpr const char* StampPath = "Stamps/Package{0:00}/Stamp{0:00}_{1:00}.png";

    static std::string GetIconPath(int64_t stampPackId, int64_t stampId);

    // TODO(framework): LoadIcon, which loads that path into an AssetBundleResourceCtrl.
};

} // namespace Tamsel
