/*
 * Loads a picture by path into an image and skips the load when the holder already has that path's
 * bundle.
 */
#include "ui/windows/units/CmnABImageDisp.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

DESCRIBE(CmnABImageDisp) {
    FIELDS(_image);
}

void CmnABImageDisp::Load(const std::string& path) {
    // The holder does not answer again for what it holds.
    if (_resource.BundleName() != Format(AssetBundleResourceSlot::AssebBundlePath, path)) {
        // Removes the old picture, which would otherwise stay visible during the load.
        Show(nullptr);
        _resource.Load(path, Bind(this, &CmnABImageDisp::Show));
    }
}

// Null clears and hides the image.
void CmnABImageDisp::Show(const std::shared_ptr<const Sprite>& sprite) {
    _image->SetSprite(sprite);
    _image->SetEnabled(sprite != nullptr);
}

} // namespace Tamsel
