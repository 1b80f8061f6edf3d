/*
 * Loads a character's portrait in two forms, a sprite for the square icon and a texture for the
 * bust-up. Each Load first releases the previous picture, then records the new ids and asks for
 * the new asset, which arrives later through a bound callback. The square icon tracks its bundle
 * path and load number itself, while the bust-up leaves both loading and release to AbRes.
 */
#include "ui/icons/characters/UICharaImage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "masterdata/managers/MasterDataManager.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UICharaImage) {}

DESCRIBE(UICharaIconImage) {
    FIELDS(_icon);
}

void UICharaIconImage::Dispose() {
    if (!_heldPath.empty()) {
        // The exchange empties the path, so being disabled and then destroyed unloads the bundle
        // once, not twice.
        MasterDataManager::Instance().PCMaster().UnloadAssetBundle(std::exchange(_heldPath, {}));
    }
}

void UICharaIconImage::Load(int charaId, uint8_t dressId) {
    Dispose();
    _charaId = charaId;
    _dressId = dressId;
    // Counted before the id check, so that an id below 1 also cancels a load under way: if load 1
    // is pending and Load(0, 0) raises _loads to 2, the late callback compares 1 with 2 and drops
    // its sprite.
    const int load = ++_loads;
    if (charaId < 1) {
        return;
    }
    const auto show = Bind(this, [this, load](std::shared_ptr<Sprite> sprite) {
        if (load == _loads) {
            SetIcon(std::move(sprite));
            ComponentEx::SetActive(_icon, true);
        }
    });
    // Noted before the request, so that a Dispose during the load already has a path to release.
    _heldPath = PlayerCharacterMasterManager::GetIconAssetPath(charaId, dressId);
    MasterDataManager::Instance().PCMaster().LoadIcon(charaId, dressId, show);
}

void UICharaIconImage::SetIcon(std::shared_ptr<const Sprite> sprite) {
    if (_icon) {
        // Must come before the move on the next line, which leaves the pointer empty.
        _icon->SetEnabled(sprite != nullptr);
        _icon->SetSprite(std::move(sprite));
    }
}

DESCRIBE(UICharaBustupImage) {
    FIELDS(_icon);
}

void UICharaBustupImage::Load(int charaId, uint8_t dressId) {
    Dispose();
    _charaId = charaId;
    _dressId = dressId;
    AbRes.Load(charaId > 0 ? PlayerCharacterMasterManager::GetBustUpImagePath(charaId, dressId) : "",
               Bind(this, &UICharaBustupImage::SetSprite));
}

void UICharaBustupImage::SetSprite(std::shared_ptr<const Texture> texture) {
    if (_icon) {
        _icon->SetEnabled(texture != nullptr);
        _icon->SetTexture(std::move(texture));
    }
}

} // namespace Tamsel
