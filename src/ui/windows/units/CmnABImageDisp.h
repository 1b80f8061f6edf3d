#pragma once

#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

/// An image that shows a downloaded picture, and is hidden until that has arrived.
class CmnABImageDisp : public Component {
    DESCRIBED(CmnABImageDisp, Component);

public:
    void Load(const std::string& path);

private:
    void WhenDestroyed() override { _resource.Dispose(); }

    void Show(const std::shared_ptr<const Sprite>& sprite);

    Ref<Image> _image;
    AssetBundleResourceCtrl<Sprite> _resource;
};

} // namespace Tamsel
