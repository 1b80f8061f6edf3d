#pragma once

#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "ui/text/UITextCtrl.h"

namespace Tamsel {

/// A special illustration with its name and caption.
class UISpecialImage : public Component {
    DESCRIBED(UISpecialImage, Component);

public:
    static constexpr const char* PathFormat = "Items/SpecialIllust/Card/sp_illust_{0}.png";

    void SetIllustID(int value);
    void Dispose() { _special.Unload(); }

private:
    void WhenDestroyed() override { Dispose(); }
    void ShowPicture(const std::shared_ptr<Sprite>& sprite);

    /// Has a raw image, an image or a sprite renderer.
    Ref<Node> _card;
    UITextCtrl _name;
    UITextCtrl _caption;
    AssetBundleResourceCtrl<Sprite> _special;
};

} // namespace Tamsel
