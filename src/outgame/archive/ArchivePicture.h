#pragma once

#include "Prelude.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Tamsel::Archive {

/// Loads the picture of an archive entry from the bundles and hands it over as a sprite of the whole texture, pivoted
/// at its lower left corner. A picture that cannot be had never arrives, and the failure is logged.
void LoadArchivePicture(const std::string& path, Action<std::shared_ptr<Sprite>> arrived);

} // namespace Tamsel::Archive
