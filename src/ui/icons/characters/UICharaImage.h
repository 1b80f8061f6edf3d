#pragma once

#include "engine/render/Texture.h"
#include "framework/assets/AssetBundleResourceCtrl.h"

namespace Engine {
class Image;
class RawImage;
class Sprite;
} // namespace Engine

namespace Tamsel {

/// The portrait part of a character icon. It shows only its latest load, and holds one picture at most.
class UICharaImage : public Component {
    DESCRIBED(UICharaImage, Component);

public:
    virtual void Dispose() = 0;

    /// An id below 1 only releases the picture that it holds.
    virtual void Load(int charaId, uint8_t dressId) = 0;

    int CharaID() const { return _charaId; }
    uint8_t DressID() const { return _dressId; }

protected:
    int _charaId = 0;
    uint8_t _dressId = 0;
};

/// A character's square icon. It lets go of the picture whenever it is disabled.
class UICharaIconImage : public UICharaImage {
    DESCRIBED(UICharaIconImage, UICharaImage);

public:
    void Dispose() override;
    void Load(int charaId, uint8_t dressId) override;
    void SetIcon(std::shared_ptr<const Sprite> sprite);

private:
    void WhenDisabled() override { Dispose(); }
    void WhenDestroyed() override { Dispose(); }

    Ref<Image> _icon;

    /// What is to be released, or nothing.
    std::string _heldPath;
    int _loads = 0;
};

/// A character's bust-up.
class UICharaBustupImage : public UICharaImage {
    DESCRIBED(UICharaBustupImage, UICharaImage);

public:
    void Dispose() override { AbRes.Unload(); }
    void Load(int charaId, uint8_t dressId) override;
    void SetSprite(std::shared_ptr<const Texture> texture);
    bool Ready() const { return AbRes.IsLoaded(); }

private:
    void WhenDestroyed() override { Dispose(); }

    Ref<RawImage> _icon;
    AssetBundleResourceCtrl<Texture> AbRes;
};

} // namespace Tamsel
