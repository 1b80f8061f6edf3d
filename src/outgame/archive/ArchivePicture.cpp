/*
 * Loads a texture through the asset bundle facade and passes it on as a sprite; the callback runs
 * only on success, so callers must not wait for it.
 */
#include "outgame/archive/ArchivePicture.h"

#include "app/main/GameMainManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/assets/IAssetBundleFacade.h"

namespace Tamsel::Archive {

void LoadArchivePicture(const std::string& path, Action<std::shared_ptr<Sprite>> arrived) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (!main || !main->AssetBundleFacade()) {
        return;
    }
    main->AssetBundleFacade()->AssetBundle_LoadAsset<Texture>(
        path, [arrived](const std::string& name, const std::shared_ptr<Texture>& texture) {
            if (!texture) {
                return;
            }
            Log::Debug("asset:{} is successfully loaded as:{}", name, texture->AssetName());
            // A first sprite is made just to read the default shape of the texture, so that only
            // the pivot differs in the second.
            SpriteShape shape = Sprite::Create(texture)->Shape();
            shape.pivot = Vec2(0);
            arrived(Sprite::Create(texture, shape));
        });
}

} // namespace Tamsel::Archive
